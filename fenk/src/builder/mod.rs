//! The builders generated code names: `Command`, `Arg`, `ArgGroup`,
//! `PossibleValue`, `ArgAction`, and the value parsers.

mod action;
mod arg;
mod arg_group;
mod command;
mod possible_value;
mod range;
mod text;
mod value_parser;
pub(crate) mod value_parser_macro;

pub use action::ArgAction;
pub use arg::Arg;
pub use arg_group::ArgGroup;
pub use command::Command;
pub use possible_value::PossibleValue;
pub use range::ValueRange;
pub use text::{IntoOptionalStr, IntoOsStr, IntoStr, Str};
pub use value_parser::{
    BoolValueParser, Bounded, EnumValueParser, FromStrValueParser, IntValueParser, IntoValueParser,
    OsStringValueParser, PathBufValueParser, PossibleValuesParser, StringValueParser,
    TypedValueParser, ValueParser,
};

pub(crate) use value_parser::{AnyValue, AnyValueId};
