// derive: Subcommand
enum Cmd {
    Status,
    #[command(external_subcommand)]
    Other(Vec<String>),
    #[command(flatten)]
    More(MoreCmd),
}
