// `Subcommand` on a struct: the shape error, and the placeholders keep the uses below quiet.
use fenk::Subcommand;

#[derive(Subcommand)]
pub struct S {
    pub a: u8,
}

pub fn augment(cmd: fenk::Command) -> fenk::Command {
    <S as fenk::Subcommand>::augment_subcommands(cmd)
}

pub fn has(name: &str) -> bool {
    <S as fenk::Subcommand>::has_subcommand(name)
}

pub fn read(matches: &fenk::ArgMatches) -> Result<S, fenk::Error> {
    <S as fenk::FromArgMatches>::from_arg_matches(matches)
}
