// Expansion of args_field_classes.rs; FENK_BLESS=1 rewrites this file.
# [allow (dead_code , unreachable_code , unused_variables , unused_braces , unused_qualifications ,)]
# [allow (clippy :: style , clippy :: complexity , clippy :: pedantic , clippy :: restriction , clippy :: perf , clippy :: deprecated , clippy :: nursery , clippy :: cargo , clippy :: suspicious_else_formatting , clippy :: almost_swapped , clippy :: redundant_locals ,)]
# [automatically_derived]
impl fenk :: FromArgMatches for Opts {
    fn from_arg_matches (__fenk_arg_matches : & fenk :: ArgMatches) -> :: std :: result :: Result < Self , fenk :: Error > {
        Self :: from_arg_matches_mut (& mut __fenk_arg_matches . clone ())
    }
    fn from_arg_matches_mut (__fenk_arg_matches : & mut fenk :: ArgMatches) -> :: std :: result :: Result < Self , fenk :: Error > {
        #! [allow (deprecated)]
        let v = Opts {
            input : __fenk_arg_matches . remove_one ::< String > ("input") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "input"))) ? ,
            output : __fenk_arg_matches . remove_one ::< String > ("output") ,
            files : __fenk_arg_matches . remove_many ::< String > ("files") . map (| v | v . collect ::< Vec < _ >> ()) . unwrap_or_else (Vec :: new) ,
            tags : __fenk_arg_matches . remove_many ::< String > ("tags") . map (| v | v . collect ::< Vec < _ >> ()) . unwrap_or_else (Vec :: new) ,
            level : if __fenk_arg_matches . contains_id ("level") {
                Some (__fenk_arg_matches . remove_one ::< u64 > ("level"))
            } else {
                None
            } ,
            extra : if __fenk_arg_matches . contains_id ("extra") {
                Some (__fenk_arg_matches . remove_many ::< u32 > ("extra") . map (| v | v . collect ::< Vec < _ >> ()) . unwrap_or_else (Vec :: new))
            } else {
                None
            } ,
            marker : () ,
            max_count : __fenk_arg_matches . remove_one ::< u32 > ("max_count")
        } ;
        :: std :: result :: Result :: Ok (v)
    }
    fn update_from_arg_matches (& mut self , __fenk_arg_matches : & fenk :: ArgMatches) -> :: std :: result :: Result < () , fenk :: Error > {
        self . update_from_arg_matches_mut (& mut __fenk_arg_matches . clone ())
    }
    fn update_from_arg_matches_mut (& mut self , __fenk_arg_matches : & mut fenk :: ArgMatches) -> :: std :: result :: Result < () , fenk :: Error > {
        #! [allow (deprecated)]
        if __fenk_arg_matches . contains_id ("input") {
            # [allow (non_snake_case)]
            let input = & mut self . input ;
            * input = __fenk_arg_matches . remove_one ::< String > ("input") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "input"))) ?
        }
        if __fenk_arg_matches . contains_id ("output") {
            # [allow (non_snake_case)]
            let output = & mut self . output ;
            * output = __fenk_arg_matches . remove_one ::< String > ("output")
        }
        if __fenk_arg_matches . contains_id ("files") {
            # [allow (non_snake_case)]
            let files = & mut self . files ;
            * files = __fenk_arg_matches . remove_many ::< String > ("files") . map (| v | v . collect ::< Vec < _ >> ()) . unwrap_or_else (Vec :: new)
        }
        if __fenk_arg_matches . contains_id ("tags") {
            # [allow (non_snake_case)]
            let tags = & mut self . tags ;
            * tags = __fenk_arg_matches . remove_many ::< String > ("tags") . map (| v | v . collect ::< Vec < _ >> ()) . unwrap_or_else (Vec :: new)
        }
        if __fenk_arg_matches . contains_id ("level") {
            # [allow (non_snake_case)]
            let level = & mut self . level ;
            * level = if __fenk_arg_matches . contains_id ("level") {
                Some (__fenk_arg_matches . remove_one ::< u64 > ("level"))
            } else {
                None
            }
        }
        if __fenk_arg_matches . contains_id ("extra") {
            # [allow (non_snake_case)]
            let extra = & mut self . extra ;
            * extra = if __fenk_arg_matches . contains_id ("extra") {
                Some (__fenk_arg_matches . remove_many ::< u32 > ("extra") . map (| v | v . collect ::< Vec < _ >> ()) . unwrap_or_else (Vec :: new))
            } else {
                None
            }
        }
        if __fenk_arg_matches . contains_id ("marker") {
            # [allow (non_snake_case)]
            let marker = & mut self . marker ;
            * marker = ()
        }
        if __fenk_arg_matches . contains_id ("max_count") {
            # [allow (non_snake_case)]
            let max_count = & mut self . max_count ;
            * max_count = __fenk_arg_matches . remove_one ::< u32 > ("max_count")
        }
        :: std :: result :: Result :: Ok (())
    }
}
# [allow (dead_code , unreachable_code , unused_variables , unused_braces , unused_qualifications ,)]
# [allow (clippy :: style , clippy :: complexity , clippy :: pedantic , clippy :: restriction , clippy :: perf , clippy :: deprecated , clippy :: nursery , clippy :: cargo , clippy :: suspicious_else_formatting , clippy :: almost_swapped , clippy :: redundant_locals ,)]
# [automatically_derived]
impl fenk :: Args for Opts {
    fn group_id () -> Option < fenk :: Id > {
        Some (fenk :: Id :: from ("Opts"))
    }
    fn augment_args < 'b > (__fenk_app : fenk :: Command) -> fenk :: Command {
        {
            let __fenk_app = __fenk_app . group (fenk :: ArgGroup :: new ("Opts") . multiple (true) . args ({
                let members : [fenk :: Id ; 8usize] = [fenk :: Id :: from ("input") , fenk :: Id :: from ("output") , fenk :: Id :: from ("files") , fenk :: Id :: from ("tags") , fenk :: Id :: from ("level") , fenk :: Id :: from ("extra") , fenk :: Id :: from ("marker") , fenk :: Id :: from ("max_count")] ;
                members
            })) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("input") . value_name ("INPUT") . required (true && fenk :: ArgAction :: Set . takes_values ()) . value_parser (fenk :: value_parser ! (String)) . action (fenk :: ArgAction :: Set) ;
                let arg = arg . help ("A positional value") . long_help (None) ;
                let arg = arg ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("output") . value_name ("OUTPUT") . value_parser (fenk :: value_parser ! (String)) . action (fenk :: ArgAction :: Set) ;
                let arg = arg . short ('o') . long ("output") ;
                let arg = arg ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("files") . value_name ("FILES") . num_args (1 ..) . value_parser (fenk :: value_parser ! (String)) . action (fenk :: ArgAction :: Append) ;
                let arg = arg ;
                let arg = arg ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("tags") . value_name ("TAGS") . value_parser (fenk :: value_parser ! (String)) . action (fenk :: ArgAction :: Append) ;
                let arg = arg . long ("tags") ;
                let arg = arg ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("level") . value_name ("LEVEL") . num_args (0 ..= 1) . value_parser (fenk :: value_parser ! (u64)) . action (fenk :: ArgAction :: Set) ;
                let arg = arg . long ("level") ;
                let arg = arg ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("extra") . value_name ("EXTRA") . value_parser (fenk :: value_parser ! (u32)) . action (fenk :: ArgAction :: Append) ;
                let arg = arg . long ("extra") ;
                let arg = arg ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("marker") . value_name ("MARKER") . action (fenk :: ArgAction :: Set) ;
                let arg = arg . long ("marker") ;
                let arg = arg ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("max_count") . value_name ("MAX_COUNT") . value_parser (fenk :: value_parser ! (u32)) . action (fenk :: ArgAction :: Set) ;
                let arg = arg . long ("max-count") ;
                let arg = arg ;
                arg
            }) ;
            __fenk_app
        }
    }
    fn augment_args_for_update < 'b > (__fenk_app : fenk :: Command) -> fenk :: Command {
        {
            let __fenk_app = __fenk_app . group (fenk :: ArgGroup :: new ("Opts") . multiple (true) . args ({
                let members : [fenk :: Id ; 8usize] = [fenk :: Id :: from ("input") , fenk :: Id :: from ("output") , fenk :: Id :: from ("files") , fenk :: Id :: from ("tags") , fenk :: Id :: from ("level") , fenk :: Id :: from ("extra") , fenk :: Id :: from ("marker") , fenk :: Id :: from ("max_count")] ;
                members
            })) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("input") . value_name ("INPUT") . required (true && fenk :: ArgAction :: Set . takes_values ()) . value_parser (fenk :: value_parser ! (String)) . action (fenk :: ArgAction :: Set) ;
                let arg = arg . help ("A positional value") . long_help (None) ;
                let arg = arg . required (false) ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("output") . value_name ("OUTPUT") . value_parser (fenk :: value_parser ! (String)) . action (fenk :: ArgAction :: Set) ;
                let arg = arg . short ('o') . long ("output") ;
                let arg = arg . required (false) ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("files") . value_name ("FILES") . num_args (1 ..) . value_parser (fenk :: value_parser ! (String)) . action (fenk :: ArgAction :: Append) ;
                let arg = arg ;
                let arg = arg . required (false) ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("tags") . value_name ("TAGS") . value_parser (fenk :: value_parser ! (String)) . action (fenk :: ArgAction :: Append) ;
                let arg = arg . long ("tags") ;
                let arg = arg . required (false) ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("level") . value_name ("LEVEL") . num_args (0 ..= 1) . value_parser (fenk :: value_parser ! (u64)) . action (fenk :: ArgAction :: Set) ;
                let arg = arg . long ("level") ;
                let arg = arg . required (false) ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("extra") . value_name ("EXTRA") . value_parser (fenk :: value_parser ! (u32)) . action (fenk :: ArgAction :: Append) ;
                let arg = arg . long ("extra") ;
                let arg = arg . required (false) ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("marker") . value_name ("MARKER") . action (fenk :: ArgAction :: Set) ;
                let arg = arg . long ("marker") ;
                let arg = arg . required (false) ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("max_count") . value_name ("MAX_COUNT") . value_parser (fenk :: value_parser ! (u32)) . action (fenk :: ArgAction :: Set) ;
                let arg = arg . long ("max-count") ;
                let arg = arg . required (false) ;
                arg
            }) ;
            __fenk_app
        }
    }
}
