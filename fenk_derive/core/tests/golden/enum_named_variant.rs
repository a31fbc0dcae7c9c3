// derive: Subcommand
#[command(rename_all = "snake", next_display_order = 1)]
enum Cmd {
    /// Record changes.
    ///
    /// At length.
    Commit {
        #[arg(short, long)]
        message: Option<String>,
        #[arg(long)]
        amend: bool,
        path: String,
    },
    #[command(rename_all = "SCREAMING_SNAKE")]
    Empty {},
}
