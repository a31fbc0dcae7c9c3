// derive: Subcommand
enum Cmd {
    #[command(flatten)]
    Other(OtherCmd),
    Add,
    /// Ignored: flattened variants carry no doc calls.
    #[command(flatten, next_help_heading = "Base", next_display_order = 5)]
    Base(BaseCmd),
    Init(InitArgs),
}
