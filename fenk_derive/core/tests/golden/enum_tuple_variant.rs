// derive: Subcommand
enum Cmd {
    Add(AddArgs),
    #[command(about = "Fetch", next_help_heading = "Net")]
    Fetch(Box<FetchArgs>),
}
