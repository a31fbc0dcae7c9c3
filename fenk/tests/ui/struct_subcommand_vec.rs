// A subcommand field must be the subcommand type or an `Option` of it.
#[derive(fenk::Parser)]
pub struct Cli {
    #[command(subcommand)]
    pub commands: Vec<Action>,
}

#[derive(fenk::Subcommand)]
pub enum Action {
    Go,
}
