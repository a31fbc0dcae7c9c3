// Expansion of args_subcommand_option.rs; FENK_BLESS=1 rewrites this file.
# [allow (dead_code , unreachable_code , unused_variables , unused_braces , unused_qualifications ,)]
# [allow (clippy :: style , clippy :: complexity , clippy :: pedantic , clippy :: restriction , clippy :: perf , clippy :: deprecated , clippy :: nursery , clippy :: cargo , clippy :: suspicious_else_formatting , clippy :: almost_swapped , clippy :: redundant_locals ,)]
# [automatically_derived]
impl fenk :: FromArgMatches for MaybeCommand {
    fn from_arg_matches (__fenk_arg_matches : & fenk :: ArgMatches) -> :: std :: result :: Result < Self , fenk :: Error > {
        Self :: from_arg_matches_mut (& mut __fenk_arg_matches . clone ())
    }
    fn from_arg_matches_mut (__fenk_arg_matches : & mut fenk :: ArgMatches) -> :: std :: result :: Result < Self , fenk :: Error > {
        #! [allow (deprecated)]
        let v = MaybeCommand {
            command : {
                if __fenk_arg_matches . subcommand_name () . map (< Sub as fenk :: Subcommand >:: has_subcommand) . unwrap_or (false) {
                    Some (< Sub as fenk :: FromArgMatches >:: from_arg_matches_mut (__fenk_arg_matches) ?)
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
        {
            # [allow (non_snake_case)]
            let command = & mut self . command ;
            if let Some (command) = command . as_mut () {
                < Sub as fenk :: FromArgMatches >:: update_from_arg_matches_mut (command , __fenk_arg_matches) ?;
            } else if __fenk_arg_matches . subcommand_name () . map (< Sub as fenk :: Subcommand >:: has_subcommand) . unwrap_or (false) {
                * command = Some (< Sub as fenk :: FromArgMatches >:: from_arg_matches_mut (__fenk_arg_matches) ?) ;
            }
        }
        :: std :: result :: Result :: Ok (())
    }
}
# [allow (dead_code , unreachable_code , unused_variables , unused_braces , unused_qualifications ,)]
# [allow (clippy :: style , clippy :: complexity , clippy :: pedantic , clippy :: restriction , clippy :: perf , clippy :: deprecated , clippy :: nursery , clippy :: cargo , clippy :: suspicious_else_formatting , clippy :: almost_swapped , clippy :: redundant_locals ,)]
# [automatically_derived]
impl fenk :: Args for MaybeCommand {
    fn group_id () -> Option < fenk :: Id > {
        Some (fenk :: Id :: from ("MaybeCommand"))
    }
    fn augment_args < 'b > (__fenk_app : fenk :: Command) -> fenk :: Command {
        {
            let __fenk_app = __fenk_app . group (fenk :: ArgGroup :: new ("MaybeCommand") . multiple (true) . args ({
                let members : [fenk :: Id ; 0usize] = [] ;
                members
            })) ;
            let __fenk_app = < Sub as fenk :: Subcommand >:: augment_subcommands (__fenk_app) ;
            let __fenk_app = __fenk_app ;
            __fenk_app
        }
    }
    fn augment_args_for_update < 'b > (__fenk_app : fenk :: Command) -> fenk :: Command {
        {
            let __fenk_app = __fenk_app . group (fenk :: ArgGroup :: new ("MaybeCommand") . multiple (true) . args ({
                let members : [fenk :: Id ; 0usize] = [] ;
                members
            })) ;
            let __fenk_app = < Sub as fenk :: Subcommand >:: augment_subcommands (__fenk_app) ;
            let __fenk_app = __fenk_app . subcommand_required (false) . arg_required_else_help (false) ;
            __fenk_app
        }
    }
}
