#[derive(Subcommand)]
#[command(rename_all = "snake_case")]
enum Commands {
    /// Adds files.
    #[command(alias = "a")]
    Add { #[arg(required = true)] paths: Vec<std::path::PathBuf> },
    #[command(flatten)]
    More(More),
    #[command(external_subcommand)]
    External(Vec<String>),
    Remove(RemoveArgs),
    #[command(skip)]
    Hidden,
}
