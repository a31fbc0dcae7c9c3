//! Command-line argument parsing for Rust programs.
//!
//! Describe the command line as structs and enums and derive [`Parser`],
//! [`Args`], [`Subcommand`] or [`ValueEnum`] on them; or build a [`Command`]
//! by hand from [`Arg`]s, [`ArgGroup`]s and subcommands. Either way the
//! command parses a real command line into [`ArgMatches`], which the derived
//! [`FromArgMatches`] reads back into your types. The
//! [attribute reference](_derive) lists every attribute the derives read.
//!
//! ```
//! use fenk::Parser;
//!
//! /// Prints the first lines of files.
//! #[derive(Parser, Debug)]
//! #[command(name = "tool")]
//! struct Cli {
//!     /// How many lines to print
//!     #[arg(short = 'n', long, default_value_t = 10)]
//!     lines: u32,
//!     /// Print the file names too
//!     #[arg(short, long)]
//!     verbose: bool,
//!     /// The files to read
//!     files: Vec<String>,
//! }
//!
//! let cli = Cli::try_parse_from(["tool", "-v", "--lines=3", "a.txt", "b.txt"]).unwrap();
//! assert_eq!(cli.lines, 3);
//! assert!(cli.verbose);
//! assert_eq!(cli.files, ["a.txt", "b.txt"]);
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
//!   it is a negative number (`-5`, `-1.5`) and either no argument has that
//!   digit as its short name or the argument taking it has
//!   `allow_negative_numbers(true)`. A value attached with `=` or to a short
//!   name is the occurrence's only value. With `require_equals(true)` an
//!   option's value must be attached (`--name=value`, `-n=value` or `-nvalue`);
//!   `--name value` is an error of kind `NoEquals` unless the option may take
//!   no value at all. `value_names(["X", "Y"])` without `num_args` makes each
//!   occurrence take exactly two values.
//! - An argument with neither `short` nor `long` (nor an alias) and an action
//!   that takes values is positional. Positionals take values in the order of
//!   their `index`, then in the order they were added; each takes up to its
//!   `num_args` maximum. An `Append` positional without `num_args` takes all
//!   remaining values. A `last(true)` positional takes only the values after
//!   `--`. A token naming a subcommand starts that subcommand, even while a
//!   positional list is being filled. Once a `trailing_var_arg(true)`
//!   positional has its first value, every later token is its value,
//!   options and `--` included (what follows is the command line of another
//!   program). With `allow_missing_positional(true)` on the command, an
//!   optional positional before a required one is skipped when the values
//!   left are only enough for the required ones.
//! - With `infer_subcommands(true)`, a prefix that starts the name or alias
//!   of exactly one subcommand starts it; an exact name always wins, and a
//!   prefix shared by several is an unknown subcommand.
//! - Actions: `Set` keeps the last occurrence (`--name a --name b` gives `b`);
//!   `Append` keeps every occurrence, and `remove_occurrences` returns them one
//!   group each; `SetTrue`/`SetFalse` store a `bool`; `Count` stores a `u8`
//!   (saturating at 255). Giving a flag a value (`--verbose=x`, `-v=x`,
//!   even `-v=`) is an error. `Help` shows the short help when given by its
//!   short name and the long help by its long name, `HelpShort` and
//!   `HelpLong` always that one, and `Version` the `-V` or the `--version`
//!   form by the same rule.
//! - `overrides_with(id)`: of the two, only the one given last on the
//!   command line counts; the other is as if not given, so the two never
//!   conflict. An argument overriding itself keeps only its last occurrence
//!   (`Append` keeps one, `Count` counts one).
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
//! holds a switch: `1`, `true`, `yes`, `y`, `on` (any case, blanks around
//! ignored) count as giving the flag once, `0`, `false`, `no`, `n`, `off` and
//! the empty text as not giving it, anything else is an error. For other arguments an empty variable counts as
//! unset. `default_value_if(id, predicate, default)` comes before
//! `default_value`: the first whose condition holds gives the default (`None`:
//! none at all). Its condition reads the other argument's values as given on
//! the command line or by its variable, as typed (a given flag reads as
//! `true`, `false` or its count), never defaults. A flag neither given nor set by its variable holds its off value as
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
//! - An `exclusive(true)` argument given on the command line conflicts with
//!   every other argument given there.
//! - "Required" covers `required(true)` and `required_unless_present*`
//!   (excused when the named arguments or groups are given: any of them, or
//!   all of them for `_all`; this excuses `required(true)` too), and
//!   `required_if_eq*` (when the named argument was given that value).
//!   `requires_if(value, id)` requires `id` when this argument was given
//!   `value`. Values compare as typed, without ASCII case when the compared
//!   argument has `ignore_case(true)`.
//! - An argument is never required while an argument it conflicts with (in
//!   either direction, or an exclusive one) was given: it could not be given
//!   too.
//! - `subcommand_negates_reqs(true)`: when a subcommand is given, the
//!   command's required arguments and groups are not required.
//!   `args_conflicts_with_subcommands(true)` implies this, and once one of
//!   the command's own arguments is given a subcommand name is a conflict
//!   (or a value, when a positional can take it).
//! - `Arg::group(id)` adds the argument to the group `id`, creating it (not
//!   required, one member at most) when the command has none; a group
//!   added later under that id keeps such members.
//!
//! # Errors
//!
//! Errors show the argument as the usage line does (`--name <NAME>`,
//! `--name=<NAME>`, `[FILE]`), except that the list of missing arguments
//! shows a positional as `<FILE>`, and otherwise only text the user typed.
//! An unknown long option, subcommand (also after `help`) or possible value
//! close to a known, visible one (Jaro-Winkler similarity above 0.8) gets a
//! line "tip: a similar argument exists: '--max-count'" ("similar
//! subcommand", "similar value"). An unknown token starting with `-` while a
//! positional could still take a value, or any unexpected token while a
//! `last(true)` positional could, gets "tip: to pass '-x' as a value, use
//! '-- -x'"; a near miss gets its own tip instead. When the help, the version or an error cannot be written
//! (a closed pipe, a full disk), `Error::exit` exits with 1 for help and
//! version (not 0) and 2 for errors; `Error::print` and `Command::print_help`
//! flush and return the failure.
//!
//! # Definition checks
//!
//! A mistake in how a command is built is the program's, not the user's.
//! Debug builds check the whole command tree once per command value, on its
//! first parse, and panic with a message naming the clash and both parties;
//! release builds skip the check. `Command::debug_assert` runs it on demand.
//! It finds: two arguments with one id, or an argument and a group with one
//! id; a short or long name or alias used twice among the arguments a
//! command sees (its own and the globals it inherits); a subcommand name or
//! alias used twice; an id named by `requires`, `conflicts_with`,
//! `overrides_with`, `required_unless_present*`, `required_if_eq*`,
//! `requires_if`, `default_value_if` or a group that is no argument or group
//! (and a value comparison against a group); two `last(true)` positionals, or
//! a positional after one; a positional after one that takes a varying
//! number of values; a `trailing_var_arg` that is not the final positional,
//! or not a positional; an optional positional before a required one without
//! `allow_missing_positional(true)`; a long name or alias that is empty or
//! holds a blank or `=`, a short name that is `-`, `=` or a blank; a
//! required group without members; more value names than an argument's
//! `num_args` allows; an environment variable name that is empty or holds `=` or NUL; and a flag
//! action whose value parser reads another type than the action stores
//! (`SetTrue`/`SetFalse`: `bool`, `Count`: `u8`), which a field reading it
//! back would meet as a panic; and a default (`default_value(s)`,
//! `default_missing_value(s)`, `default_value_if`) that the argument's own
//! value parser rejects, which would fail every command line leaving the
//! argument out.
//!
//! # Value parsers
//!
//! Besides `value_parser!`: `NonEmptyStringValueParser` (a `String`, never
//! empty), `BoolishValueParser` (`y`, `yes`, `t`, `true`, `on`, `1` and `n`,
//! `no`, `f`, `false`, `off`, `0`, any case), `FalseyValueParser` (`false` for
//! the empty text and the `n` ... `0` set, `true` otherwise),
//! `PossibleValuesParser` (a fixed set of names, stored as `String`), and
//! `TypedValueParser::map` / `try_map` on any typed parser
//! (`fenk::value_parser!(u16).map(u32::from)`), which keep the possible
//! values of the parser they wrap.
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
//! `-h` shows the short help, `--help` the long one; `help <subcommand>...`
//! shows a subcommand's long help when the command has subcommands, finding
//! each name as parsing does (by alias, and by prefix under
//! `infer_subcommands(true)`), and `help help` describes the help
//! subcommand. `-V`/`--version` print the version line when the command has
//! a version, or inherits one through `propagate_version(true)`: the
//! command's `display_name`, else the names on its path (`prog remote 1.0`,
//! the first by its `display_name` or name), then the version (the
//! `long_version` for `--version`, where set). An argument that takes `h`,
//! `help`, `V` or `version` as its own name replaces that form of the
//! automatic flag. With `arg_required_else_help(true)`, a command given no
//! tokens at all answers with its help as an error of kind
//! `DisplayHelpOnMissingArgumentOrSubcommand`.
//!
//! These requests come back from the `try_*` functions as [`Error`]s of kind
//! `DisplayHelp` or `DisplayVersion` (exit code 0, printed to standard
//! output); every other error has exit code 2 and goes to standard error.
//! `Parser::parse` and `Command::get_matches` print and exit.
//!
//! The help of a command holds, in this order: the before-help, the about,
//! the usage line, the sections "Commands" (or the
//! `subcommand_help_heading`), "Arguments" and "Options", each custom
//! `help_heading` in the order it first appears, then the after-help.
//! `--help` takes `before_long_help`, `long_about`, `long_help` and
//! `after_long_help` where set, else the short texts.
//!
//! - Options list the command's own arguments by `display_order`, then in
//!   the order they were added; then the global arguments it inherits; then
//!   `-h, --help` and, with a version of its own or propagated to it,
//!   `-V, --version`. Arguments with a help or version action are listed
//!   as flags. `hide` leaves an argument or subcommand out of help,
//!   `hide_short_help` out of `-h` only, `hide_long_help` out of `--help`
//!   only.
//! - `-h` gives each item a row with its help beside it, aligned per
//!   section. An item wider than two fifths of the width, or with
//!   `next_line_help` (its own, or that of any command on the path), has its
//!   help on the lines below, indented by ten columns. Notes follow the
//!   help: `[aliases: -s, --silent]`, `[env: VAR=value]`,
//!   `[default: a, "b c"]`, `[possible values: a, b]`; a note is never
//!   split over lines.
//! - `--help` gives each argument a block: the item, then, indented by ten
//!   columns, its help, its notes one per line, and its possible values:
//!   "Possible values:" and a line `- name: help` each when any value has a
//!   help text, else the `[possible values: ..]` note. Blank lines part the
//!   help, the notes, the values and the blocks.
//! - The subcommand list keeps its rows in both: the short `about` only
//!   (a long about is the subcommand's own help) and `[aliases: ..]` for
//!   visible aliases.
//! - A default or possible value that is empty or holds a blank is quoted
//!   (`"b c"`), in help and in errors. The env note shows the variable's
//!   current value unless `hide_env_values(true)`; `hide_default_value` and
//!   `hide_possible_values` drop their notes.
//! - Text wraps at spaces by display width (combining marks count 0, wide
//!   East Asian characters and emoji 2). A line that fits stays as written;
//!   a word wider than the room is not cut.
//! - The width is the nearest `term_width` on the command path (0: no
//!   wrapping); else `COLUMNS`, else the terminal's (standard output, then
//!   standard error; Linux and macOS), else 100, any of these capped by the
//!   nearest `max_term_width`.
//!
//! The usage line is the `override_usage` text as written, or: the program,
//! then the subcommand path (`prog remote add`); `[OPTIONS]` when a visible
//! optional option is outside every required group; each required option;
//! each required group as `<--dir <DIR>|--url <URL>>`; the positionals
//! (`<A>` required, `[A]` optional, `<A>...`, `<SET> <SET>` for
//! `num_args = 2`, `[-- [REST]...]` for `last(true)`); and `<COMMAND>` when
//! a subcommand is required, else `[COMMAND]` (or the
//! `subcommand_value_name`). A value name repeats up to the least number of
//! values, then `...` when more are allowed; an optional value shows as
//! `[<NAME>]`, and `require_equals(true)` shows `--name=<NAME>`. The program
//! is the `bin_name`, else the file name of the first element of the
//! command line, else the command's name (before any parse, the name); a
//! subcommand's `bin_name` replaces the path before it. `display_name`
//! renames the version line only.
//!
//! # Updating
//!
//! `Parser::update_from` parses with `command_for_update()` (nothing
//! required) and updates only the fields given on the command line or by
//! their environment variables. Defaults and flag off values do not count,
//! so a field not given keeps its value: updating a loaded configuration
//! with `--port 8080` changes the port and nothing else. The update command
//! marks every field `required(false)`, which also drops its
//! `required_unless_present*` and `required_if_eq*` conditions.

pub mod _derive;

// Everything but the derives lives in the runtime crate, which builds without
// waiting for the derive crate; programs and generated code name it all
// (`fenk::Command`, `fenk::builder::..`, `fenk::__private::..`,
// `fenk::value_parser!`) through this re-export.
#[doc(inline)]
pub use fenk_runtime::*;

/// The derives share their names with the traits they implement.
#[cfg(feature = "derive")]
pub use fenk_derive::{Args, Parser, Subcommand, ValueEnum};
