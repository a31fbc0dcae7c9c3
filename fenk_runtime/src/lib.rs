//! The runtime of `fenk`: the builders, the argv parser, help and usage,
//! errors, matches, ids, the traits the derives implement and
//! `value_parser!`.
//!
//! Programs and generated code name all of it through `fenk`, which
//! re-exports this crate whole beside the derives; the behaviour is described
//! there. Keeping the runtime a crate of its own, depending on nothing, lets
//! it build alongside the derive crate instead of after it.

pub mod builder;
pub mod error;
mod help;
mod id;
mod macros;
mod matches;
mod parse;
mod traits;

pub use builder::{Arg, ArgAction, ArgGroup, Command, ValueParser};
pub use error::Error;
pub use id::Id;
pub use matches::{ArgMatches, OccurrenceValues, Occurrences, ValueSource, Values, ValuesRef};
pub use traits::args::Args;
pub use traits::command_factory::CommandFactory;
pub use traits::from_arg_matches::FromArgMatches;
pub use traits::parser::Parser;
pub use traits::subcommand::Subcommand;
pub use traits::value_enum::ValueEnum;

/// What only generated code and `value_parser!` name.
#[doc(hidden)]
pub mod __private {
    pub use crate::builder::value_parser_macro::{probe, EnumProbe, FromStrProbe, Probe};
}
