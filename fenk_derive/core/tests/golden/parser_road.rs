// derive: Parser
// env: CARGO_PKG_NAME=demo
struct Cli {
    #[arg(short, long)]
    name: String,
}
