//! The traits the derives implement, one module each.

pub(crate) mod args;
pub(crate) mod command_factory;
pub(crate) mod from_arg_matches;
pub(crate) mod parser;
pub(crate) mod subcommand;
pub(crate) mod value_enum;
