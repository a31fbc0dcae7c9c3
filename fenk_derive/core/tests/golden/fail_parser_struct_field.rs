// derive: Parser
// env: CARGO_PKG_NAME=demo
struct Cli {
    #[arg(long)]
    fine: u8,
    #[command(flatten, about = "x")]
    common: Common,
    #[command(subcommand)]
    a: Vec<A>,
}
