// `Args` on an enum: the shape error, and the placeholders keep the uses below quiet.
use fenk::Args;

#[derive(Args)]
pub enum E {
    A,
}

pub fn augment(cmd: fenk::Command) -> fenk::Command {
    <E as fenk::Args>::augment_args(cmd)
}

pub fn read(matches: &fenk::ArgMatches) -> Result<E, fenk::Error> {
    <E as fenk::FromArgMatches>::from_arg_matches(matches)
}
