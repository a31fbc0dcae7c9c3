// derive: Subcommand
enum Cmd {
    #[command(subcommand)]
    Remote { name: String },
}
