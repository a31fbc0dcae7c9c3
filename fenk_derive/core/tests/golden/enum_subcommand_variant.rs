// derive: Subcommand
enum Cmd {
    #[command(subcommand)]
    Remote(RemoteCmd),
    /// Only names a group of its own.
    #[command(subcommand, alias = "st")]
    Stash,
}
