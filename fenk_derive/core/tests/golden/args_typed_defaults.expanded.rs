// Expansion of args_typed_defaults.rs; FENK_BLESS=1 rewrites this file.
# [allow (dead_code , unreachable_code , unused_variables , unused_braces , unused_qualifications ,)]
# [allow (clippy :: style , clippy :: complexity , clippy :: pedantic , clippy :: restriction , clippy :: perf , clippy :: deprecated , clippy :: nursery , clippy :: cargo , clippy :: suspicious_else_formatting , clippy :: almost_swapped , clippy :: redundant_locals ,)]
# [automatically_derived]
impl fenk :: FromArgMatches for Defaults {
    fn from_arg_matches (__fenk_arg_matches : & fenk :: ArgMatches) -> :: std :: result :: Result < Self , fenk :: Error > {
        Self :: from_arg_matches_mut (& mut __fenk_arg_matches . clone ())
    }
    fn from_arg_matches_mut (__fenk_arg_matches : & mut fenk :: ArgMatches) -> :: std :: result :: Result < Self , fenk :: Error > {
        #! [allow (deprecated)]
        let v = Defaults {
            count : __fenk_arg_matches . remove_one ::< u16 > ("count") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "count"))) ? ,
            retries : __fenk_arg_matches . remove_one ::< u32 > ("retries") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "retries"))) ? ,
            mode : __fenk_arg_matches . remove_one ::< Mode > ("mode") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "mode"))) ? ,
            fallback : __fenk_arg_matches . remove_one ::< Mode > ("fallback") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "fallback"))) ? ,
            ids : __fenk_arg_matches . remove_many ::< u32 > ("ids") . map (| v | v . collect ::< Vec < _ >> ()) . unwrap_or_else (Vec :: new) ,
            modes : __fenk_arg_matches . remove_many ::< Mode > ("modes") . map (| v | v . collect ::< Vec < _ >> ()) . unwrap_or_else (Vec :: new) ,
            path : __fenk_arg_matches . remove_one ::< PathBuf > ("path") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "path"))) ? ,
            name : __fenk_arg_matches . remove_one ::< String > ("name") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "name"))) ?
        } ;
        :: std :: result :: Result :: Ok (v)
    }
    fn update_from_arg_matches (& mut self , __fenk_arg_matches : & fenk :: ArgMatches) -> :: std :: result :: Result < () , fenk :: Error > {
        self . update_from_arg_matches_mut (& mut __fenk_arg_matches . clone ())
    }
    fn update_from_arg_matches_mut (& mut self , __fenk_arg_matches : & mut fenk :: ArgMatches) -> :: std :: result :: Result < () , fenk :: Error > {
        #! [allow (deprecated)]
        if __fenk_arg_matches . contains_id ("count") {
            # [allow (non_snake_case)]
            let count = & mut self . count ;
            * count = __fenk_arg_matches . remove_one ::< u16 > ("count") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "count"))) ?
        }
        if __fenk_arg_matches . contains_id ("retries") {
            # [allow (non_snake_case)]
            let retries = & mut self . retries ;
            * retries = __fenk_arg_matches . remove_one ::< u32 > ("retries") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "retries"))) ?
        }
        if __fenk_arg_matches . contains_id ("mode") {
            # [allow (non_snake_case)]
            let mode = & mut self . mode ;
            * mode = __fenk_arg_matches . remove_one ::< Mode > ("mode") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "mode"))) ?
        }
        if __fenk_arg_matches . contains_id ("fallback") {
            # [allow (non_snake_case)]
            let fallback = & mut self . fallback ;
            * fallback = __fenk_arg_matches . remove_one ::< Mode > ("fallback") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "fallback"))) ?
        }
        if __fenk_arg_matches . contains_id ("ids") {
            # [allow (non_snake_case)]
            let ids = & mut self . ids ;
            * ids = __fenk_arg_matches . remove_many ::< u32 > ("ids") . map (| v | v . collect ::< Vec < _ >> ()) . unwrap_or_else (Vec :: new)
        }
        if __fenk_arg_matches . contains_id ("modes") {
            # [allow (non_snake_case)]
            let modes = & mut self . modes ;
            * modes = __fenk_arg_matches . remove_many ::< Mode > ("modes") . map (| v | v . collect ::< Vec < _ >> ()) . unwrap_or_else (Vec :: new)
        }
        if __fenk_arg_matches . contains_id ("path") {
            # [allow (non_snake_case)]
            let path = & mut self . path ;
            * path = __fenk_arg_matches . remove_one ::< PathBuf > ("path") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "path"))) ?
        }
        if __fenk_arg_matches . contains_id ("name") {
            # [allow (non_snake_case)]
            let name = & mut self . name ;
            * name = __fenk_arg_matches . remove_one ::< String > ("name") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "name"))) ?
        }
        :: std :: result :: Result :: Ok (())
    }
}
# [allow (dead_code , unreachable_code , unused_variables , unused_braces , unused_qualifications ,)]
# [allow (clippy :: style , clippy :: complexity , clippy :: pedantic , clippy :: restriction , clippy :: perf , clippy :: deprecated , clippy :: nursery , clippy :: cargo , clippy :: suspicious_else_formatting , clippy :: almost_swapped , clippy :: redundant_locals ,)]
# [automatically_derived]
impl fenk :: Args for Defaults {
    fn group_id () -> Option < fenk :: Id > {
        Some (fenk :: Id :: from ("Defaults"))
    }
    fn augment_args < 'b > (__fenk_app : fenk :: Command) -> fenk :: Command {
        {
            let __fenk_app = __fenk_app . group (fenk :: ArgGroup :: new ("Defaults") . multiple (true) . args ({
                let members : [fenk :: Id ; 8usize] = [fenk :: Id :: from ("count") , fenk :: Id :: from ("retries") , fenk :: Id :: from ("mode") , fenk :: Id :: from ("fallback") , fenk :: Id :: from ("ids") , fenk :: Id :: from ("modes") , fenk :: Id :: from ("path") , fenk :: Id :: from ("name")] ;
                members
            })) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("count") . value_name ("COUNT") . required (false && fenk :: ArgAction :: Set . takes_values ()) . value_parser (fenk :: value_parser ! (u16)) . action (fenk :: ArgAction :: Set) ;
                let arg = arg . long ("count") . default_value ({
                    static DEFAULT_VALUE : :: std :: sync :: OnceLock < String > = :: std :: sync :: OnceLock :: new () ;
                    let s = DEFAULT_VALUE . get_or_init (|| {
                        let val : u16 = < u16 as :: std :: default :: Default >:: default () ;
                        :: std :: string :: ToString :: to_string (& val)
                    }) ;
                    let s : & 'static str = &* s ;
                    s
                }) ;
                let arg = arg ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("retries") . value_name ("RETRIES") . required (false && fenk :: ArgAction :: Set . takes_values ()) . value_parser (fenk :: value_parser ! (u32)) . action (fenk :: ArgAction :: Set) ;
                let arg = arg . long ("retries") . default_value ({
                    static DEFAULT_VALUE : :: std :: sync :: OnceLock < String > = :: std :: sync :: OnceLock :: new () ;
                    let s = DEFAULT_VALUE . get_or_init (|| {
                        let val : u32 = 5 ;
                        :: std :: string :: ToString :: to_string (& val)
                    }) ;
                    let s : & 'static str = &* s ;
                    s
                }) ;
                let arg = arg ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("mode") . value_name ("MODE") . required (false && fenk :: ArgAction :: Set . takes_values ()) . value_parser (fenk :: value_parser ! (Mode)) . action (fenk :: ArgAction :: Set) ;
                let arg = arg . long ("mode") . default_value ({
                    static DEFAULT_VALUE : :: std :: sync :: OnceLock < String > = :: std :: sync :: OnceLock :: new () ;
                    let s = DEFAULT_VALUE . get_or_init (|| {
                        let val : Mode = Mode :: Fast ;
                        fenk :: ValueEnum :: to_possible_value (& val) . unwrap () . get_name () . to_owned ()
                    }) ;
                    let s : & 'static str = &* s ;
                    s
                }) ;
                let arg = arg ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("fallback") . value_name ("FALLBACK") . required (false && fenk :: ArgAction :: Set . takes_values ()) . value_parser (fenk :: value_parser ! (Mode)) . action (fenk :: ArgAction :: Set) ;
                let arg = arg . long ("fallback") . default_value ({
                    static DEFAULT_VALUE : :: std :: sync :: OnceLock < String > = :: std :: sync :: OnceLock :: new () ;
                    let s = DEFAULT_VALUE . get_or_init (|| {
                        let val : Mode = Mode :: Slow ;
                        fenk :: ValueEnum :: to_possible_value (& val) . unwrap () . get_name () . to_owned ()
                    }) ;
                    let s : & 'static str = &* s ;
                    s
                }) ;
                let arg = arg ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("ids") . value_name ("IDS") . value_parser (fenk :: value_parser ! (u32)) . action (fenk :: ArgAction :: Append) ;
                let arg = arg . long ("ids") . default_values ({
                    {
                        fn iter_to_vals < T > (iterable : impl IntoIterator < Item = T >) -> impl Iterator < Item = String > where T : :: std :: borrow :: Borrow < u32 > {
                            iterable . into_iter () . map (| val | val . borrow () . to_string ())
                        }
                        static DEFAULT_STRINGS : :: std :: sync :: OnceLock < Vec < String >> = :: std :: sync :: OnceLock :: new () ;
                        static DEFAULT_VALUES : :: std :: sync :: OnceLock < Vec <& str >> = :: std :: sync :: OnceLock :: new () ;
                        DEFAULT_VALUES . get_or_init (|| {
                            DEFAULT_STRINGS . get_or_init (|| iter_to_vals ([1 , 2]) . collect ()) . iter () . map (:: std :: string :: String :: as_str) . collect ()
                        }) . iter () . copied ()
                    }
                }) ;
                let arg = arg ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("modes") . value_name ("MODES") . value_parser (fenk :: value_parser ! (Mode)) . action (fenk :: ArgAction :: Append) ;
                let arg = arg . long ("modes") . default_values ({
                    {
                        fn iter_to_vals < T > (iterable : impl IntoIterator < Item = T >) -> impl Iterator < Item = String > where T : :: std :: borrow :: Borrow < Mode > {
                            iterable . into_iter () . map (| val | {
                                fenk :: ValueEnum :: to_possible_value (val . borrow ()) . unwrap () . get_name () . to_owned ()
                            })
                        }
                        static DEFAULT_STRINGS : :: std :: sync :: OnceLock < Vec < String >> = :: std :: sync :: OnceLock :: new () ;
                        static DEFAULT_VALUES : :: std :: sync :: OnceLock < Vec <& str >> = :: std :: sync :: OnceLock :: new () ;
                        DEFAULT_VALUES . get_or_init (|| {
                            DEFAULT_STRINGS . get_or_init (|| iter_to_vals ([Mode :: Fast]) . collect ()) . iter () . map (:: std :: string :: String :: as_str) . collect ()
                        }) . iter () . copied ()
                    }
                }) ;
                let arg = arg ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("path") . value_name ("PATH") . required (false && fenk :: ArgAction :: Set . takes_values ()) . value_parser (fenk :: value_parser ! (PathBuf)) . action (fenk :: ArgAction :: Set) ;
                let arg = arg . long ("path") . default_value ({
                    static DEFAULT_VALUE : :: std :: sync :: OnceLock <:: std :: ffi :: OsString > = :: std :: sync :: OnceLock :: new () ;
                    let s = DEFAULT_VALUE . get_or_init (|| {
                        let val : PathBuf = < PathBuf as :: std :: default :: Default >:: default () ;
                        :: std :: ffi :: OsString :: from (val)
                    }) ;
                    let s : & 'static :: std :: ffi :: OsStr = &* s ;
                    s
                }) ;
                let arg = arg ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("name") . value_name ("NAME") . required (false && fenk :: ArgAction :: Set . takes_values ()) . value_parser (fenk :: value_parser ! (String)) . action (fenk :: ArgAction :: Set) ;
                let arg = arg . long ("name") . default_value ("x") ;
                let arg = arg ;
                arg
            }) ;
            __fenk_app
        }
    }
    fn augment_args_for_update < 'b > (__fenk_app : fenk :: Command) -> fenk :: Command {
        {
            let __fenk_app = __fenk_app . group (fenk :: ArgGroup :: new ("Defaults") . multiple (true) . args ({
                let members : [fenk :: Id ; 8usize] = [fenk :: Id :: from ("count") , fenk :: Id :: from ("retries") , fenk :: Id :: from ("mode") , fenk :: Id :: from ("fallback") , fenk :: Id :: from ("ids") , fenk :: Id :: from ("modes") , fenk :: Id :: from ("path") , fenk :: Id :: from ("name")] ;
                members
            })) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("count") . value_name ("COUNT") . required (false && fenk :: ArgAction :: Set . takes_values ()) . value_parser (fenk :: value_parser ! (u16)) . action (fenk :: ArgAction :: Set) ;
                let arg = arg . long ("count") . default_value ({
                    static DEFAULT_VALUE : :: std :: sync :: OnceLock < String > = :: std :: sync :: OnceLock :: new () ;
                    let s = DEFAULT_VALUE . get_or_init (|| {
                        let val : u16 = < u16 as :: std :: default :: Default >:: default () ;
                        :: std :: string :: ToString :: to_string (& val)
                    }) ;
                    let s : & 'static str = &* s ;
                    s
                }) ;
                let arg = arg . required (false) ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("retries") . value_name ("RETRIES") . required (false && fenk :: ArgAction :: Set . takes_values ()) . value_parser (fenk :: value_parser ! (u32)) . action (fenk :: ArgAction :: Set) ;
                let arg = arg . long ("retries") . default_value ({
                    static DEFAULT_VALUE : :: std :: sync :: OnceLock < String > = :: std :: sync :: OnceLock :: new () ;
                    let s = DEFAULT_VALUE . get_or_init (|| {
                        let val : u32 = 5 ;
                        :: std :: string :: ToString :: to_string (& val)
                    }) ;
                    let s : & 'static str = &* s ;
                    s
                }) ;
                let arg = arg . required (false) ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("mode") . value_name ("MODE") . required (false && fenk :: ArgAction :: Set . takes_values ()) . value_parser (fenk :: value_parser ! (Mode)) . action (fenk :: ArgAction :: Set) ;
                let arg = arg . long ("mode") . default_value ({
                    static DEFAULT_VALUE : :: std :: sync :: OnceLock < String > = :: std :: sync :: OnceLock :: new () ;
                    let s = DEFAULT_VALUE . get_or_init (|| {
                        let val : Mode = Mode :: Fast ;
                        fenk :: ValueEnum :: to_possible_value (& val) . unwrap () . get_name () . to_owned ()
                    }) ;
                    let s : & 'static str = &* s ;
                    s
                }) ;
                let arg = arg . required (false) ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("fallback") . value_name ("FALLBACK") . required (false && fenk :: ArgAction :: Set . takes_values ()) . value_parser (fenk :: value_parser ! (Mode)) . action (fenk :: ArgAction :: Set) ;
                let arg = arg . long ("fallback") . default_value ({
                    static DEFAULT_VALUE : :: std :: sync :: OnceLock < String > = :: std :: sync :: OnceLock :: new () ;
                    let s = DEFAULT_VALUE . get_or_init (|| {
                        let val : Mode = Mode :: Slow ;
                        fenk :: ValueEnum :: to_possible_value (& val) . unwrap () . get_name () . to_owned ()
                    }) ;
                    let s : & 'static str = &* s ;
                    s
                }) ;
                let arg = arg . required (false) ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("ids") . value_name ("IDS") . value_parser (fenk :: value_parser ! (u32)) . action (fenk :: ArgAction :: Append) ;
                let arg = arg . long ("ids") . default_values ({
                    {
                        fn iter_to_vals < T > (iterable : impl IntoIterator < Item = T >) -> impl Iterator < Item = String > where T : :: std :: borrow :: Borrow < u32 > {
                            iterable . into_iter () . map (| val | val . borrow () . to_string ())
                        }
                        static DEFAULT_STRINGS : :: std :: sync :: OnceLock < Vec < String >> = :: std :: sync :: OnceLock :: new () ;
                        static DEFAULT_VALUES : :: std :: sync :: OnceLock < Vec <& str >> = :: std :: sync :: OnceLock :: new () ;
                        DEFAULT_VALUES . get_or_init (|| {
                            DEFAULT_STRINGS . get_or_init (|| iter_to_vals ([1 , 2]) . collect ()) . iter () . map (:: std :: string :: String :: as_str) . collect ()
                        }) . iter () . copied ()
                    }
                }) ;
                let arg = arg . required (false) ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("modes") . value_name ("MODES") . value_parser (fenk :: value_parser ! (Mode)) . action (fenk :: ArgAction :: Append) ;
                let arg = arg . long ("modes") . default_values ({
                    {
                        fn iter_to_vals < T > (iterable : impl IntoIterator < Item = T >) -> impl Iterator < Item = String > where T : :: std :: borrow :: Borrow < Mode > {
                            iterable . into_iter () . map (| val | {
                                fenk :: ValueEnum :: to_possible_value (val . borrow ()) . unwrap () . get_name () . to_owned ()
                            })
                        }
                        static DEFAULT_STRINGS : :: std :: sync :: OnceLock < Vec < String >> = :: std :: sync :: OnceLock :: new () ;
                        static DEFAULT_VALUES : :: std :: sync :: OnceLock < Vec <& str >> = :: std :: sync :: OnceLock :: new () ;
                        DEFAULT_VALUES . get_or_init (|| {
                            DEFAULT_STRINGS . get_or_init (|| iter_to_vals ([Mode :: Fast]) . collect ()) . iter () . map (:: std :: string :: String :: as_str) . collect ()
                        }) . iter () . copied ()
                    }
                }) ;
                let arg = arg . required (false) ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("path") . value_name ("PATH") . required (false && fenk :: ArgAction :: Set . takes_values ()) . value_parser (fenk :: value_parser ! (PathBuf)) . action (fenk :: ArgAction :: Set) ;
                let arg = arg . long ("path") . default_value ({
                    static DEFAULT_VALUE : :: std :: sync :: OnceLock <:: std :: ffi :: OsString > = :: std :: sync :: OnceLock :: new () ;
                    let s = DEFAULT_VALUE . get_or_init (|| {
                        let val : PathBuf = < PathBuf as :: std :: default :: Default >:: default () ;
                        :: std :: ffi :: OsString :: from (val)
                    }) ;
                    let s : & 'static :: std :: ffi :: OsStr = &* s ;
                    s
                }) ;
                let arg = arg . required (false) ;
                arg
            }) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("name") . value_name ("NAME") . required (false && fenk :: ArgAction :: Set . takes_values ()) . value_parser (fenk :: value_parser ! (String)) . action (fenk :: ArgAction :: Set) ;
                let arg = arg . long ("name") . default_value ("x") ;
                let arg = arg . required (false) ;
                arg
            }) ;
            __fenk_app
        }
    }
}
