// The external-subcommand variant must be a tuple of one field.
use fenk::Subcommand;

#[derive(Subcommand)]
pub enum Cmd {
    #[command(external_subcommand)]
    Other,
}
