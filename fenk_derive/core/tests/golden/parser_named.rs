// derive: Parser
// env: CARGO_PKG_NAME=my-tool
#[command(name = "app", rename_all = "snake")]
struct Cli {
    #[arg(long)]
    dry_run: bool,
}
