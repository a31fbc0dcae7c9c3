// Expansion of fail_parser_struct_field.rs; FENK_BLESS=1 rewrites this file.
# [automatically_derived]
impl fenk :: Parser for Cli {}
# [automatically_derived]
impl fenk :: CommandFactory for Cli {
    fn command < 'b > () -> fenk :: Command {
        unimplemented ! ()
    }
    fn command_for_update < 'b > () -> fenk :: Command {
        unimplemented ! ()
    }
}
# [automatically_derived]
impl fenk :: Args for Cli {
    fn augment_args (_cmd : fenk :: Command) -> fenk :: Command {
        unimplemented ! ()
    }
    fn augment_args_for_update (_cmd : fenk :: Command) -> fenk :: Command {
        unimplemented ! ()
    }
}
# [automatically_derived]
impl fenk :: FromArgMatches for Cli {
    fn from_arg_matches (_m : & fenk :: ArgMatches) -> :: std :: result :: Result < Self , fenk :: Error > {
        unimplemented ! ()
    }
    fn update_from_arg_matches (& mut self , matches : & fenk :: ArgMatches) -> :: std :: result :: Result < () , fenk :: Error > {
        unimplemented ! ()
    }
}
:: core :: compile_error ! {
    "methods are not allowed for flattened entry"
}
// errors:
// 6:15: methods are not allowed for flattened entry
