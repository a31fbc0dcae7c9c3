// derive: Subcommand
enum Cmd {
    #[command(external_subcommand)]
    Program(Vec<OsString>),
}
