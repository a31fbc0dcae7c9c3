// derive: Subcommand
enum Cmd {
    Pair(u8, u8),
    #[command(external_subcommand)]
    Other(Vec<i32>),
}
