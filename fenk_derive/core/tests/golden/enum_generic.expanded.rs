// Expansion of enum_generic.rs; FENK_BLESS=1 rewrites this file.
# [allow (dead_code , unreachable_code , unused_variables , unused_braces , unused_qualifications ,)]
# [allow (clippy :: style , clippy :: complexity , clippy :: pedantic , clippy :: restriction , clippy :: perf , clippy :: deprecated , clippy :: nursery , clippy :: cargo , clippy :: suspicious_else_formatting , clippy :: almost_swapped , clippy :: redundant_locals ,)]
# [automatically_derived]
impl < 'a , T : Args + 'a , const N : usize > fenk :: FromArgMatches for Cmd < 'a , T , N > where T : Clone ,
{
    fn from_arg_matches (__fenk_arg_matches : & fenk :: ArgMatches) -> :: std :: result :: Result < Self , fenk :: Error > {
        Self :: from_arg_matches_mut (& mut __fenk_arg_matches . clone ())
    }
    fn from_arg_matches_mut (__fenk_arg_matches : & mut fenk :: ArgMatches) -> :: std :: result :: Result < Self , fenk :: Error > {
        #! [allow (deprecated)]
        if let Some ((__fenk_name , mut __fenk_arg_sub_matches)) = __fenk_arg_matches . remove_subcommand () {
            let __fenk_arg_matches = & mut __fenk_arg_sub_matches ;
            if __fenk_name == "run" && ! __fenk_arg_matches . contains_id ("") {
                return :: std :: result :: Result :: Ok (Self :: Run (< T as fenk :: FromArgMatches >:: from_arg_matches_mut (__fenk_arg_matches) ?))
            }
            if __fenk_name == "stop" && ! __fenk_arg_matches . contains_id ("") {
                return :: std :: result :: Result :: Ok (Self :: Stop)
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
                Self :: Run (ref mut __fenk_arg) if "run" == __fenk_name => {
                    let (_ , mut __fenk_arg_sub_matches) = __fenk_arg_matches . remove_subcommand () . unwrap () ;
                    let __fenk_arg_matches = & mut __fenk_arg_sub_matches ;
                    fenk :: FromArgMatches :: update_from_arg_matches_mut (__fenk_arg , __fenk_arg_matches) ?
                } ,
                Self :: Stop if "stop" == __fenk_name => {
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
impl < 'a , T : Args + 'a , const N : usize > fenk :: Subcommand for Cmd < 'a , T , N > where T : Clone ,
{
    fn augment_subcommands < 'b > (__fenk_app : fenk :: Command) -> fenk :: Command {
        ;
        let __fenk_app = __fenk_app ;
        let __fenk_app = __fenk_app . subcommand ({
            let __fenk_subcommand = fenk :: Command :: new ("run") ;
            let __fenk_subcommand = __fenk_subcommand ;
            let __fenk_subcommand = {
                < T as fenk :: Args >:: augment_args (__fenk_subcommand)
            } ;
            __fenk_subcommand
        }) ;
        let __fenk_app = __fenk_app . subcommand ({
            let __fenk_subcommand = fenk :: Command :: new ("stop") ;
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
            let __fenk_subcommand = fenk :: Command :: new ("run") ;
            let __fenk_subcommand = __fenk_subcommand ;
            let __fenk_subcommand = {
                < T as fenk :: Args >:: augment_args_for_update (__fenk_subcommand)
            } ;
            __fenk_subcommand
        }) ;
        let __fenk_app = __fenk_app . subcommand ({
            let __fenk_subcommand = fenk :: Command :: new ("stop") ;
            let __fenk_subcommand = __fenk_subcommand ;
            let __fenk_subcommand = __fenk_subcommand ;
            __fenk_subcommand
        }) ;
        ;
        __fenk_app
    }
    fn has_subcommand (__fenk_name : & str) -> bool {
        if "run" == __fenk_name {
            return true
        }
        if "stop" == __fenk_name {
            return true
        }
        false
    }
}
