// `ValueEnum` on a struct: the shape error, and the placeholder keeps the uses below quiet.
use fenk::ValueEnum;

#[derive(ValueEnum)]
pub struct S;

pub fn variants() -> &'static [S] {
    <S as fenk::ValueEnum>::value_variants()
}

pub fn value(s: &S) -> Option<fenk::builder::PossibleValue> {
    s.to_possible_value()
}
