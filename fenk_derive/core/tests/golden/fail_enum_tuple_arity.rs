// derive: Subcommand
enum Cmd {
    Pair(u8, u8),
}
