// derive: Args
struct WithCommand {
    #[arg(long)]
    verbose: bool,
    #[command(subcommand)]
    command: Sub,
}
