// A flattened variant must be a tuple of one field.
use fenk::Subcommand;

#[derive(Subcommand)]
pub enum Cmd {
    #[command(flatten)]
    Other { inner: u8 },
}
