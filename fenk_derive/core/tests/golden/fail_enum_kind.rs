// derive: Subcommand
#[command(flatten)]
enum Cmd {
    A,
}
