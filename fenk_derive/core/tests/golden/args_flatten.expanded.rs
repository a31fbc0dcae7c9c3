// Expansion of args_flatten.rs; FENK_BLESS=1 rewrites this file.
# [allow (dead_code , unreachable_code , unused_variables , unused_braces , unused_qualifications ,)]
# [allow (clippy :: style , clippy :: complexity , clippy :: pedantic , clippy :: restriction , clippy :: perf , clippy :: deprecated , clippy :: nursery , clippy :: cargo , clippy :: suspicious_else_formatting , clippy :: almost_swapped , clippy :: redundant_locals ,)]
# [automatically_derived]
impl fenk :: FromArgMatches for Outer {
    fn from_arg_matches (__fenk_arg_matches : & fenk :: ArgMatches) -> :: std :: result :: Result < Self , fenk :: Error > {
        Self :: from_arg_matches_mut (& mut __fenk_arg_matches . clone ())
    }
    fn from_arg_matches_mut (__fenk_arg_matches : & mut fenk :: ArgMatches) -> :: std :: result :: Result < Self , fenk :: Error > {
        #! [allow (deprecated)]
        let v = Outer {
            name : __fenk_arg_matches . remove_one ::< String > ("name") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "name"))) ? ,
            common : < Common as fenk :: FromArgMatches >:: from_arg_matches_mut (__fenk_arg_matches) ? ,
            network : {
                let group_id = < Network as fenk :: Args >:: group_id () . expect ("asserted during `Arg` creation") ;
                if __fenk_arg_matches . contains_id (group_id . as_str ()) {
                    Some (< Network as fenk :: FromArgMatches >:: from_arg_matches_mut (__fenk_arg_matches) ?)
                } else {
                    None
                }
            }
        } ;
        :: std :: result :: Result :: Ok (v)
    }
    fn update_from_arg_matches (& mut self , __fenk_arg_matches : & fenk :: ArgMatches) -> :: std :: result :: Result < () , fenk :: Error > {
        self . update_from_arg_matches_mut (& mut __fenk_arg_matches . clone ())
    }
    fn update_from_arg_matches_mut (& mut self , __fenk_arg_matches : & mut fenk :: ArgMatches) -> :: std :: result :: Result < () , fenk :: Error > {
        #! [allow (deprecated)]
        if __fenk_arg_matches . contains_id ("name") {
            # [allow (non_snake_case)]
            let name = & mut self . name ;
            * name = __fenk_arg_matches . remove_one ::< String > ("name") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "name"))) ?
        }
        {
            # [allow (non_snake_case)]
            let common = & mut self . common ;
            < Common as fenk :: FromArgMatches >:: update_from_arg_matches_mut (common , __fenk_arg_matches) ?;
        }
        {
            # [allow (non_snake_case)]
            let network = & mut self . network ;
            if let Some (network) = network . as_mut () {
                < Network as fenk :: FromArgMatches >:: update_from_arg_matches_mut (network , __fenk_arg_matches) ?;
            } else if __fenk_arg_matches . contains_id (< Network as fenk :: Args >:: group_id () . expect ("asserted during `Arg` creation") . as_str ()) {
                * network = Some (< Network as fenk :: FromArgMatches >:: from_arg_matches_mut (__fenk_arg_matches) ?) ;
            }
        }
        :: std :: result :: Result :: Ok (())
    }
}
# [allow (dead_code , unreachable_code , unused_variables , unused_braces , unused_qualifications ,)]
# [allow (clippy :: style , clippy :: complexity , clippy :: pedantic , clippy :: restriction , clippy :: perf , clippy :: deprecated , clippy :: nursery , clippy :: cargo , clippy :: suspicious_else_formatting , clippy :: almost_swapped , clippy :: redundant_locals ,)]
# [automatically_derived]
impl fenk :: Args for Outer {
    fn group_id () -> Option < fenk :: Id > {
        Some (fenk :: Id :: from ("Outer"))
    }
    fn augment_args < 'b > (__fenk_app : fenk :: Command) -> fenk :: Command {
        {
            let __fenk_app = __fenk_app . group (fenk :: ArgGroup :: new ("Outer") . multiple (true) . args ({
                let members : [fenk :: Id ; 0] = [] ;
                members
            })) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("name") . value_name ("NAME") . required (true && fenk :: ArgAction :: Set . takes_values ()) . value_parser (fenk :: value_parser ! (String)) . action (fenk :: ArgAction :: Set) ;
                let arg = arg . long ("name") ;
                let arg = arg ;
                arg
            }) ;
            let __fenk_app = __fenk_app ;
            let __fenk_app = < Common as fenk :: Args >:: augment_args (__fenk_app) ;
            < Network as fenk :: Args >:: group_id () . expect ("cannot `#[flatten]` an `Option<Args>` with `#[group(skip)]`") ;
            let __fenk_app = __fenk_app . next_help_heading ("Network") . next_display_order (3) ;
            let __fenk_app = < Network as fenk :: Args >:: augment_args (__fenk_app) ;
            __fenk_app
        }
    }
    fn augment_args_for_update < 'b > (__fenk_app : fenk :: Command) -> fenk :: Command {
        {
            let __fenk_app = __fenk_app . group (fenk :: ArgGroup :: new ("Outer") . multiple (true) . args ({
                let members : [fenk :: Id ; 0] = [] ;
                members
            })) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("name") . value_name ("NAME") . required (true && fenk :: ArgAction :: Set . takes_values ()) . value_parser (fenk :: value_parser ! (String)) . action (fenk :: ArgAction :: Set) ;
                let arg = arg . long ("name") ;
                let arg = arg . required (false) ;
                arg
            }) ;
            let __fenk_app = __fenk_app ;
            let __fenk_app = < Common as fenk :: Args >:: augment_args_for_update (__fenk_app) ;
            < Network as fenk :: Args >:: group_id () . expect ("cannot `#[flatten]` an `Option<Args>` with `#[group(skip)]`") ;
            let __fenk_app = __fenk_app . next_help_heading ("Network") . next_display_order (3) ;
            let __fenk_app = < Network as fenk :: Args >:: augment_args_for_update (__fenk_app) ;
            __fenk_app
        }
    }
}
