// derive: Subcommand
enum Cmd {
    /// Start afresh.
    Init,
    #[command(name = "ls", alias = "list", next_display_order = 2, next_help_heading = "H")]
    ListAll,
    r#Type,
}
