// derive: Args
struct Two {
    #[command(subcommand)]
    first: First,
    /// The second one
    #[command(subcommand)]
    second: Second,
}
