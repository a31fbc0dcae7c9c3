// Expansion of fail_args_subcommand_vec.rs; FENK_BLESS=1 rewrites this file.
# [automatically_derived]
impl fenk :: Args for Many {
    fn augment_args (_cmd : fenk :: Command) -> fenk :: Command {
        unimplemented ! ()
    }
    fn augment_args_for_update (_cmd : fenk :: Command) -> fenk :: Command {
        unimplemented ! ()
    }
}
# [automatically_derived]
impl fenk :: FromArgMatches for Many {
    fn from_arg_matches (_m : & fenk :: ArgMatches) -> :: std :: result :: Result < Self , fenk :: Error > {
        unimplemented ! ()
    }
    fn update_from_arg_matches (& mut self , matches : & fenk :: ArgMatches) -> :: std :: result :: Result < () , fenk :: Error > {
        unimplemented ! ()
    }
}
:: core :: compile_error ! {
    "Vec<T> types are not supported for subcommand"
}
// errors:
// 4:15: Vec<T> types are not supported for subcommand
