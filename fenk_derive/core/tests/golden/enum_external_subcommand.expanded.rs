// Expansion of enum_external_subcommand.rs; FENK_BLESS=1 rewrites this file.
# [allow (dead_code , unreachable_code , unused_variables , unused_braces , unused_qualifications ,)]
# [allow (clippy :: style , clippy :: complexity , clippy :: pedantic , clippy :: restriction , clippy :: perf , clippy :: deprecated , clippy :: nursery , clippy :: cargo , clippy :: suspicious_else_formatting , clippy :: almost_swapped , clippy :: redundant_locals ,)]
# [automatically_derived]
impl fenk :: FromArgMatches for Cmd {
    fn from_arg_matches (__fenk_arg_matches : & fenk :: ArgMatches) -> :: std :: result :: Result < Self , fenk :: Error > {
        Self :: from_arg_matches_mut (& mut __fenk_arg_matches . clone ())
    }
    fn from_arg_matches_mut (__fenk_arg_matches : & mut fenk :: ArgMatches) -> :: std :: result :: Result < Self , fenk :: Error > {
        #! [allow (deprecated)]
        if __fenk_arg_matches . subcommand_name () . map (| __fenk_name | < MoreCmd as fenk :: Subcommand >:: has_subcommand (__fenk_name)) . unwrap_or_default () {
            let __fenk_res = < MoreCmd as fenk :: FromArgMatches >:: from_arg_matches_mut (__fenk_arg_matches) ?;
            return :: std :: result :: Result :: Ok (Self :: More (__fenk_res)) ;
        }
        if let Some ((__fenk_name , mut __fenk_arg_sub_matches)) = __fenk_arg_matches . remove_subcommand () {
            let __fenk_arg_matches = & mut __fenk_arg_sub_matches ;
            if __fenk_name == "status" && ! __fenk_arg_matches . contains_id ("") {
                return :: std :: result :: Result :: Ok (Self :: Status)
            }
            :: std :: result :: Result :: Ok (Self :: Other (:: std :: iter :: once (:: std :: string :: String :: from (__fenk_name)) . chain (__fenk_arg_matches . remove_many ::< :: std :: string :: String > ("") . unwrap () . map (:: std :: string :: String :: from)) . collect ::<:: std :: vec :: Vec < _ >> ()))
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
                Self :: Status if "status" == __fenk_name => {
                    let (_ , mut __fenk_arg_sub_matches) = __fenk_arg_matches . remove_subcommand () . unwrap () ;
                    let __fenk_arg_matches = & mut __fenk_arg_sub_matches ;
                    {}
                }
                s => {
                    if < MoreCmd as fenk :: Subcommand >:: has_subcommand (__fenk_name) {
                        if let Self :: More (child) = s {
                            < MoreCmd as fenk :: FromArgMatches >:: update_from_arg_matches_mut (child , __fenk_arg_matches) ?;
                            return :: std :: result :: Result :: Ok (()) ;
                        }
                    }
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
            let __fenk_subcommand = fenk :: Command :: new ("status") ;
            let __fenk_subcommand = __fenk_subcommand ;
            let __fenk_subcommand = __fenk_subcommand ;
            __fenk_subcommand
        }) ;
        let __fenk_app = __fenk_app . external_subcommand_value_parser (fenk :: value_parser ! (String)) ;
        let __fenk_app = __fenk_app ;
        let __fenk_app = < MoreCmd as fenk :: Subcommand >:: augment_subcommands (__fenk_app) ;
        ;
        __fenk_app
    }
    fn augment_subcommands_for_update < 'b > (__fenk_app : fenk :: Command) -> fenk :: Command {
        ;
        let __fenk_app = __fenk_app ;
        let __fenk_app = __fenk_app . subcommand ({
            let __fenk_subcommand = fenk :: Command :: new ("status") ;
            let __fenk_subcommand = __fenk_subcommand ;
            let __fenk_subcommand = __fenk_subcommand ;
            __fenk_subcommand
        }) ;
        let __fenk_app = __fenk_app . external_subcommand_value_parser (fenk :: value_parser ! (String)) ;
        let __fenk_app = __fenk_app ;
        let __fenk_app = < MoreCmd as fenk :: Subcommand >:: augment_subcommands_for_update (__fenk_app) ;
        ;
        __fenk_app
    }
    fn has_subcommand (__fenk_name : & str) -> bool {
        true
    }
}
