// A kind key on the enum itself: the kind check names the new kind, at the key.
use fenk::Subcommand;

#[derive(Subcommand)]
#[command(flatten)]
pub enum Cmd {
    A,
}
