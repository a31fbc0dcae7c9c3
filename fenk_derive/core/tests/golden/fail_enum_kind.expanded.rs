// Expansion of fail_enum_kind.rs; FENK_BLESS=1 rewrites this file.
# [automatically_derived]
impl fenk :: Subcommand for Cmd {
    fn augment_subcommands (_cmd : fenk :: Command) -> fenk :: Command {
        unimplemented ! ()
    }
    fn augment_subcommands_for_update (_cmd : fenk :: Command) -> fenk :: Command {
        unimplemented ! ()
    }
    fn has_subcommand (name : & str) -> bool {
        unimplemented ! ()
    }
}
# [automatically_derived]
impl fenk :: FromArgMatches for Cmd {
    fn from_arg_matches (_m : & fenk :: ArgMatches) -> :: std :: result :: Result < Self , fenk :: Error > {
        unimplemented ! ()
    }
    fn update_from_arg_matches (& mut self , matches : & fenk :: ArgMatches) -> :: std :: result :: Result < () , fenk :: Error > {
        unimplemented ! ()
    }
}
:: core :: compile_error ! {
    "`flatten` cannot be used with `command`"
}
// errors:
// 2:11: `flatten` cannot be used with `command`
