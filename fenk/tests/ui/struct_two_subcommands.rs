// Only one subcommand field per struct: the error covers the second field, from its
// attribute to its type.
#[derive(fenk::Parser)]
pub struct Cli {
    #[command(subcommand)]
    pub first: Action,
    #[arg(long)]
    pub verbose: bool,
    /// The second one
    #[command(subcommand)]
    pub second: Option<Action>,
}

#[derive(fenk::Subcommand)]
pub enum Action {
    Go,
}
