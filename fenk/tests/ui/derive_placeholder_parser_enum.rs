// A failing `Parser` enum still gets every trait it derives, so the code using it below
// adds no error of its own: only the variant's error shows.
use fenk::{CommandFactory, Parser};

#[derive(Parser)]
pub enum Cli {
    #[command(no_such_key)]
    Run,
}

pub fn parse() -> Cli {
    Cli::parse()
}

pub fn command() -> fenk::Command {
    Cli::command()
}

pub fn augment(cmd: fenk::Command) -> fenk::Command {
    <Cli as fenk::Subcommand>::augment_subcommands(cmd)
}
