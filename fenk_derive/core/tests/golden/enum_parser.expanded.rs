// Expansion of enum_parser.rs; FENK_BLESS=1 rewrites this file.
# [automatically_derived]
impl fenk :: Parser for Cli {}
# [allow (dead_code , unreachable_code , unused_variables , unused_braces , unused_qualifications ,)]
# [allow (clippy :: style , clippy :: complexity , clippy :: pedantic , clippy :: restriction , clippy :: perf , clippy :: deprecated , clippy :: nursery , clippy :: cargo , clippy :: suspicious_else_formatting , clippy :: almost_swapped , clippy :: redundant_locals ,)]
# [automatically_derived]
impl fenk :: CommandFactory for Cli {
    fn command < 'b > () -> fenk :: Command {
        let __fenk_app = fenk :: Command :: new ("my-tool") . subcommand_required (true) . arg_required_else_help (true) ;
        < Self as fenk :: Subcommand >:: augment_subcommands (__fenk_app)
    }
    fn command_for_update < 'b > () -> fenk :: Command {
        let __fenk_app = fenk :: Command :: new ("my-tool") ;
        < Self as fenk :: Subcommand >:: augment_subcommands_for_update (__fenk_app) . subcommand_required (false) . arg_required_else_help (false)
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
        if let Some ((__fenk_name , mut __fenk_arg_sub_matches)) = __fenk_arg_matches . remove_subcommand () {
            let __fenk_arg_matches = & mut __fenk_arg_sub_matches ;
            if __fenk_name == "add" && ! __fenk_arg_matches . contains_id ("") {
                return :: std :: result :: Result :: Ok (Self :: Add {
                    name : __fenk_arg_matches . remove_one ::< String > ("name") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "name"))) ?
                })
            }
            if __fenk_name == "nested" && ! __fenk_arg_matches . contains_id ("") {
                return :: std :: result :: Result :: Ok (Self :: Nested (< Inner as fenk :: FromArgMatches >:: from_arg_matches_mut (__fenk_arg_matches) ?))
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
                Self :: Add {
                    name ,
                }
                if "add" == __fenk_name => {
                    let (_ , mut __fenk_arg_sub_matches) = __fenk_arg_matches . remove_subcommand () . unwrap () ;
                    let __fenk_arg_matches = & mut __fenk_arg_sub_matches ;
                    {
                        if __fenk_arg_matches . contains_id ("name") {
                            * name = __fenk_arg_matches . remove_one ::< String > ("name") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "name"))) ?
                        }
                    }
                } ,
                Self :: Nested (ref mut __fenk_arg) if "nested" == __fenk_name => {
                    let (_ , mut __fenk_arg_sub_matches) = __fenk_arg_matches . remove_subcommand () . unwrap () ;
                    let __fenk_arg_matches = & mut __fenk_arg_sub_matches ;
                    fenk :: FromArgMatches :: update_from_arg_matches_mut (__fenk_arg , __fenk_arg_matches) ?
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
impl fenk :: Subcommand for Cli {
    fn augment_subcommands < 'b > (__fenk_app : fenk :: Command) -> fenk :: Command {
        ;
        let __fenk_app = __fenk_app ;
        let __fenk_app = __fenk_app . subcommand ({
            let __fenk_subcommand = fenk :: Command :: new ("add") ;
            {
                let __fenk_subcommand = __fenk_subcommand . group (fenk :: ArgGroup :: new ("Add") . multiple (true) . args ({
                    let members : [fenk :: Id ; 1usize] = [fenk :: Id :: from ("name")] ;
                    members
                })) ;
                let __fenk_subcommand = __fenk_subcommand . arg ({
                    # [allow (deprecated)]
                    let arg = fenk :: Arg :: new ("name") . value_name ("NAME") . required (true && fenk :: ArgAction :: Set . takes_values ()) . value_parser (fenk :: value_parser ! (String)) . action (fenk :: ArgAction :: Set) ;
                    let arg = arg ;
                    let arg = arg ;
                    arg
                }) ;
                __fenk_subcommand
            }
        }) ;
        let __fenk_app = __fenk_app . subcommand ({
            ;
            let __fenk_subcommand = fenk :: Command :: new ("nested") ;
            let __fenk_subcommand = __fenk_subcommand . subcommand_required (true) . arg_required_else_help (true) ;
            let __fenk_subcommand = __fenk_subcommand ;
            let __fenk_subcommand = {
                < Inner as fenk :: Subcommand >:: augment_subcommands (__fenk_subcommand)
            } ;
            __fenk_subcommand
        }) ;
        ;
        __fenk_app . about ("The tool") . long_about (None) . version ("1.0")
    }
    fn augment_subcommands_for_update < 'b > (__fenk_app : fenk :: Command) -> fenk :: Command {
        ;
        let __fenk_app = __fenk_app ;
        let __fenk_app = __fenk_app . subcommand ({
            let __fenk_subcommand = fenk :: Command :: new ("add") ;
            {
                let __fenk_subcommand = __fenk_subcommand . group (fenk :: ArgGroup :: new ("Add") . multiple (true) . args ({
                    let members : [fenk :: Id ; 1usize] = [fenk :: Id :: from ("name")] ;
                    members
                })) ;
                let __fenk_subcommand = __fenk_subcommand . arg ({
                    # [allow (deprecated)]
                    let arg = fenk :: Arg :: new ("name") . value_name ("NAME") . required (true && fenk :: ArgAction :: Set . takes_values ()) . value_parser (fenk :: value_parser ! (String)) . action (fenk :: ArgAction :: Set) ;
                    let arg = arg ;
                    let arg = arg . required (false) ;
                    arg
                }) ;
                __fenk_subcommand
            }
        }) ;
        let __fenk_app = __fenk_app . subcommand ({
            ;
            let __fenk_subcommand = fenk :: Command :: new ("nested") ;
            let __fenk_subcommand = __fenk_subcommand . subcommand_required (true) . arg_required_else_help (true) ;
            let __fenk_subcommand = __fenk_subcommand ;
            let __fenk_subcommand = {
                < Inner as fenk :: Subcommand >:: augment_subcommands_for_update (__fenk_subcommand)
            } ;
            __fenk_subcommand . subcommand_required (false) . arg_required_else_help (false)
        }) ;
        ;
        __fenk_app . about ("The tool") . long_about (None) . version ("1.0")
    }
    fn has_subcommand (__fenk_name : & str) -> bool {
        if "add" == __fenk_name {
            return true
        }
        if "nested" == __fenk_name {
            return true
        }
        false
    }
}
