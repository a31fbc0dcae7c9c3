// derive: Args
struct MaybeCommand {
    #[command(subcommand)]
    command: Option<Sub>,
}
