// Expansion of fail_args_kind_skip.rs; FENK_BLESS=1 rewrites this file.
# [automatically_derived]
impl fenk :: Args for Skipped {
    fn augment_args (_cmd : fenk :: Command) -> fenk :: Command {
        unimplemented ! ()
    }
    fn augment_args_for_update (_cmd : fenk :: Command) -> fenk :: Command {
        unimplemented ! ()
    }
}
# [automatically_derived]
impl fenk :: FromArgMatches for Skipped {
    fn from_arg_matches (_m : & fenk :: ArgMatches) -> :: std :: result :: Result < Self , fenk :: Error > {
        unimplemented ! ()
    }
    fn update_from_arg_matches (& mut self , matches : & fenk :: ArgMatches) -> :: std :: result :: Result < () , fenk :: Error > {
        unimplemented ! ()
    }
}
:: core :: compile_error ! {
    "`skip` cannot be used with `command`"
}
// errors:
// 2:11: `skip` cannot be used with `command`
