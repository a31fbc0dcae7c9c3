// Expansion of args_subcommand.rs; FENK_BLESS=1 rewrites this file.
# [allow (dead_code , unreachable_code , unused_variables , unused_braces , unused_qualifications ,)]
# [allow (clippy :: style , clippy :: complexity , clippy :: pedantic , clippy :: restriction , clippy :: perf , clippy :: deprecated , clippy :: nursery , clippy :: cargo , clippy :: suspicious_else_formatting , clippy :: almost_swapped , clippy :: redundant_locals ,)]
# [automatically_derived]
impl fenk :: FromArgMatches for WithCommand {
    fn from_arg_matches (__fenk_arg_matches : & fenk :: ArgMatches) -> :: std :: result :: Result < Self , fenk :: Error > {
        Self :: from_arg_matches_mut (& mut __fenk_arg_matches . clone ())
    }
    fn from_arg_matches_mut (__fenk_arg_matches : & mut fenk :: ArgMatches) -> :: std :: result :: Result < Self , fenk :: Error > {
        #! [allow (deprecated)]
        let v = WithCommand {
            verbose : __fenk_arg_matches . remove_one ::< bool > ("verbose") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "verbose"))) ? ,
            command : {
                < Sub as fenk :: FromArgMatches >:: from_arg_matches_mut (__fenk_arg_matches) ?
            }
        } ;
        :: std :: result :: Result :: Ok (v)
    }
    fn update_from_arg_matches (& mut self , __fenk_arg_matches : & fenk :: ArgMatches) -> :: std :: result :: Result < () , fenk :: Error > {
        self . update_from_arg_matches_mut (& mut __fenk_arg_matches . clone ())
    }
    fn update_from_arg_matches_mut (& mut self , __fenk_arg_matches : & mut fenk :: ArgMatches) -> :: std :: result :: Result < () , fenk :: Error > {
        #! [allow (deprecated)]
        if __fenk_arg_matches . contains_id ("verbose") {
            # [allow (non_snake_case)]
            let verbose = & mut self . verbose ;
            * verbose = __fenk_arg_matches . remove_one ::< bool > ("verbose") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "verbose"))) ?
        }
        {
            # [allow (non_snake_case)]
            let command = & mut self . command ;
            < Sub as fenk :: FromArgMatches >:: update_from_arg_matches_mut (command , __fenk_arg_matches) ?;
        }
        :: std :: result :: Result :: Ok (())
    }
}
# [allow (dead_code , unreachable_code , unused_variables , unused_braces , unused_qualifications ,)]
# [allow (clippy :: style , clippy :: complexity , clippy :: pedantic , clippy :: restriction , clippy :: perf , clippy :: deprecated , clippy :: nursery , clippy :: cargo , clippy :: suspicious_else_formatting , clippy :: almost_swapped , clippy :: redundant_locals ,)]
# [automatically_derived]
impl fenk :: Args for WithCommand {
    fn group_id () -> Option < fenk :: Id > {
        Some (fenk :: Id :: from ("WithCommand"))
    }
    fn augment_args < 'b > (__fenk_app : fenk :: Command) -> fenk :: Command {
        {
            let __fenk_app = __fenk_app . group (fenk :: ArgGroup :: new ("WithCommand") . multiple (true) . args ({
                let members : [fenk :: Id ; 1usize] = [fenk :: Id :: from ("verbose")] ;
                members
            })) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("verbose") . value_name ("VERBOSE") . required (true && fenk :: ArgAction :: SetTrue . takes_values ()) . value_parser (fenk :: value_parser ! (bool)) . action (fenk :: ArgAction :: SetTrue) ;
                let arg = arg . long ("verbose") ;
                let arg = arg ;
                arg
            }) ;
            let __fenk_app = < Sub as fenk :: Subcommand >:: augment_subcommands (__fenk_app) ;
            let __fenk_app = __fenk_app . subcommand_required (true) . arg_required_else_help (true) ;
            __fenk_app
        }
    }
    fn augment_args_for_update < 'b > (__fenk_app : fenk :: Command) -> fenk :: Command {
        {
            let __fenk_app = __fenk_app . group (fenk :: ArgGroup :: new ("WithCommand") . multiple (true) . args ({
                let members : [fenk :: Id ; 1usize] = [fenk :: Id :: from ("verbose")] ;
                members
            })) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("verbose") . value_name ("VERBOSE") . required (true && fenk :: ArgAction :: SetTrue . takes_values ()) . value_parser (fenk :: value_parser ! (bool)) . action (fenk :: ArgAction :: SetTrue) ;
                let arg = arg . long ("verbose") ;
                let arg = arg . required (false) ;
                arg
            }) ;
            let __fenk_app = < Sub as fenk :: Subcommand >:: augment_subcommands (__fenk_app) ;
            let __fenk_app = __fenk_app . subcommand_required (true) . arg_required_else_help (true) . subcommand_required (false) . arg_required_else_help (false) ;
            __fenk_app
        }
    }
}
