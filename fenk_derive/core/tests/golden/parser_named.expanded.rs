// Expansion of parser_named.rs; FENK_BLESS=1 rewrites this file.
# [automatically_derived]
# [allow (unused_qualifications , clippy :: redundant_locals ,)]
impl fenk :: Parser for Cli {}
# [allow (dead_code , unreachable_code , unused_variables , unused_braces , unused_qualifications ,)]
# [allow (clippy :: style , clippy :: complexity , clippy :: pedantic , clippy :: restriction , clippy :: perf , clippy :: deprecated , clippy :: nursery , clippy :: cargo , clippy :: suspicious_else_formatting , clippy :: almost_swapped , clippy :: redundant_locals ,)]
# [automatically_derived]
impl fenk :: CommandFactory for Cli {
    fn command < 'b > () -> fenk :: Command {
        let __fenk_app = fenk :: Command :: new ("app") ;
        < Self as fenk :: Args >:: augment_args (__fenk_app)
    }
    fn command_for_update < 'b > () -> fenk :: Command {
        let __fenk_app = fenk :: Command :: new ("app") ;
        < Self as fenk :: Args >:: augment_args_for_update (__fenk_app)
    }
}
# [allow (dead_code , unreachable_code , unused_variables , unused_braces , unused_qualifications ,)]
# [allow (clippy :: style , clippy :: complexity , clippy :: pedantic , clippy :: restriction , clippy :: perf , clippy :: deprecated , clippy :: nursery , clippy :: cargo , clippy :: suspicious_else_formatting , clippy :: almost_swapped , clippy :: redundant_locals ,)]
# [automatically_derived]
impl fenk :: FromArgMatches for Cli {
    fn from_arg_matches (__fenk_arg_matches : & fenk :: ArgMatches) -> :: std :: result :: Result < Self , fenk :: Error > {
        Self :: from_arg_matches_mut (& mut __fenk_arg_matches . clone ())
    }
    fn from_arg_matches_mut (__fenk_arg_matches : & mut fenk :: ArgMatches) -> :: std :: result :: Result < Self , fenk :: Error > {
        #! [allow (deprecated)]
        let v = Cli {
            dry_run : __fenk_arg_matches . remove_one ::< bool > ("dry_run") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "dry_run"))) ?
        } ;
        :: std :: result :: Result :: Ok (v)
    }
    fn update_from_arg_matches (& mut self , __fenk_arg_matches : & fenk :: ArgMatches) -> :: std :: result :: Result < () , fenk :: Error > {
        self . update_from_arg_matches_mut (& mut __fenk_arg_matches . clone ())
    }
    fn update_from_arg_matches_mut (& mut self , __fenk_arg_matches : & mut fenk :: ArgMatches) -> :: std :: result :: Result < () , fenk :: Error > {
        #! [allow (deprecated)]
        if __fenk_arg_matches . contains_id ("dry_run") {
            # [allow (non_snake_case)]
            let dry_run = & mut self . dry_run ;
            * dry_run = __fenk_arg_matches . remove_one ::< bool > ("dry_run") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "dry_run"))) ?
        }
        :: std :: result :: Result :: Ok (())
    }
}
# [allow (dead_code , unreachable_code , unused_variables , unused_braces , unused_qualifications ,)]
# [allow (clippy :: style , clippy :: complexity , clippy :: pedantic , clippy :: restriction , clippy :: perf , clippy :: deprecated , clippy :: nursery , clippy :: cargo , clippy :: suspicious_else_formatting , clippy :: almost_swapped , clippy :: redundant_locals ,)]
# [automatically_derived]
impl fenk :: Args for Cli {
    fn group_id () -> Option < fenk :: Id > {
        Some (fenk :: Id :: from ("Cli"))
    }
    fn augment_args < 'b > (__fenk_app : fenk :: Command) -> fenk :: Command {
        {
            let __fenk_app = __fenk_app . group (fenk :: ArgGroup :: new ("Cli") . multiple (true) . args ({
                let members : [fenk :: Id ; 1usize] = [fenk :: Id :: from ("dry_run")] ;
                members
            })) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("dry_run") . value_name ("DRY_RUN") . required (true && fenk :: ArgAction :: SetTrue . takes_values ()) . value_parser (fenk :: value_parser ! (bool)) . action (fenk :: ArgAction :: SetTrue) ;
                let arg = arg . long ("dry_run") ;
                let arg = arg ;
                arg
            }) ;
            __fenk_app
        }
    }
    fn augment_args_for_update < 'b > (__fenk_app : fenk :: Command) -> fenk :: Command {
        {
            let __fenk_app = __fenk_app . group (fenk :: ArgGroup :: new ("Cli") . multiple (true) . args ({
                let members : [fenk :: Id ; 1usize] = [fenk :: Id :: from ("dry_run")] ;
                members
            })) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("dry_run") . value_name ("DRY_RUN") . required (true && fenk :: ArgAction :: SetTrue . takes_values ()) . value_parser (fenk :: value_parser ! (bool)) . action (fenk :: ArgAction :: SetTrue) ;
                let arg = arg . long ("dry_run") ;
                let arg = arg . required (false) ;
                arg
            }) ;
            __fenk_app
        }
    }
}
