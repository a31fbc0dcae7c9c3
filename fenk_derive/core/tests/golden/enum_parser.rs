// derive: Parser
// env: CARGO_PKG_NAME=my-tool
/// The tool.
#[command(version = "1.0")]
enum Cli {
    Add { name: String },
    #[command(subcommand)]
    Nested(Inner),
}
