// Errors of a struct-like variant's fields pass through unchanged.
use fenk::Subcommand;

#[derive(Subcommand)]
pub enum Sub {
    X,
}

#[derive(Subcommand)]
pub enum Cmd {
    Run {
        #[command(subcommand)]
        cmds: Vec<Sub>,
    },
}
