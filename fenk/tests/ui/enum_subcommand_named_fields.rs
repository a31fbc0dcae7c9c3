// A `subcommand` variant must be a tuple of one field: the error covers the whole variant.
use fenk::Subcommand;

#[derive(Subcommand)]
pub enum Cmd {
    /// Remote operations.
    #[command(subcommand)]
    Remote { name: String },
}
