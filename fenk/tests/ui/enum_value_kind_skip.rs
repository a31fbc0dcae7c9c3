// `skip` on a value enum itself; reported before the variant that is not a unit variant.
use fenk::ValueEnum;

#[derive(ValueEnum, Clone)]
#[value(skip)]
pub enum Level {
    Custom(String),
}
