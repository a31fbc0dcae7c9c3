// A struct whose own kind is changed: the error at the key, and the placeholders keep the
// uses below quiet, so only the real error shows.
use fenk::{CommandFactory, Parser};

#[derive(Parser)]
#[command(skip)]
pub struct Cli {
    #[arg(long)]
    pub name: String,
}

pub fn parse() -> Cli {
    Cli::parse()
}

pub fn command() -> fenk::Command {
    Cli::command()
}

pub fn update(cli: &mut Cli) {
    cli.update_from(["x"]);
}
