// Expansion of args_from_global.rs; FENK_BLESS=1 rewrites this file.
# [allow (dead_code , unreachable_code , unused_variables , unused_braces , unused_qualifications ,)]
# [allow (clippy :: style , clippy :: complexity , clippy :: pedantic , clippy :: restriction , clippy :: perf , clippy :: deprecated , clippy :: nursery , clippy :: cargo , clippy :: suspicious_else_formatting , clippy :: almost_swapped , clippy :: redundant_locals ,)]
# [automatically_derived]
impl fenk :: FromArgMatches for Inner {
    fn from_arg_matches (__fenk_arg_matches : & fenk :: ArgMatches) -> :: std :: result :: Result < Self , fenk :: Error > {
        Self :: from_arg_matches_mut (& mut __fenk_arg_matches . clone ())
    }
    fn from_arg_matches_mut (__fenk_arg_matches : & mut fenk :: ArgMatches) -> :: std :: result :: Result < Self , fenk :: Error > {
        #! [allow (deprecated)]
        let v = Inner {
            verbose : __fenk_arg_matches . remove_one ::< bool > ("verbose") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "verbose"))) ? ,
            config : __fenk_arg_matches . remove_one ::< String > ("config") ,
            local : __fenk_arg_matches . remove_one ::< u8 > ("local") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "local"))) ?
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
        if __fenk_arg_matches . contains_id ("config") {
            # [allow (non_snake_case)]
            let config = & mut self . config ;
            * config = __fenk_arg_matches . remove_one ::< String > ("config")
        }
        if __fenk_arg_matches . contains_id ("local") {
            # [allow (non_snake_case)]
            let local = & mut self . local ;
            * local = __fenk_arg_matches . remove_one ::< u8 > ("local") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "local"))) ?
        }
        :: std :: result :: Result :: Ok (())
    }
}
# [allow (dead_code , unreachable_code , unused_variables , unused_braces , unused_qualifications ,)]
# [allow (clippy :: style , clippy :: complexity , clippy :: pedantic , clippy :: restriction , clippy :: perf , clippy :: deprecated , clippy :: nursery , clippy :: cargo , clippy :: suspicious_else_formatting , clippy :: almost_swapped , clippy :: redundant_locals ,)]
# [automatically_derived]
impl fenk :: Args for Inner {
    fn group_id () -> Option < fenk :: Id > {
        Some (fenk :: Id :: from ("Inner"))
    }
    fn augment_args < 'b > (__fenk_app : fenk :: Command) -> fenk :: Command {
        {
            let __fenk_app = __fenk_app . group (fenk :: ArgGroup :: new ("Inner") . multiple (true) . args ({
                let members : [fenk :: Id ; 1usize] = [fenk :: Id :: from ("local")] ;
                members
            })) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("local") . value_name ("LOCAL") . required (true && fenk :: ArgAction :: Set . takes_values ()) . value_parser (fenk :: value_parser ! (u8)) . action (fenk :: ArgAction :: Set) ;
                let arg = arg . long ("local") ;
                let arg = arg ;
                arg
            }) ;
            __fenk_app
        }
    }
    fn augment_args_for_update < 'b > (__fenk_app : fenk :: Command) -> fenk :: Command {
        {
            let __fenk_app = __fenk_app . group (fenk :: ArgGroup :: new ("Inner") . multiple (true) . args ({
                let members : [fenk :: Id ; 1usize] = [fenk :: Id :: from ("local")] ;
                members
            })) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("local") . value_name ("LOCAL") . required (true && fenk :: ArgAction :: Set . takes_values ()) . value_parser (fenk :: value_parser ! (u8)) . action (fenk :: ArgAction :: Set) ;
                let arg = arg . long ("local") ;
                let arg = arg . required (false) ;
                arg
            }) ;
            __fenk_app
        }
    }
}
