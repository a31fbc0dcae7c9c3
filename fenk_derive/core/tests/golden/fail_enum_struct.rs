// derive: Subcommand
#[command(bogus)]
struct Cli {
    name: String,
}
