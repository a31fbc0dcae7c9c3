// Expansion of enum_unit_variants.rs; FENK_BLESS=1 rewrites this file.
# [allow (dead_code , unreachable_code , unused_variables , unused_braces , unused_qualifications ,)]
# [allow (clippy :: style , clippy :: complexity , clippy :: pedantic , clippy :: restriction , clippy :: perf , clippy :: deprecated , clippy :: nursery , clippy :: cargo , clippy :: suspicious_else_formatting , clippy :: almost_swapped , clippy :: redundant_locals ,)]
# [automatically_derived]
impl fenk :: FromArgMatches for Cmd {
    fn from_arg_matches (__fenk_arg_matches : & fenk :: ArgMatches) -> :: std :: result :: Result < Self , fenk :: Error > {
        Self :: from_arg_matches_mut (& mut __fenk_arg_matches . clone ())
    }
    fn from_arg_matches_mut (__fenk_arg_matches : & mut fenk :: ArgMatches) -> :: std :: result :: Result < Self , fenk :: Error > {
        #! [allow (deprecated)]
        if let Some ((__fenk_name , mut __fenk_arg_sub_matches)) = __fenk_arg_matches . remove_subcommand () {
            let __fenk_arg_matches = & mut __fenk_arg_sub_matches ;
            if __fenk_name == "init" && ! __fenk_arg_matches . contains_id ("") {
                return :: std :: result :: Result :: Ok (Self :: Init)
            }
            if __fenk_name == "ls" && ! __fenk_arg_matches . contains_id ("") {
                return :: std :: result :: Result :: Ok (Self :: ListAll)
            }
            if __fenk_name == "type" && ! __fenk_arg_matches . contains_id ("") {
                return :: std :: result :: Result :: Ok (Self :: r#Type)
            }
            :: std :: result :: Result :: Err (fenk :: Error :: raw (fenk :: error :: ErrorKind :: InvalidSubcommand , format ! ("the subcommand '{}' wasn't recognized" , __fenk_name)))
        } else {
            :: std :: result :: Result :: Err (fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingSubcommand , "a subcommand is required but one was not provided"))
        }
    }
    fn update_from_arg_matches (& mut self , __fenk_arg_matches : & fenk :: ArgMatches) -> :: std :: result :: Result < () , fenk :: Error > {
        self . update_from_arg_matches_mut (& mut __fenk_arg_matches . clone ())
    }
    fn update_from_arg_matches_mut < 'b > (& mut self , __fenk_arg_matches : & mut fenk :: ArgMatches ,) -> :: std :: result :: Result < () , fenk :: Error > {
        #! [allow (deprecated)]
        if let Some (__fenk_name) = __fenk_arg_matches . subcommand_name () {
            match self {
                Self :: Init if "init" == __fenk_name => {
                    let (_ , mut __fenk_arg_sub_matches) = __fenk_arg_matches . remove_subcommand () . unwrap () ;
                    let __fenk_arg_matches = & mut __fenk_arg_sub_matches ;
                    {}
                } ,
                Self :: ListAll if "ls" == __fenk_name => {
                    let (_ , mut __fenk_arg_sub_matches) = __fenk_arg_matches . remove_subcommand () . unwrap () ;
                    let __fenk_arg_matches = & mut __fenk_arg_sub_matches ;
                    {}
                } ,
                Self :: r#Type if "type" == __fenk_name => {
                    let (_ , mut __fenk_arg_sub_matches) = __fenk_arg_matches . remove_subcommand () . unwrap () ;
                    let __fenk_arg_matches = & mut __fenk_arg_sub_matches ;
                    {}
                }
                s => {
                    * s = < Self as fenk :: FromArgMatches >:: from_arg_matches_mut (__fenk_arg_matches) ?;
                }
            }
        }
        :: std :: result :: Result :: Ok (())
    }
}
# [allow (dead_code , unreachable_code , unused_variables , unused_braces , unused_qualifications ,)]
# [allow (clippy :: style , clippy :: complexity , clippy :: pedantic , clippy :: restriction , clippy :: perf , clippy :: deprecated , clippy :: nursery , clippy :: cargo , clippy :: suspicious_else_formatting , clippy :: almost_swapped , clippy :: redundant_locals ,)]
# [automatically_derived]
impl fenk :: Subcommand for Cmd {
    fn augment_subcommands < 'b > (__fenk_app : fenk :: Command) -> fenk :: Command {
        ;
        let __fenk_app = __fenk_app ;
        let __fenk_app = __fenk_app . subcommand ({
            let __fenk_subcommand = fenk :: Command :: new ("init") ;
            let __fenk_subcommand = __fenk_subcommand ;
            let __fenk_subcommand = __fenk_subcommand ;
            __fenk_subcommand . about ("Start afresh") . long_about (None)
        }) ;
        let __fenk_app = __fenk_app . subcommand ({
            let __fenk_subcommand = fenk :: Command :: new ("ls") ;
            let __fenk_subcommand = __fenk_subcommand . next_display_order (2) . next_help_heading ("H") ;
            let __fenk_subcommand = __fenk_subcommand ;
            __fenk_subcommand . alias ("list")
        }) ;
        let __fenk_app = __fenk_app . subcommand ({
            let __fenk_subcommand = fenk :: Command :: new ("type") ;
            let __fenk_subcommand = __fenk_subcommand ;
            let __fenk_subcommand = __fenk_subcommand ;
            __fenk_subcommand
        }) ;
        ;
        __fenk_app
    }
    fn augment_subcommands_for_update < 'b > (__fenk_app : fenk :: Command) -> fenk :: Command {
        ;
        let __fenk_app = __fenk_app ;
        let __fenk_app = __fenk_app . subcommand ({
            let __fenk_subcommand = fenk :: Command :: new ("init") ;
            let __fenk_subcommand = __fenk_subcommand ;
            let __fenk_subcommand = __fenk_subcommand ;
            __fenk_subcommand . about ("Start afresh") . long_about (None)
        }) ;
        let __fenk_app = __fenk_app . subcommand ({
            let __fenk_subcommand = fenk :: Command :: new ("ls") ;
            let __fenk_subcommand = __fenk_subcommand . next_display_order (2) . next_help_heading ("H") ;
            let __fenk_subcommand = __fenk_subcommand ;
            __fenk_subcommand . alias ("list")
        }) ;
        let __fenk_app = __fenk_app . subcommand ({
            let __fenk_subcommand = fenk :: Command :: new ("type") ;
            let __fenk_subcommand = __fenk_subcommand ;
            let __fenk_subcommand = __fenk_subcommand ;
            __fenk_subcommand
        }) ;
        ;
        __fenk_app
    }
    fn has_subcommand (__fenk_name : & str) -> bool {
        if "init" == __fenk_name {
            return true
        }
        if "ls" == __fenk_name {
            return true
        }
        if "type" == __fenk_name {
            return true
        }
        false
    }
}
