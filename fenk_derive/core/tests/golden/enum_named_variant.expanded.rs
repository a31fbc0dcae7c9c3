// Expansion of enum_named_variant.rs; FENK_BLESS=1 rewrites this file.
# [allow (dead_code , unreachable_code , unused_variables , unused_braces , unused_qualifications ,)]
# [allow (clippy :: style , clippy :: complexity , clippy :: pedantic , clippy :: restriction , clippy :: perf , clippy :: deprecated , clippy :: nursery , clippy :: cargo , clippy :: suspicious_else_formatting , clippy :: almost_swapped , clippy :: redundant_locals ,)]
# [automatically_derived]
impl fenk :: FromArgMatches for Cmd {
    fn from_arg_matches (__fenk_arg_matches : & fenk :: ArgMatches) -> :: std :: result :: Result < Self , fenk :: Error > {
        Self :: from_arg_matches_mut (& mut __fenk_arg_matches . clone ())
    }
    fn from_arg_matches_mut (__fenk_arg_matches : & mut fenk :: ArgMatches) -> :: std :: result :: Result < Self , fenk :: Error > {
        #! [allow (deprecated)]
        if let Some ((__fenk_name , mut __fenk_arg_sub_matches)) = __fenk_arg_matches . remove_subcommand () {
            let __fenk_arg_matches = & mut __fenk_arg_sub_matches ;
            if __fenk_name == "commit" && ! __fenk_arg_matches . contains_id ("") {
                return :: std :: result :: Result :: Ok (Self :: Commit {
                    message : __fenk_arg_matches . remove_one ::< String > ("message") ,
                    amend : __fenk_arg_matches . remove_one ::< bool > ("amend") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "amend"))) ? ,
                    path : __fenk_arg_matches . remove_one ::< String > ("path") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "path"))) ?
                })
            }
            if __fenk_name == "EMPTY" && ! __fenk_arg_matches . contains_id ("") {
                return :: std :: result :: Result :: Ok (Self :: Empty {})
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
                Self :: Commit {
                    message ,
                    amend ,
                    path ,
                }
                if "commit" == __fenk_name => {
                    let (_ , mut __fenk_arg_sub_matches) = __fenk_arg_matches . remove_subcommand () . unwrap () ;
                    let __fenk_arg_matches = & mut __fenk_arg_sub_matches ;
                    {
                        if __fenk_arg_matches . contains_id ("message") {
                            * message = __fenk_arg_matches . remove_one ::< String > ("message")
                        }
                        if __fenk_arg_matches . contains_id ("amend") {
                            * amend = __fenk_arg_matches . remove_one ::< bool > ("amend") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "amend"))) ?
                        }
                        if __fenk_arg_matches . contains_id ("path") {
                            * path = __fenk_arg_matches . remove_one ::< String > ("path") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "path"))) ?
                        }
                    }
                } ,
                Self :: Empty {}
                if "EMPTY" == __fenk_name => {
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
impl fenk :: Subcommand for Cmd {
    fn augment_subcommands < 'b > (__fenk_app : fenk :: Command) -> fenk :: Command {
        ;
        let __fenk_app = __fenk_app . next_display_order (1) ;
        let __fenk_app = __fenk_app . subcommand ({
            let __fenk_subcommand = fenk :: Command :: new ("commit") ;
            {
                let __fenk_subcommand = __fenk_subcommand . group (fenk :: ArgGroup :: new ("Commit") . multiple (true) . args ({
                    let members : [fenk :: Id ; 3usize] = [fenk :: Id :: from ("message") , fenk :: Id :: from ("amend") , fenk :: Id :: from ("path")] ;
                    members
                })) ;
                let __fenk_subcommand = __fenk_subcommand . arg ({
                    # [allow (deprecated)]
                    let arg = fenk :: Arg :: new ("message") . value_name ("MESSAGE") . value_parser (fenk :: value_parser ! (String)) . action (fenk :: ArgAction :: Set) ;
                    let arg = arg . short ('m') . long ("message") ;
                    let arg = arg ;
                    arg
                }) ;
                let __fenk_subcommand = __fenk_subcommand . arg ({
                    # [allow (deprecated)]
                    let arg = fenk :: Arg :: new ("amend") . value_name ("AMEND") . required (true && fenk :: ArgAction :: SetTrue . takes_values ()) . value_parser (fenk :: value_parser ! (bool)) . action (fenk :: ArgAction :: SetTrue) ;
                    let arg = arg . long ("amend") ;
                    let arg = arg ;
                    arg
                }) ;
                let __fenk_subcommand = __fenk_subcommand . arg ({
                    # [allow (deprecated)]
                    let arg = fenk :: Arg :: new ("path") . value_name ("PATH") . required (true && fenk :: ArgAction :: Set . takes_values ()) . value_parser (fenk :: value_parser ! (String)) . action (fenk :: ArgAction :: Set) ;
                    let arg = arg ;
                    let arg = arg ;
                    arg
                }) ;
                __fenk_subcommand . about ("Record changes") . long_about ("Record changes.\n\nAt length.")
            }
        }) ;
        let __fenk_app = __fenk_app . subcommand ({
            let __fenk_subcommand = fenk :: Command :: new ("EMPTY") ;
            {
                let __fenk_subcommand = __fenk_subcommand . group (fenk :: ArgGroup :: new ("Empty") . multiple (true) . args ({
                    let members : [fenk :: Id ; 0usize] = [] ;
                    members
                })) ;
                __fenk_subcommand
            }
        }) ;
        ;
        __fenk_app
    }
    fn augment_subcommands_for_update < 'b > (__fenk_app : fenk :: Command) -> fenk :: Command {
        ;
        let __fenk_app = __fenk_app . next_display_order (1) ;
        let __fenk_app = __fenk_app . subcommand ({
            let __fenk_subcommand = fenk :: Command :: new ("commit") ;
            {
                let __fenk_subcommand = __fenk_subcommand . group (fenk :: ArgGroup :: new ("Commit") . multiple (true) . args ({
                    let members : [fenk :: Id ; 3usize] = [fenk :: Id :: from ("message") , fenk :: Id :: from ("amend") , fenk :: Id :: from ("path")] ;
                    members
                })) ;
                let __fenk_subcommand = __fenk_subcommand . arg ({
                    # [allow (deprecated)]
                    let arg = fenk :: Arg :: new ("message") . value_name ("MESSAGE") . value_parser (fenk :: value_parser ! (String)) . action (fenk :: ArgAction :: Set) ;
                    let arg = arg . short ('m') . long ("message") ;
                    let arg = arg . required (false) ;
                    arg
                }) ;
                let __fenk_subcommand = __fenk_subcommand . arg ({
                    # [allow (deprecated)]
                    let arg = fenk :: Arg :: new ("amend") . value_name ("AMEND") . required (true && fenk :: ArgAction :: SetTrue . takes_values ()) . value_parser (fenk :: value_parser ! (bool)) . action (fenk :: ArgAction :: SetTrue) ;
                    let arg = arg . long ("amend") ;
                    let arg = arg . required (false) ;
                    arg
                }) ;
                let __fenk_subcommand = __fenk_subcommand . arg ({
                    # [allow (deprecated)]
                    let arg = fenk :: Arg :: new ("path") . value_name ("PATH") . required (true && fenk :: ArgAction :: Set . takes_values ()) . value_parser (fenk :: value_parser ! (String)) . action (fenk :: ArgAction :: Set) ;
                    let arg = arg ;
                    let arg = arg . required (false) ;
                    arg
                }) ;
                __fenk_subcommand . about ("Record changes") . long_about ("Record changes.\n\nAt length.")
            }
        }) ;
        let __fenk_app = __fenk_app . subcommand ({
            let __fenk_subcommand = fenk :: Command :: new ("EMPTY") ;
            {
                let __fenk_subcommand = __fenk_subcommand . group (fenk :: ArgGroup :: new ("Empty") . multiple (true) . args ({
                    let members : [fenk :: Id ; 0usize] = [] ;
                    members
                })) ;
                __fenk_subcommand
            }
        }) ;
        ;
        __fenk_app
    }
    fn has_subcommand (__fenk_name : & str) -> bool {
        if "commit" == __fenk_name {
            return true
        }
        if "EMPTY" == __fenk_name {
            return true
        }
        false
    }
}
