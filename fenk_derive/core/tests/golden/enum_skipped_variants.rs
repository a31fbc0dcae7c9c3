// derive: Subcommand
enum Cmd {
    #[command(skip)]
    Hidden,
    #[command(skip)]
    Payload(String, u8),
}
