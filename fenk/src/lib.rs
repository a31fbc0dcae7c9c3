//! Command-line argument parsing for Rust programs.
//!
//! Describe the command line as structs and enums and derive [`Parser`],
//! [`Args`], [`Subcommand`] or [`ValueEnum`] on them; or build a [`Command`]
//! by hand from [`Arg`]s, [`ArgGroup`]s and subcommands. Either way the
//! command parses a real command line into [`ArgMatches`], which the derived
//! [`FromArgMatches`] reads back into your types.
//!
//! ```
//! use fenk::{Arg, ArgAction, Command};
//!
//! let matches = Command::new("tool")
//!     .arg(Arg::new("count").short('c').long("count").value_parser(fenk::value_parser!(u32)))
//!     .arg(Arg::new("verbose").short('v').action(ArgAction::SetTrue))
//!     .arg(Arg::new("files").action(ArgAction::Append))
//!     .try_get_matches_from(["tool", "-v", "--count=3", "a.txt", "b.txt"])
//!     .unwrap();
//! assert_eq!(matches.get_one::<u32>("count"), Some(&3));
//! assert!(matches.get_flag("verbose"));
//! assert_eq!(matches.get_many::<String>("files").unwrap().count(), 2);
//! ```
//!
//! # How a command line is read
//!
//! - Options: `--name value`, `--name=value`, `-n value`, `-nvalue`, `-n=value`.
//!   Flags bundle (`-abc`); the last short of a bundle may take a value
//!   (`-abn5`). `--` ends the options: everything after it is positional.
//!   A lone `-` is a value.
//! - An option takes the tokens after it as values up to its `num_args`
//!   maximum (one by default), stopping at a token that looks like an option,
//!   at `--`, and, once it has its minimum, at a subcommand name. A token
//!   starting with `-` is a value only with `allow_hyphen_values(true)`, or when
//!   it is a negative number (`-5`, `-1.5`) and no argument has that digit as
//!   its short name. A value attached with `=` or to a short name is the
//!   occurrence's only value.
//! - An argument with neither `short` nor `long` (nor an alias) and an action
//!   that takes values is positional. Positionals take values in the order of
//!   their `index`, then in the order they were added; each takes up to its
//!   `num_args` maximum. An `Append` positional without `num_args` takes all
//!   remaining values. A `last(true)` positional takes only the values after
//!   `--`. A token naming a subcommand starts that subcommand, even while a
//!   positional list is being filled.
//! - Actions: `Set` keeps the last occurrence (`--name a --name b` gives `b`);
//!   `Append` keeps every occurrence, and `remove_occurrences` returns them one
//!   group each; `SetTrue`/`SetFalse` store a `bool`; `Count` stores a `u8`
//!   (saturating at 255). Giving a flag a value (`--verbose=x`) is an error.
//! - `value_delimiter(',')` splits every value, from the command line, the
//!   environment or a default.
//! - The value parser decides the stored type; an argument without one stores
//!   `String`. Reading a value back as another type (`remove_one::<u8>` on a
//!   `String` argument) panics, naming the id and both types: it is a mistake
//!   in the program, not in the command line. Nothing panics on user input.
//!
//! # Where values come from
//!
//! An argument not given on the command line is read from its `env` variable
//! at parse time, then from its `default_value(s)`. For flags the variable
//! holds a switch: `1`, `true`, `yes`, `on` (any case) count as giving the
//! flag once, `0`, `false`, `no`, `off` and the empty text as not giving it,
//! anything else is an error. For other arguments an empty variable counts as
//! unset. A flag neither given nor set by its variable holds its off value as
//! a default (`SetTrue`: `false`, `SetFalse`: `true`, `Count`: `0`), so reading
//! it back always finds a value. [`ArgMatches::value_source`] tells the three
//! sources apart.
//!
//! [`ArgMatches::contains_id`] is true for an argument with a value from any
//! source, and for a group when one of its members was given on the command
//! line or by its variable (a default never makes a group present). This is
//! what tells an `Option` of a flattened struct whether it was given.
//!
//! # Checks
//!
//! After the values are in, each command on the subcommand path is checked,
//! the outermost first: conflicts (`conflicts_with`, and groups without
//! `multiple(true)`), between arguments given on the command line only; then
//! required arguments (satisfied by any source), `requires` (triggered and
//! satisfied by the command line or a variable) and required groups (a member
//! from the command line or a variable); then a required subcommand. All
//! missing arguments of a command are listed in one error.
//!
//! # Subcommands, global arguments, external subcommands
//!
//! A subcommand is found by its name or an alias; everything after it
//! belongs to it. A `global(true)` argument is recognised by every subcommand
//! below its command, and its values appear in the matches of every command
//! on the path from its own down; when it is given at several levels, the
//! deepest wins. With `external_subcommand_value_parser` set, a token that
//! names no subcommand (and that no positional takes) becomes a subcommand of
//! that name whose matches hold every following token, unparsed as options,
//! under the id `""`; `contains_id("")` is false in the matches of ordinary
//! subcommands. An unknown subcommand otherwise is an error of kind
//! `InvalidSubcommand`.
//!
//! # Help and version
//!
//! `-h` shows the short help, `--help` the long one (long about and long help
//! texts where given); `help <subcommand>...` shows a subcommand's long help
//! when the command has subcommands. `-V`/`--version` print
//! `<name> <version>` when the command has a version, or inherits one through
//! `propagate_version(true)`. An argument that takes `h`, `help`, `V` or
//! `version` as its own name replaces that form of the automatic flag. With
//! `arg_required_else_help(true)`, a command given no tokens at all answers
//! with its help as an error of kind
//! `DisplayHelpOnMissingArgumentOrSubcommand`. The usage line names the
//! command by its `bin_name`, else by its name (not by the program path).
//!
//! These requests come back from the `try_*` functions as [`Error`]s of kind
//! `DisplayHelp` or `DisplayVersion` (exit code 0, printed to standard
//! output); every other error has exit code 2 and goes to standard error.
//! `Parser::parse` and `Command::get_matches` print and exit.
//!
//! # Updating
//!
//! `Parser::update_from` parses with `command_for_update()` (nothing
//! required) and updates the fields whose ids the matches hold. Defaults and
//! flag off values count as held, so they are applied again.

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

/// The derives share their names with the traits they implement.
#[cfg(feature = "derive")]
pub use fenk_derive::{Args, Parser, Subcommand, ValueEnum};

/// What only generated code and `value_parser!` name.
#[doc(hidden)]
pub mod __private {
    pub use crate::builder::value_parser_macro::{probe, EnumProbe, FromStrProbe, Probe};
}
