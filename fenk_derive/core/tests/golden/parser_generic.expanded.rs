// Expansion of parser_generic.rs; FENK_BLESS=1 rewrites this file.
# [automatically_derived]
# [allow (unused_qualifications , clippy :: redundant_locals ,)]
impl < T > fenk :: Parser for Cli < T > where T : Clone + Send + Sync + 'static ,
{}
# [allow (dead_code , unreachable_code , unused_variables , unused_braces , unused_qualifications ,)]
# [allow (clippy :: style , clippy :: complexity , clippy :: pedantic , clippy :: restriction , clippy :: perf , clippy :: deprecated , clippy :: nursery , clippy :: cargo , clippy :: suspicious_else_formatting , clippy :: almost_swapped , clippy :: redundant_locals ,)]
# [automatically_derived]
impl < T > fenk :: CommandFactory for Cli < T > where T : Clone + Send + Sync + 'static ,
{
    fn command < 'b > () -> fenk :: Command {
        let __fenk_app = fenk :: Command :: new ("demo") ;
        < Self as fenk :: Args >:: augment_args (__fenk_app)
    }
    fn command_for_update < 'b > () -> fenk :: Command {
        let __fenk_app = fenk :: Command :: new ("demo") ;
        < Self as fenk :: Args >:: augment_args_for_update (__fenk_app)
    }
}
# [allow (dead_code , unreachable_code , unused_variables , unused_braces , unused_qualifications ,)]
# [allow (clippy :: style , clippy :: complexity , clippy :: pedantic , clippy :: restriction , clippy :: perf , clippy :: deprecated , clippy :: nursery , clippy :: cargo , clippy :: suspicious_else_formatting , clippy :: almost_swapped , clippy :: redundant_locals ,)]
# [automatically_derived]
impl < T > fenk :: FromArgMatches for Cli < T > where T : Clone + Send + Sync + 'static ,
{
    fn from_arg_matches (__fenk_arg_matches : & fenk :: ArgMatches) -> :: std :: result :: Result < Self , fenk :: Error > {
        Self :: from_arg_matches_mut (& mut __fenk_arg_matches . clone ())
    }
    fn from_arg_matches_mut (__fenk_arg_matches : & mut fenk :: ArgMatches) -> :: std :: result :: Result < Self , fenk :: Error > {
        #! [allow (deprecated)]
        let v = Cli {
            value : __fenk_arg_matches . remove_one ::< T > ("value") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "value"))) ?
        } ;
        :: std :: result :: Result :: Ok (v)
    }
    fn update_from_arg_matches (& mut self , __fenk_arg_matches : & fenk :: ArgMatches) -> :: std :: result :: Result < () , fenk :: Error > {
        self . update_from_arg_matches_mut (& mut __fenk_arg_matches . clone ())
    }
    fn update_from_arg_matches_mut (& mut self , __fenk_arg_matches : & mut fenk :: ArgMatches) -> :: std :: result :: Result < () , fenk :: Error > {
        #! [allow (deprecated)]
        if __fenk_arg_matches . contains_id ("value") {
            # [allow (non_snake_case)]
            let value = & mut self . value ;
            * value = __fenk_arg_matches . remove_one ::< T > ("value") . ok_or_else (|| fenk :: Error :: raw (fenk :: error :: ErrorKind :: MissingRequiredArgument , concat ! ("the following required argument was not provided: " , "value"))) ?
        }
        :: std :: result :: Result :: Ok (())
    }
}
# [allow (dead_code , unreachable_code , unused_variables , unused_braces , unused_qualifications ,)]
# [allow (clippy :: style , clippy :: complexity , clippy :: pedantic , clippy :: restriction , clippy :: perf , clippy :: deprecated , clippy :: nursery , clippy :: cargo , clippy :: suspicious_else_formatting , clippy :: almost_swapped , clippy :: redundant_locals ,)]
# [automatically_derived]
impl < T > fenk :: Args for Cli < T > where T : Clone + Send + Sync + 'static ,
{
    fn group_id () -> Option < fenk :: Id > {
        Some (fenk :: Id :: from ("Cli"))
    }
    fn augment_args < 'b > (__fenk_app : fenk :: Command) -> fenk :: Command {
        {
            let __fenk_app = __fenk_app . group (fenk :: ArgGroup :: new ("Cli") . multiple (true) . args ({
                let members : [fenk :: Id ; 1usize] = [fenk :: Id :: from ("value")] ;
                members
            })) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("value") . value_name ("VALUE") . required (true && fenk :: ArgAction :: Set . takes_values ()) . value_parser (fenk :: value_parser ! (T)) . action (fenk :: ArgAction :: Set) ;
                let arg = arg . long ("value") ;
                let arg = arg ;
                arg
            }) ;
            __fenk_app
        }
    }
    fn augment_args_for_update < 'b > (__fenk_app : fenk :: Command) -> fenk :: Command {
        {
            let __fenk_app = __fenk_app . group (fenk :: ArgGroup :: new ("Cli") . multiple (true) . args ({
                let members : [fenk :: Id ; 1usize] = [fenk :: Id :: from ("value")] ;
                members
            })) ;
            let __fenk_app = __fenk_app . arg ({
                # [allow (deprecated)]
                let arg = fenk :: Arg :: new ("value") . value_name ("VALUE") . required (true && fenk :: ArgAction :: Set . takes_values ()) . value_parser (fenk :: value_parser ! (T)) . action (fenk :: ArgAction :: Set) ;
                let arg = arg . long ("value") ;
                let arg = arg . required (false) ;
                arg
            }) ;
            __fenk_app
        }
    }
}
