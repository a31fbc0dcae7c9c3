// Expansion of args_bool_flags.rs; FENK_BLESS=1 rewrites this file.
# [allow (dead_code , unreachable_code , unused_variables , unused_braces , unused_qualifications ,)]
# [allow (clippy :: style , clippy :: complexity , clippy :: pedantic , clippy :: restriction , clippy :: perf , clippy :: deprecated , clippy :: nursery , clippy :: cargo , clippy :: suspicious_else_formatting , clippy :: almost_swapped , clippy :: redundant_locals ,)]
# [automatically_derived]
impl fenk :: FromArgMatches for Flags {
    fn from_arg_matches (__fenk_arg_matches : & fenk :: ArgMatches) -> :: std :: result :: Result < Self , fenk :: Error > {
        Self :: from_arg_matches_mut (& mut __fenk_arg_matches . clone ())
    }
    fn from_arg_matches_mut (__fenk_arg_matches : & mut fenk :: ArgMatches) -> :: std :: result :: Result < Self , fenk :: Error > {
        #! [allow (deprecated)]
        let v = Flags {
            verbose : __fenk_arg_matches . remove_one ::< bool > ("verbose") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "verbose"))) ? ,
            color : __fenk_arg_matches . remove_one ::< bool > ("color") ,
            quiet : __fenk_arg_matches . remove_one ::< u8 > ("quiet") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "quiet"))) ? ,
            force : __fenk_arg_matches . remove_one ::< bool > ("force") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "force"))) ? ,
            switch : __fenk_arg_matches . remove_one ::< bool > ("switch") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "switch"))) ?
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
        if __fenk_arg_matches . contains_id ("color") {
            # [allow (non_snake_case)]
            let color = & mut self . color ;
            * color = __fenk_arg_matches . remove_one ::< bool > ("color")
        }
        if __fenk_arg_matches . contains_id ("quiet") {
            # [allow (non_snake_case)]
            let quiet = & mut self . quiet ;
            * quiet = __fenk_arg_matches . remove_one ::< u8 > ("quiet") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "quiet"))) ?
        }
        if __fenk_arg_matches . contains_id ("force") {
            # [allow (non_snake_case)]
            let force = & mut self . force ;
            * force = __fenk_arg_matches . remove_one ::< bool > ("force") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "force"))) ?
        }
        if __fenk_arg_matches . contains_id ("switch") {
            # [allow (non_snake_case)]
            let switch = & mut self . switch ;
            * switch = __fenk_arg_matches . remove_one ::< bool > ("switch") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "switch"))) ?
        }
        :: std :: result :: Result :: Ok (())
    }
}
# [allow (dead_code , unreachable_code , unused_variables , unused_braces , unused_qualifications ,)]
# [allow (clippy :: style , clippy :: complexity , clippy :: pedantic , clippy :: restriction , clippy :: perf , clippy :: deprecated , clippy :: nursery , clippy :: cargo , clippy :: suspicious_else_formatting , clippy :: almost_swapped , clippy :: redundant_locals ,)]
# [automatically_derived]
impl fenk :: Args for Flags {
    fn group_id () -> Option < fenk :: Id > {
        Some (fenk :: Id :: from ("Flags"))
    }
    fn augment_args < 'b > (__fenk_app : fenk :: Command) -> fenk :: Command {
        {
            let __fenk_app = __fenk_app . group (fenk :: ArgGroup :: new ("Flags") . multiple (true) . args ({
                let members : [fenk :: Id ; 5usize] = [fenk :: Id :: from ("verbose") , fenk :: Id :: from ("color") , fenk :: Id :: from ("quiet") , fenk :: Id :: from ("force") , fenk :: Id :: from ("switch")] ;
                members
            })) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("verbose") . value_name ("VERBOSE") . required (true && fenk :: ArgAction :: SetTrue . takes_values ()) . value_parser (fenk :: value_parser ! (bool)) . action (fenk :: ArgAction :: SetTrue) ;
                let arg = arg . short ('v') . long ("verbose") ;
                let arg = arg ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("color") . value_name ("COLOR") . value_parser (fenk :: value_parser ! (bool)) . action (fenk :: ArgAction :: Set) ;
                let arg = arg . long ("color") ;
                let arg = arg ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("quiet") . value_name ("QUIET") . required (true && fenk :: ArgAction :: Count . takes_values ()) . value_parser (fenk :: value_parser ! (u8)) . action (fenk :: ArgAction :: Count) ;
                let arg = arg . short ('q') ;
                let arg = arg ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("force") . value_name ("FORCE") . required (true && fenk :: ArgAction :: SetTrue . takes_values ()) . value_parser (fenk :: value_parser ! (bool)) . action (fenk :: ArgAction :: SetTrue) ;
                let arg = arg . long ("force") ;
                let arg = arg ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("switch") . value_name ("SWITCH") . required (true && fenk :: ArgAction :: SetTrue . takes_values ()) . value_parser (parse_switch) . action (fenk :: ArgAction :: SetTrue) ;
                let arg = arg . long ("switch") ;
                let arg = arg ;
                arg
            }) ;
            __fenk_app
        }
    }
    fn augment_args_for_update < 'b > (__fenk_app : fenk :: Command) -> fenk :: Command {
        {
            let __fenk_app = __fenk_app . group (fenk :: ArgGroup :: new ("Flags") . multiple (true) . args ({
                let members : [fenk :: Id ; 5usize] = [fenk :: Id :: from ("verbose") , fenk :: Id :: from ("color") , fenk :: Id :: from ("quiet") , fenk :: Id :: from ("force") , fenk :: Id :: from ("switch")] ;
                members
            })) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("verbose") . value_name ("VERBOSE") . required (true && fenk :: ArgAction :: SetTrue . takes_values ()) . value_parser (fenk :: value_parser ! (bool)) . action (fenk :: ArgAction :: SetTrue) ;
                let arg = arg . short ('v') . long ("verbose") ;
                let arg = arg . required (false) ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("color") . value_name ("COLOR") . value_parser (fenk :: value_parser ! (bool)) . action (fenk :: ArgAction :: Set) ;
                let arg = arg . long ("color") ;
                let arg = arg . required (false) ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("quiet") . value_name ("QUIET") . required (true && fenk :: ArgAction :: Count . takes_values ()) . value_parser (fenk :: value_parser ! (u8)) . action (fenk :: ArgAction :: Count) ;
                let arg = arg . short ('q') ;
                let arg = arg . required (false) ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("force") . value_name ("FORCE") . required (true && fenk :: ArgAction :: SetTrue . takes_values ()) . value_parser (fenk :: value_parser ! (bool)) . action (fenk :: ArgAction :: SetTrue) ;
                let arg = arg . long ("force") ;
                let arg = arg . required (false) ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("switch") . value_name ("SWITCH") . required (true && fenk :: ArgAction :: SetTrue . takes_values ()) . value_parser (parse_switch) . action (fenk :: ArgAction :: SetTrue) ;
                let arg = arg . long ("switch") ;
                let arg = arg . required (false) ;
                arg
            }) ;
            __fenk_app
        }
    }
}
