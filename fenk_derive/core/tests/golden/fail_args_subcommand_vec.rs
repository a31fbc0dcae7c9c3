// derive: Args
struct Many {
    #[command(subcommand)]
    commands: Vec<Sub>,
}
