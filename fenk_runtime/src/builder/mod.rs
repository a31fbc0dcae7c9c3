//! The builders generated code names: `Command`, `Arg`, `ArgGroup`,
//! `PossibleValue`, `ArgAction`, and the value parsers.

mod action;
mod arg;
mod arg_group;
mod command;
mod debug_check;
mod possible_value;
mod range;
mod text;
mod value_parser;
pub(crate) mod value_parser_macro;

pub use action::ArgAction;
pub use arg::{Arg, ArgPredicate};
pub use arg_group::ArgGroup;
pub use command::Command;
pub use possible_value::PossibleValue;
pub use range::ValueRange;
pub use text::{IntoOptionalStr, IntoOsStr, IntoStr, Str};
pub use value_parser::{
    BoolValueParser, BoolishValueParser, Bounded, EnumValueParser, FalseyValueParser,
    FromStrValueParser, IntValueParser, IntoValueParser, MapValueParser, NonEmptyStringValueParser,
    OsStringValueParser, PathBufValueParser, PossibleValuesParser, StringValueParser,
    TryMapValueParser, TypedValueParser, ValueParser,
};

pub(crate) use value_parser::{AnyValue, AnyValueId};
