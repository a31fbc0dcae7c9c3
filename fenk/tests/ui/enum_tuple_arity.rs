// Tuple variants of other than one field have no reading: reported at the derive.
use fenk::Subcommand;

#[derive(Subcommand)]
pub enum Cmd {
    Pair(u8, u8),
}
