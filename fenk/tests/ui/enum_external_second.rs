// Only one catch-all variant: the second one is reported at its key.
use fenk::Subcommand;

#[derive(Subcommand)]
pub enum Cmd {
    #[command(external_subcommand)]
    First(Vec<String>),
    #[command(external_subcommand)]
    Second(Vec<String>),
}
