// Expansion of args_skip.rs; FENK_BLESS=1 rewrites this file.
# [allow (dead_code , unreachable_code , unused_variables , unused_braces , unused_qualifications ,)]
# [allow (clippy :: style , clippy :: complexity , clippy :: pedantic , clippy :: restriction , clippy :: perf , clippy :: deprecated , clippy :: nursery , clippy :: cargo , clippy :: suspicious_else_formatting , clippy :: almost_swapped , clippy :: redundant_locals ,)]
# [automatically_derived]
impl fenk :: FromArgMatches for Skipping {
    fn from_arg_matches (__fenk_arg_matches : & fenk :: ArgMatches) -> :: std :: result :: Result < Self , fenk :: Error > {
        Self :: from_arg_matches_mut (& mut __fenk_arg_matches . clone ())
    }
    fn from_arg_matches_mut (__fenk_arg_matches : & mut fenk :: ArgMatches) -> :: std :: result :: Result < Self , fenk :: Error > {
        #! [allow (deprecated)]
        let v = Skipping {
            kept : __fenk_arg_matches . remove_one ::< u8 > ("kept") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "kept"))) ? ,
            buf : Default :: default () ,
            size : (5) . into () ,
            label : ("a") . into ()
        } ;
        :: std :: result :: Result :: Ok (v)
    }
    fn update_from_arg_matches (& mut self , __fenk_arg_matches : & fenk :: ArgMatches) -> :: std :: result :: Result < () , fenk :: Error > {
        self . update_from_arg_matches_mut (& mut __fenk_arg_matches . clone ())
    }
    fn update_from_arg_matches_mut (& mut self , __fenk_arg_matches : & mut fenk :: ArgMatches) -> :: std :: result :: Result < () , fenk :: Error > {
        #! [allow (deprecated)]
        if __fenk_arg_matches . contains_id ("kept") {
            # [allow (non_snake_case)]
            let kept = & mut self . kept ;
            * kept = __fenk_arg_matches . remove_one ::< u8 > ("kept") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "kept"))) ?
        }
        :: std :: result :: Result :: Ok (())
    }
}
# [allow (dead_code , unreachable_code , unused_variables , unused_braces , unused_qualifications ,)]
# [allow (clippy :: style , clippy :: complexity , clippy :: pedantic , clippy :: restriction , clippy :: perf , clippy :: deprecated , clippy :: nursery , clippy :: cargo , clippy :: suspicious_else_formatting , clippy :: almost_swapped , clippy :: redundant_locals ,)]
# [automatically_derived]
impl fenk :: Args for Skipping {
    fn group_id () -> Option < fenk :: Id > {
        Some (fenk :: Id :: from ("Skipping"))
    }
    fn augment_args < 'b > (__fenk_app : fenk :: Command) -> fenk :: Command {
        {
            let __fenk_app = __fenk_app . group (fenk :: ArgGroup :: new ("Skipping") . multiple (true) . args ({
                let members : [fenk :: Id ; 1usize] = [fenk :: Id :: from ("kept")] ;
                members
            })) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("kept") . value_name ("KEPT") . required (true && fenk :: ArgAction :: Set . takes_values ()) . value_parser (fenk :: value_parser ! (u8)) . action (fenk :: ArgAction :: Set) ;
                let arg = arg . long ("kept") ;
                let arg = arg ;
                arg
            }) ;
            __fenk_app
        }
    }
    fn augment_args_for_update < 'b > (__fenk_app : fenk :: Command) -> fenk :: Command {
        {
            let __fenk_app = __fenk_app . group (fenk :: ArgGroup :: new ("Skipping") . multiple (true) . args ({
                let members : [fenk :: Id ; 1usize] = [fenk :: Id :: from ("kept")] ;
                members
            })) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("kept") . value_name ("KEPT") . required (true && fenk :: ArgAction :: Set . takes_values ()) . value_parser (fenk :: value_parser ! (u8)) . action (fenk :: ArgAction :: Set) ;
                let arg = arg . long ("kept") ;
                let arg = arg . required (false) ;
                arg
            }) ;
            __fenk_app
        }
    }
}
