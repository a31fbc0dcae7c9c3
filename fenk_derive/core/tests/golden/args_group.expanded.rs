// Expansion of args_group.rs; FENK_BLESS=1 rewrites this file.
# [allow (dead_code , unreachable_code , unused_variables , unused_braces , unused_qualifications ,)]
# [allow (clippy :: style , clippy :: complexity , clippy :: pedantic , clippy :: restriction , clippy :: perf , clippy :: deprecated , clippy :: nursery , clippy :: cargo , clippy :: suspicious_else_formatting , clippy :: almost_swapped , clippy :: redundant_locals ,)]
# [automatically_derived]
impl fenk :: FromArgMatches for Source {
    fn from_arg_matches (__fenk_arg_matches : & fenk :: ArgMatches) -> :: std :: result :: Result < Self , fenk :: Error > {
        Self :: from_arg_matches_mut (& mut __fenk_arg_matches . clone ())
    }
    fn from_arg_matches_mut (__fenk_arg_matches : & mut fenk :: ArgMatches) -> :: std :: result :: Result < Self , fenk :: Error > {
        #! [allow (deprecated)]
        let v = Source {
            url : __fenk_arg_matches . remove_one ::< String > ("url") ,
            local_path : __fenk_arg_matches . remove_one ::< String > ("local_path")
        } ;
        :: std :: result :: Result :: Ok (v)
    }
    fn update_from_arg_matches (& mut self , __fenk_arg_matches : & fenk :: ArgMatches) -> :: std :: result :: Result < () , fenk :: Error > {
        self . update_from_arg_matches_mut (& mut __fenk_arg_matches . clone ())
    }
    fn update_from_arg_matches_mut (& mut self , __fenk_arg_matches : & mut fenk :: ArgMatches) -> :: std :: result :: Result < () , fenk :: Error > {
        #! [allow (deprecated)]
        if __fenk_arg_matches . contains_id ("url") {
            # [allow (non_snake_case)]
            let url = & mut self . url ;
            * url = __fenk_arg_matches . remove_one ::< String > ("url")
        }
        if __fenk_arg_matches . contains_id ("local_path") {
            # [allow (non_snake_case)]
            let local_path = & mut self . local_path ;
            * local_path = __fenk_arg_matches . remove_one ::< String > ("local_path")
        }
        :: std :: result :: Result :: Ok (())
    }
}
# [allow (dead_code , unreachable_code , unused_variables , unused_braces , unused_qualifications ,)]
# [allow (clippy :: style , clippy :: complexity , clippy :: pedantic , clippy :: restriction , clippy :: perf , clippy :: deprecated , clippy :: nursery , clippy :: cargo , clippy :: suspicious_else_formatting , clippy :: almost_swapped , clippy :: redundant_locals ,)]
# [automatically_derived]
impl fenk :: Args for Source {
    fn group_id () -> Option < fenk :: Id > {
        Some (fenk :: Id :: from ("source"))
    }
    fn augment_args < 'b > (__fenk_app : fenk :: Command) -> fenk :: Command {
        {
            let __fenk_app = __fenk_app . next_help_heading ("Source") . group (fenk :: ArgGroup :: new ("source") . multiple (true) . required (true) . multiple (false) . args ({
                let members : [fenk :: Id ; 2usize] = [fenk :: Id :: from ("url") , fenk :: Id :: from ("local_path")] ;
                members
            })) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("url") . value_name ("URL") . value_parser (fenk :: value_parser ! (String)) . action (fenk :: ArgAction :: Set) ;
                let arg = arg . long ("URL") ;
                let arg = arg ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("local_path") . value_name ("LOCAL_PATH") . value_parser (fenk :: value_parser ! (String)) . action (fenk :: ArgAction :: Set) ;
                let arg = arg . long ("LOCALPATH") ;
                let arg = arg ;
                arg
            }) ;
            __fenk_app
        }
    }
    fn augment_args_for_update < 'b > (__fenk_app : fenk :: Command) -> fenk :: Command {
        {
            let __fenk_app = __fenk_app . next_help_heading ("Source") . group (fenk :: ArgGroup :: new ("source") . multiple (true) . required (true) . multiple (false) . args ({
                let members : [fenk :: Id ; 2usize] = [fenk :: Id :: from ("url") , fenk :: Id :: from ("local_path")] ;
                members
            })) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("url") . value_name ("URL") . value_parser (fenk :: value_parser ! (String)) . action (fenk :: ArgAction :: Set) ;
                let arg = arg . long ("URL") ;
                let arg = arg . required (false) ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("local_path") . value_name ("LOCAL_PATH") . value_parser (fenk :: value_parser ! (String)) . action (fenk :: ArgAction :: Set) ;
                let arg = arg . long ("LOCALPATH") ;
                let arg = arg . required (false) ;
                arg
            }) ;
            __fenk_app
        }
    }
}
