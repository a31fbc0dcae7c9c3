//! The attribute reference of the derives `Parser`, `Args`, `Subcommand` and `ValueEnum`.
//!
//! Describe a command line as structs and enums, derive one of four macros on them, and steer
//! what they generate with helper attributes and doc comments. This page lists every attribute
//! the derives read, where each is allowed and what it does; every example on it is compiled
//! and run as a test.
//!
//! ```
//! use fenk::{Parser, Subcommand, ValueEnum};
//!
//! /// Copies files between machines.
//! #[derive(Parser, Debug)]
//! #[command(name = "cpx", version = "2.1")]
//! struct Cli {
//!     /// Say more about each step
//!     #[arg(short, long)]
//!     verbose: bool,
//!
//!     #[command(subcommand)]
//!     command: Command,
//! }
//!
//! #[derive(Subcommand, Debug, PartialEq)]
//! enum Command {
//!     /// Sends files to a host.
//!     Push {
//!         /// Where to send them
//!         host: String,
//!         /// How hard to compress
//!         #[arg(long, value_enum, default_value_t = Level::Fast)]
//!         level: Level,
//!     },
//!     /// Shows what would be sent.
//!     Status,
//! }
//!
//! #[derive(ValueEnum, Clone, Copy, Debug, PartialEq)]
//! enum Level {
//!     /// Do not compress
//!     Off,
//!     /// Compress a little, quickly
//!     Fast,
//!     /// Compress as much as possible
//!     Best,
//! }
//!
//! let cli = Cli::try_parse_from(["cpx", "-v", "push", "backup.example", "--level", "best"]).unwrap();
//! assert!(cli.verbose);
//! assert_eq!(
//!     cli.command,
//!     Command::Push { host: "backup.example".into(), level: Level::Best }
//! );
//! ```
//!
//! ## The four derives
//!
//! | derive | put it on | implements |
//! |---|---|---|
//! | [`Parser`](crate::Parser) | a struct with named fields, a unit struct, or an enum | [`Parser`](crate::Parser) and [`CommandFactory`](crate::CommandFactory), plus what `Args` (for a struct) or `Subcommand` (for an enum) implements |
//! | [`Args`](crate::Args) | a struct with named fields, or a unit struct | [`Args`](crate::Args) and [`FromArgMatches`](crate::FromArgMatches) |
//! | [`Subcommand`](crate::Subcommand) | an enum | [`Subcommand`](crate::Subcommand) and [`FromArgMatches`](crate::FromArgMatches) |
//! | [`ValueEnum`](crate::ValueEnum) | an enum of unit variants | [`ValueEnum`](crate::ValueEnum) |
//!
//! - `Parser` makes the type a whole program: `Cli::parse()` reads the process's command line.
//!   The command is named after the package (the `CARGO_PKG_NAME` of the crate being compiled)
//!   unless `#[command(name = "...")]` says otherwise. On an enum, each variant is a subcommand,
//!   and one of them must be given; a bare invocation shows the help.
//! - `Args` makes a struct a reusable set of arguments, for `#[command(flatten)]` fields and for
//!   subcommand variants that hold one struct. Its arguments form an argument group named after
//!   the struct's identifier.
//! - `Subcommand` makes each variant of an enum a subcommand, for a `#[command(subcommand)]`
//!   field.
//! - `ValueEnum` makes the variants of an enum the possible values of an argument: the field's
//!   value parser then accepts exactly their names. To parse values the enum must also be `Clone`.
//!
//! The derives are re-exported by `fenk` under the names of their traits, so `use fenk::Parser;`
//! brings the trait and the derive at once.
//!
//! ## Attributes
//!
//! A helper attribute is a namespace followed by a comma-separated list of entries, each of
//! one of three forms:
//!
//! | entry | example | the value is |
//! |---|---|---|
//! | `key` | `#[arg(short)]` | none: the key's own meaning, often computed from the field |
//! | `key = value` | `#[arg(short = 'n')]`, `#[arg(default_value = "8")]` | a string literal or any expression |
//! | `key(args, ...)` | `#[arg(num_args(1..=3))]` | an argument list, passed on as written |
//!
//! Entries are applied in the order they are written; for keys that set one thing (`rename_all`,
//! `value_parser`, `action`, `next_help_heading`, ...) the last one wins.
//!
//! ### Namespaces
//!
//! | namespace | written on | the entries go to |
//! |---|---|---|
//! | `command` | the struct or enum of `Parser`, `Args` and `Subcommand`; subcommand variants; fields and variants marked `flatten` or `subcommand` | the [`Command`](crate::Command) being built |
//! | `arg` | the fields of a struct or of a struct-like variant (also those marked `from_global` or `skip`) | the field's [`Arg`](crate::Arg) |
//! | `group` | the struct of `Parser` and `Args`; struct-like subcommand variants | the [`ArgGroup`](crate::ArgGroup) of their arguments |
//! | `value` | the enum of `ValueEnum` and its variants | the variant's [`PossibleValue`](crate::builder::PossibleValue) |
//!
//! The namespace must match the item: `#[command(long)]` on a plain field is an error,
//! "Expected `arg` attribute instead of `command`". `value` is declared by `ValueEnum` only, so
//! on any other derive the compiler rejects it as an unknown attribute.
//!
//! `fenk` is an older spelling of all four namespaces and `tindravel` an older one accepted by
//! `Parser` only. An entry written in either stands for whatever namespace the item needs, and
//! its keys are accepted wherever the item can take them. They are read so that older code keeps
//! compiling; write the four namespaces above in new code.
//!
//! ```
//! use fenk::{CommandFactory, Parser};
//!
//! #[derive(Parser)]
//! #[fenk(name = "old")]
//! struct Old {
//!     #[fenk(long)]
//!     count: u32,
//!     #[tindravel(short)]
//!     verbose: bool,
//! }
//!
//! let cmd = Old::command();
//! assert_eq!(cmd.get_name(), "old");
//! let count = cmd.get_arguments().find(|a| a.get_id() == "count").unwrap();
//! assert_eq!(count.get_long(), Some("count"));
//! ```
//!
//! ### Keys that become builder calls
//!
//! Any key that this page does not list is passed on as a method call of the same name on the
//! builder of its namespace: `#[arg(alias = "n")]` becomes `.alias("n")` on the field's `Arg`,
//! `#[command(after_help = "...")]` becomes `.after_help("...")` on the `Command`, and
//! `#[arg(num_args(1..=3))]` becomes `.num_args(1..=3)`. Such a key needs a value or an argument
//! list (`#[arg(required)]` alone is the error "attribute `required` requires a value"); a
//! method that the builder lacks, or a value of the wrong type, is reported by the compiler at
//! the key or at the value.
//!
//! ```
//! use fenk::{CommandFactory, Parser};
//!
//! #[derive(Parser)]
//! #[command(name = "calls", after_help = "See the manual for more.")]
//! struct Cli {
//!     #[arg(long, alias = "n", required = true, value_delimiter = ',')]
//!     names: Vec<String>,
//! }
//!
//! let cli = Cli::try_parse_from(["calls", "--n", "a,b"]).unwrap();
//! assert_eq!(cli.names, ["a", "b"]);
//! assert!(Cli::try_parse_from(["calls"]).is_err());
//! assert!(Cli::command().render_help().contains("See the manual for more."));
//! ```
//!
//! Two such keys are read by the derives themselves:
//!
//! - `id` sets a field's argument id (`#[arg(id = "input")]`), the id that its value is stored
//!   under and that `requires`, `conflicts_with` and groups name. The default id is the field's
//!   identifier, as written, without any case conversion.
//! - `name` sets the name of a command (`#[command(name = "...")]` on a container or variant)
//!   or of a possible value (`#[value(name = "...")]`). An explicit name is used exactly as
//!   written: no `rename_all` applies to it.
//!
//! In `group`, `id` sets the argument group's id (default: the struct's identifier).
//!
//! A key written with an argument list is always a builder call, even one of the keys listed
//! below: `#[arg(short('x'))]` is `.short('x')`, and `#[arg(default_value_t(5))]` is a call of a
//! method named `default_value_t`, which `Arg` does not have.
//!
//! ## Command attributes
//!
//! Written as `#[command(...)]` on the container of `Parser`, `Args` and `Subcommand`, on
//! subcommand variants, and on fields or variants marked `flatten` or `subcommand`.
//!
//! | key | bare | with a value |
//! |---|---|---|
//! | `name` | (needs a value) | the command's name (default: the package name for `Parser`, the variant's name in its case style for a subcommand) |
//! | `version` | the package version, `CARGO_PKG_VERSION` | `.version(value)` |
//! | `author` | the package authors, `CARGO_PKG_AUTHORS` (each `:` between authors becomes `, `) | `.author(value)` |
//! | `about` | the package description, `CARGO_PKG_DESCRIPTION` | `.about(value)`, after the doc comment's |
//! | `long_about` | makes the doc comment's long text even from one paragraph | `.long_about(value)` |
//! | `rename_all` | (needs a string literal) | the case style of the names inside: see [Names and case styles](#names-and-case-styles) |
//! | `rename_all_env` | (needs a string literal) | the case style of environment-variable names inside |
//! | `next_help_heading` | (needs a value) | the help heading of the arguments registered next |
//! | `next_display_order` | (needs a value) | the display order of the arguments registered next |
//! | `verbatim_doc_comment` | takes the doc comment as written: see [Doc comments](#doc-comments) | (no value) |
//! | `subcommand` | a field or variant holding subcommands: see [Kinds](#kinds) | (no value) |
//! | `flatten` | a field or variant whose arguments or subcommands are merged in | (no value) |
//! | `external_subcommand` | the variant that takes any unknown subcommand | (no value) |
//! | `skip` | a subcommand variant that is not registered | `skip = expr` (the value is not used) |
//! | any other key | (needs a value) | `.key(value)` on the [`Command`](crate::Command) |
//!
//! For bare `version`, `author` and `about`, the package variables are read while the derive
//! expands, so the texts are fixed into the program; an empty variable adds no call, and an
//! unset one is an error. Give a value to set the text by hand.
//!
//! ```
//! use fenk::{CommandFactory, Parser};
//!
//! /// Counts words.
//! #[derive(Parser)]
//! #[command(name = "wc", version, about, next_help_heading = "Input")]
//! struct Cli {
//!     /// The files to read
//!     files: Vec<String>,
//! }
//!
//! let cmd = Cli::command();
//! assert_eq!(cmd.get_version(), Some(env!("CARGO_PKG_VERSION")));
//! // The doc comment gives `.about("Counts words")`; the bare `about` key comes after it.
//! assert_eq!(cmd.get_about(), Some(env!("CARGO_PKG_DESCRIPTION")));
//! let files = cmd.get_arguments().next().unwrap();
//! assert_eq!(files.get_help_heading(), Some("Input"));
//! ```
//!
//! ## Arg attributes
//!
//! Written as `#[arg(...)]` on the fields of a struct and of a struct-like subcommand variant.
//! A field that takes values and has neither `short` nor `long` is positional.
//!
//! | key | bare | with a value |
//! |---|---|---|
//! | `id` | (needs a value) | the argument id (default: the field's identifier) |
//! | `short` | `-c`: the first character of the name in its case style | `.short(value)` |
//! | `long` | `--name`: the name in its case style (kebab case by default) | `.long(value)` |
//! | `env` | reads the variable named after the field in its env case style (`MAX_COUNT` by default) | `.env(value)` |
//! | `value_parser` | the default for the field's type (also what no entry gives) | the value parser; it decides the type the value is stored as |
//! | `action` | the default for the field's type (also what no entry gives) | the action, such as `fenk::ArgAction::Count` |
//! | `value_enum` | converts typed defaults through the [`ValueEnum`](crate::ValueEnum) names | (no value) |
//! | `default_value_t` | the type's `Default` value, as the default | a typed default: see [Typed defaults](#typed-defaults) |
//! | `default_values_t` | (needs a value) | typed defaults of a `Vec<T>` field |
//! | `default_value_os_t` | as `default_value_t`, converted with `OsString::from` | as `default_value_t`, converted with `OsString::from` |
//! | `default_values_os_t` | (needs a value) | as `default_values_t`, converted with `Into<OsString>` |
//! | `long_help` | makes the doc comment's long text even from one paragraph | `.long_help(value)` |
//! | `rename_all` | (needs a string literal) | the case style of this field's own names |
//! | `rename_all_env` | (needs a string literal) | the case style of this field's environment-variable name |
//! | `verbatim_doc_comment` | takes the doc comment as written | (no value) |
//! | `from_global` | reads a global argument of a parent command: see [Kinds](#kinds) | (no value) |
//! | `skip` | no argument; the field gets `Default::default()` | no argument; the field gets `value.into()` |
//! | any other key | (needs a value) | `.key(value)` on the [`Arg`](crate::Arg) |
//!
//! `short`, `long` and `env` compute their names when their entry is reached: an `id` or a
//! `rename_all` written before them changes what they compute, one written after them does not.
//! Without `value_parser`, a field's value parser is `fenk::value_parser!(T)` for its value type
//! `T` (the `T` of `Option<T>`, `Vec<T>` and the like), which handles the standard library's
//! string, number, path and `bool` types, [`ValueEnum`](crate::ValueEnum) types and any type
//! with [`FromStr`](std::str::FromStr). A field of a `ValueEnum` type therefore needs no
//! `value_enum` entry to parse; the entry only tells a typed default to use the value's name.
//!
//! ```
//! use fenk::{ArgAction, Parser};
//!
//! #[derive(Parser, Debug, PartialEq)]
//! #[command(name = "tool")]
//! struct Cli {
//!     #[arg(short, long, env = "TOOL_MAX_COUNT")]
//!     max_count: Option<u32>,
//!     #[arg(short = 'q', long = "quiet", action = ArgAction::Count)]
//!     quietness: u8,
//!     #[arg(id = "input", value_parser = ["on", "off"])]
//!     switch: String,
//! }
//!
//! let cli = Cli::try_parse_from(["tool", "-m", "3", "-qq", "on"]).unwrap();
//! assert_eq!(cli, Cli { max_count: Some(3), quietness: 2, switch: "on".into() });
//! assert!(Cli::try_parse_from(["tool", "maybe"]).is_err());
//! ```
//!
//! ## Group attributes
//!
//! Written as `#[group(...)]` on the struct of `Parser` or `Args`, or on a struct-like subcommand
//! variant; they describe the argument group registered for its arguments. The group is named
//! after the struct's (or variant's) identifier, holds every argument field (none when the struct
//! flattens another) and allows several of them at once (`.multiple(true)`).
//!
//! | key | bare | with a value |
//! |---|---|---|
//! | `id` | (needs a value) | the group's id (default: the struct's identifier) |
//! | `skip` | registers no group (also `skip = value`) | registers no group |
//! | any other key | (needs a value) | `.key(value)` on the [`ArgGroup`](crate::ArgGroup), such as `required = true` or `multiple = false` |
//!
//! ```
//! use fenk::{Args, Parser};
//!
//! #[derive(Args, Debug)]
//! #[group(id = "source", required = true, multiple = false)]
//! struct Source {
//!     #[arg(long)]
//!     url: Option<String>,
//!     #[arg(long)]
//!     path: Option<String>,
//! }
//!
//! #[derive(Parser, Debug)]
//! #[command(name = "fetch")]
//! struct Cli {
//!     #[command(flatten)]
//!     source: Source,
//! }
//!
//! assert!(Cli::try_parse_from(["fetch", "--url", "u"]).is_ok());
//! assert!(Cli::try_parse_from(["fetch"]).is_err()); // one of them is required
//! assert!(Cli::try_parse_from(["fetch", "--url", "u", "--path", "p"]).is_err()); // not both
//! ```
//!
//! ## Value attributes
//!
//! Written as `#[value(...)]` on the enum of `ValueEnum` and on its variants.
//!
//! | key | where | meaning |
//! |---|---|---|
//! | `name` | variant | the value's name, used as written (default: the variant's name in the enum's case style, kebab case unless `rename_all` says otherwise) |
//! | `rename_all` | enum, variant | the case style of the variants' names (on a variant, of its own) |
//! | `skip` | variant | leaves the variant out; the only way to have a variant with fields |
//! | `verbatim_doc_comment` | variant | takes the doc comment as written |
//! | any other key | variant | `.key(value)` on the [`PossibleValue`](crate::builder::PossibleValue), such as `alias = "..."` or `hide = true` |
//!
//! A doc comment on a variant becomes its help (the first paragraph only); one on the enum is
//! not used. The enum itself takes no builder calls: `#[value(alias = "x")]` on the enum is the
//! error "alias doesn't exist for `ValueEnum` enums".
//!
//! ```
//! use fenk::ValueEnum;
//!
//! #[derive(ValueEnum, Clone, Debug, PartialEq)]
//! #[value(rename_all = "lower")]
//! enum Mode {
//!     /// Only reads.
//!     ReadOnly,
//!     #[value(name = "rw", alias = "write")]
//!     ReadWrite,
//!     #[value(skip)]
//!     Custom(String),
//! }
//!
//! let names: Vec<_> = Mode::value_variants()
//!     .iter()
//!     .map(|m| m.to_possible_value().unwrap().get_name().to_string())
//!     .collect();
//! assert_eq!(names, ["readonly", "rw"]);
//! let read_only = Mode::ReadOnly.to_possible_value().unwrap();
//! assert_eq!(read_only.get_help(), Some("Only reads"));
//! assert_eq!(Mode::from_str("write", false), Ok(Mode::ReadWrite));
//! assert!(Mode::Custom("x".into()).to_possible_value().is_none());
//! ```
//!
//! ## Field types
//!
//! How a field is registered and read back follows from how its type is written. The test is
//! on the written type only: `Option` and `Vec` count when written as those bare names
//! (`std::vec::Vec<T>` or a type alias is an ordinary type `T`).
//!
//! | field type | registers | reads back |
//! |---|---|---|
//! | `bool` | a flag (`ArgAction::SetTrue`) | `true` when given, else `false` |
//! | `T` | an argument taking one value, required unless it has a default value | the value; a missing one is an error |
//! | `Option<T>` | an optional argument taking one value | `Some(value)`, or `None` |
//! | `Option<Option<T>>` | an optional argument whose value may be left out (`num_args(0..=1)`) | `None` when absent, `Some(None)` when given without a value, `Some(Some(value))` |
//! | `Vec<T>` | an argument that may be repeated (`ArgAction::Append`); as a positional it takes one or more values | every value, or an empty `Vec` |
//! | `Option<Vec<T>>` | as `Vec<T>` | `Some` of every value, or `None` when not given |
//! | `()` | an argument taking a value, with no value parser | `()` |
//!
//! The default action of `T` is `Set` for every type but `bool`, whose default is `SetTrue`; an
//! `action` entry replaces it (`ArgAction::Count` on a `u8` counts occurrences, `SetFalse` on a
//! `bool` makes a flag that turns a setting off).
//!
//! ```
//! use fenk::Parser;
//!
//! #[derive(Parser, Debug, PartialEq)]
//! #[command(name = "classes")]
//! struct Cli {
//!     input: String,
//!     rest: Vec<String>,
//!     #[arg(short, long)]
//!     force: bool,
//!     #[arg(long)]
//!     jobs: Option<u8>,
//!     #[arg(long)]
//!     color: Option<Option<String>>,
//!     #[arg(long)]
//!     tag: Option<Vec<String>>,
//! }
//!
//! let cli = Cli::try_parse_from(["classes", "in", "a", "b", "--color", "--tag", "x", "--tag", "y"])
//!     .unwrap();
//! assert_eq!(
//!     cli,
//!     Cli {
//!         input: "in".into(),
//!         rest: vec!["a".into(), "b".into()],
//!         force: false,
//!         jobs: None,
//!         color: Some(None),
//!         tag: Some(vec!["x".into(), "y".into()]),
//!     }
//! );
//! assert!(Cli::try_parse_from(["classes"]).is_err()); // `input` is required
//! ```
//!
//! ## Kinds
//!
//! A field is an argument unless one of these keys says otherwise; a variant of a `Subcommand`
//! enum is a subcommand unless one of them does. The keys take no value (`skip` may), and an item
//! takes at most one of them.
//!
//! | key | on | makes it |
//! |---|---|---|
//! | `#[command(flatten)]` | a field of a type that derives `Args` (or an `Option` of one) | that struct's arguments, merged into this command; an `Option` is `Some` when one of its arguments was given |
//! | `#[command(flatten)]` | a tuple variant holding a type that derives `Subcommand` | that enum's subcommands, merged into this enum's |
//! | `#[command(subcommand)]` | a field of a type that derives `Subcommand` (or an `Option` of one); one per struct | the command's subcommands; required unless the field is an `Option` |
//! | `#[command(subcommand)]` | a variant holding one type that derives `Subcommand` | a subcommand with subcommands of its own |
//! | `#[arg(from_global)]` | a field in a subcommand | the value of the parent's `global = true` argument with the same id (not registered again) |
//! | `#[arg(skip)]`, `#[arg(skip = expr)]` | a field | no argument; the field is `Default::default()`, or `expr.into()` |
//! | `#[command(skip)]` | a variant | no subcommand; the variant is never parsed |
//! | `#[command(external_subcommand)]` | one tuple variant holding `Vec<String>` or `Vec<OsString>` | the catch-all for unknown subcommands: the name, then every following argument |
//!
//! Flattened, subcommand, skipped and from-global fields take no doc comment as help and no
//! builder calls; `next_help_heading` and `next_display_order` are allowed on a flattened field.
//! A unit variant is a subcommand without arguments, a struct-like variant one whose fields are
//! its arguments, and a tuple variant of one `Args` type one with that struct's arguments.
//!
//! ```
//! use fenk::{Args, Parser, Subcommand};
//!
//! #[derive(Parser, Debug, PartialEq)]
//! #[command(name = "git-ish")]
//! struct Cli {
//!     #[arg(short, long, global = true)]
//!     verbose: bool,
//!     #[command(flatten)]
//!     paths: Paths,
//!     #[command(subcommand)]
//!     command: Command,
//!     #[arg(skip = "origin")]
//!     remote: String,
//! }
//!
//! #[derive(Args, Debug, PartialEq)]
//! struct Paths {
//!     #[arg(long, default_value = ".")]
//!     root: String,
//! }
//!
//! #[derive(Subcommand, Debug, PartialEq)]
//! enum Command {
//!     Status,
//!     Commit {
//!         #[arg(short, long)]
//!         message: String,
//!         #[arg(from_global)]
//!         verbose: bool,
//!     },
//!     Add(AddArgs),
//!     #[command(external_subcommand)]
//!     Other(Vec<String>),
//! }
//!
//! #[derive(Args, Debug, PartialEq)]
//! struct AddArgs {
//!     files: Vec<String>,
//! }
//!
//! let cli = Cli::try_parse_from(["git-ish", "commit", "-m", "fix", "-v"]).unwrap();
//! assert_eq!(
//!     cli.command,
//!     Command::Commit { message: "fix".into(), verbose: true }
//! );
//! assert_eq!(cli.paths.root, ".");
//! assert_eq!(cli.remote, "origin");
//!
//! let cli = Cli::try_parse_from(["git-ish", "--root", "/src", "add", "a", "b"]).unwrap();
//! assert_eq!(cli.command, Command::Add(AddArgs { files: vec!["a".into(), "b".into()] }));
//! assert_eq!(cli.paths.root, "/src");
//!
//! let cli = Cli::try_parse_from(["git-ish", "frobnicate", "--hard"]).unwrap();
//! assert_eq!(cli.command, Command::Other(vec!["frobnicate".into(), "--hard".into()]));
//! ```
//!
//! ## Typed defaults
//!
//! `default_value` takes the default as text, parsed like a value from the command line.
//! The typed keys take it as a value of the field's own type instead, and turn it into text
//! (once, when the command is built): `default_value_t` with [`ToString`], `default_value_os_t`
//! with `OsString::from`; with a `value_enum` entry on the same field, both use the
//! [`ValueEnum`](crate::ValueEnum) name of the value. The plural forms `default_values_t` and
//! `default_values_os_t` take anything iterable (such as an array) and are allowed on a
//! `Vec<T>` field only. A bare `default_value_t` uses `Default::default()`.
//!
//! ```
//! use fenk::{Parser, ValueEnum};
//!
//! #[derive(ValueEnum, Clone, Copy, Debug, PartialEq)]
//! enum Format { Plain, Json }
//!
//! #[derive(Parser, Debug, PartialEq)]
//! #[command(name = "defaults")]
//! struct Cli {
//!     #[arg(long, default_value_t = 8)]
//!     jobs: u16,
//!     #[arg(long, default_value_t)]
//!     retries: u32,
//!     #[arg(long, value_enum, default_value_t = Format::Json)]
//!     format: Format,
//!     #[arg(long, default_values_t = ["a".to_string(), "b".to_string()])]
//!     names: Vec<String>,
//!     #[arg(long, default_value_os_t = std::path::PathBuf::from("/tmp"))]
//!     dir: std::path::PathBuf,
//! }
//!
//! let cli = Cli::try_parse_from(["defaults", "--names", "z"]).unwrap();
//! assert_eq!(cli.jobs, 8);
//! assert_eq!(cli.retries, 0);
//! assert_eq!(cli.format, Format::Json);
//! assert_eq!(cli.names, ["z"]); // a value given replaces the defaults
//! assert_eq!(cli.dir, std::path::PathBuf::from("/tmp"));
//! ```
//!
//! ## Names and case styles
//!
//! Names that the command line shows are made from identifiers: long option names and
//! subcommand and possible-value names in kebab case (`max_count` gives `--max-count`,
//! `ReadOnly` gives `read-only`), environment-variable names in screaming snake case
//! (`MAX_COUNT`), value names (`<MAX_COUNT>`) always in screaming snake case. Argument ids stay
//! as written. `rename_all` and `rename_all_env` choose other styles; each takes one of these
//! strings, in any spelling that has the same words (`"kebab-case"`, `"KebabCase"`,
//! `"kebab_case"` and `"kebab"` are one style):
//!
//! | style | `max_count` becomes |
//! |---|---|
//! | `"camelCase"` | `maxCount` |
//! | `"kebab-case"` | `max-count` |
//! | `"PascalCase"` | `MaxCount` |
//! | `"SCREAMING_SNAKE_CASE"` | `MAX_COUNT` |
//! | `"snake_case"` | `max_count` |
//! | `"lower"` | `maxcount` |
//! | `"UPPER"` | `MAXCOUNT` |
//! | `"verbatim"` | `max_count` (the identifier as written) |
//!
//! On a container the style applies to the fields or variants inside it, on a variant to the
//! variant and its fields, on a field to that field alone. Words are split at `_`, `-` and
//! other punctuation and where the case changes (`XMLParser` gives `xml-parser`). Explicit
//! names, set with `name`, `long = "..."` or `env = "..."`, are never converted.
//!
//! ```
//! use fenk::{CommandFactory, Parser, Subcommand};
//!
//! #[derive(Parser)]
//! #[command(name = "styles", rename_all = "snake_case", rename_all_env = "PascalCase")]
//! struct Cli {
//!     #[arg(long, env)]
//!     max_count: Option<u32>,
//!     // `long` reads the style in force where it is written.
//!     #[arg(long = "dry-run", short, rename_all = "UPPER")]
//!     dry_run: bool,
//!     #[arg(rename_all = "UPPER", long)]
//!     all_files: bool,
//!     #[command(subcommand)]
//!     command: Command,
//! }
//!
//! #[derive(Subcommand)]
//! enum Command {
//!     ShowAll,
//! }
//!
//! let cmd = Cli::command();
//! let max_count = cmd.get_arguments().find(|a| a.get_id() == "max_count").unwrap();
//! assert_eq!(max_count.get_long(), Some("max_count"));
//! assert_eq!(max_count.get_env(), Some("MaxCount"));
//! let dry_run = cmd.get_arguments().find(|a| a.get_id() == "dry_run").unwrap();
//! assert_eq!(dry_run.get_long(), Some("dry-run")); // explicit: not converted
//! assert_eq!(dry_run.get_short(), Some('d'));
//! let all_files = cmd.get_arguments().find(|a| a.get_id() == "all_files").unwrap();
//! assert_eq!(all_files.get_long(), Some("ALLFILES"));
//! // `Command` is a container of its own, in the default kebab case.
//! assert!(cmd.find_subcommand("show-all").is_some());
//! ```
//!
//! ## Doc comments
//!
//! Doc comments are help texts: on a struct or enum of `Parser`, `Args` or `Subcommand` and on
//! subcommand variants they are the command's `about` and `long_about`; on an argument field
//! its `help` and `long_help`; on a `ValueEnum` variant its `help`.
//!
//! - The short text is the first paragraph, its lines joined with spaces. A final `.` is
//!   dropped from it (unless it ends in `..`), so `/// Sets the level.` gives the help
//!   "Sets the level".
//! - A comment of several paragraphs (separated by blank `///` lines) also gives the long text,
//!   shown by `--help`: every paragraph, each reflowed into one line, separated by blank lines,
//!   full stops kept. A one-paragraph comment has no long text, unless a bare `long_about` or
//!   `long_help` entry asks for one.
//! - `verbatim_doc_comment` keeps the lines as written: no joining, no trimming, no dropped
//!   full stop; the short text is then the lines before the first blank one.
//! - A `help`, `long_help`, `about` or `long_about` entry is applied after the doc comment, so
//!   it wins.
//! - The about of an `Args` struct or a `Subcommand` enum is applied to the command it is added
//!   to (by `flatten`, `subcommand` or a one-field variant) before that command's own, so it
//!   shows only where that command has no doc comment or `about` of its own.
//!
//! ```
//! use fenk::{CommandFactory, Parser};
//!
//! /// Renders pages.
//! ///
//! /// Reads every page once
//! /// and writes it out.
//! #[derive(Parser)]
//! #[command(name = "render")]
//! struct Cli {
//!     /// Where to write.
//!     #[arg(long)]
//!     out: String,
//!     /// Keep the lines
//!     ///   as they are.
//!     #[arg(long, verbatim_doc_comment)]
//!     raw: bool,
//!     /// Ignored: the entry wins
//!     #[arg(long, help = "Be quick")]
//!     fast: bool,
//! }
//!
//! let cmd = Cli::command();
//! assert_eq!(cmd.get_about(), Some("Renders pages"));
//! assert_eq!(
//!     cmd.get_long_about(),
//!     Some("Renders pages.\n\nReads every page once and writes it out.")
//! );
//! let help = |id: &str| {
//!     let arg = cmd.get_arguments().find(|a| a.get_id() == id).unwrap();
//!     arg.get_help().map(str::to_owned)
//! };
//! assert_eq!(help("out").as_deref(), Some("Where to write"));
//! assert_eq!(help("raw").as_deref(), Some("Keep the lines\n  as they are."));
//! assert_eq!(help("fast").as_deref(), Some("Be quick"));
//! ```
//!
//! ## Common mistakes
//!
//! Each of these fails to compile with a message at the offending attribute.
//!
//! An attribute in the wrong namespace: a field's keys belong in `arg`.
//!
//! ```compile_fail
//! use fenk::Parser;
//!
//! #[derive(Parser)]
//! struct Cli {
//!     #[command(long)] // Expected `arg` attribute instead of `command`
//!     name: String,
//! }
//! ```
//!
//! A key of one namespace written in another:
//!
//! ```compile_fail
//! use fenk::Parser;
//!
//! #[derive(Parser)]
//! struct Cli {
//!     #[arg(about)] // Unknown `#[arg(about)]` attribute (`#[command(about)]` exists)
//!     name: String,
//! }
//! ```
//!
//! A builder-call key without a value:
//!
//! ```compile_fail
//! use fenk::Parser;
//!
//! #[derive(Parser)]
//! struct Cli {
//!     #[arg(long, required)] // attribute `required` requires a value
//!     name: Option<String>,
//! }
//! ```
//!
//! A flattened field with builder calls, or a subcommand field of an unsupported type:
//!
//! ```compile_fail
//! use fenk::{Args, Parser};
//!
//! #[derive(Args)]
//! struct Common {
//!     #[arg(long)]
//!     quiet: bool,
//! }
//!
//! #[derive(Parser)]
//! struct Cli {
//!     #[command(flatten, about = "x")] // methods are not allowed for flattened entry
//!     common: Common,
//! }
//! ```
//!
//! ```compile_fail
//! use fenk::{Parser, Subcommand};
//!
//! #[derive(Subcommand)]
//! enum Command {
//!     Run,
//! }
//!
//! #[derive(Parser)]
//! struct Cli {
//!     #[command(subcommand)] // Vec<T> types are not supported for subcommand
//!     commands: Vec<Command>,
//! }
//! ```
//!
//! Two kinds on one field:
//!
//! ```compile_fail
//! use fenk::Parser;
//!
//! #[derive(Parser)]
//! struct Cli {
//!     #[arg(skip, from_global)] // `from_global` cannot be used with `skip`
//!     verbose: bool,
//! }
//! ```
//!
//! A typed plural default on a field that is not a `Vec`:
//!
//! ```compile_fail
//! use fenk::Parser;
//!
//! #[derive(Parser)]
//! struct Cli {
//!     #[arg(long, default_values_t = [1, 2])] // #[arg(default_values_t)] can be used only on Vec types
//!     ids: Option<Vec<u32>>,
//! }
//! ```
//!
//! A variant with fields in a `ValueEnum`, unless it is skipped:
//!
//! ```compile_fail
//! use fenk::ValueEnum;
//!
//! #[derive(ValueEnum, Clone)]
//! enum Level {
//!     Low,
//!     Custom(u8), // `#[derive(ValueEnum)]` only supports unit variants. Non-unit variants must be skipped
//! }
//! ```
//!
//! A tuple struct, or a tuple variant of more than one field:
//!
//! ```compile_fail
//! use fenk::Parser;
//!
//! #[derive(Parser)] // `#[derive(Parser)]` only supports non-tuple structs and enums
//! struct Cli(String);
//! ```
//!
//! ```compile_fail
//! use fenk::Subcommand;
//!
//! #[derive(Subcommand)] // Pair: tuple enums are not supported
//! enum Command {
//!     Pair(String, String),
//! }
//! ```
//!
//! A field of nested vectors: the derives look one `Vec` deep, so the value type is `Vec<u32>`,
//! which has no value parser.
//!
//! ```compile_fail,E0599
//! use fenk::Parser;
//!
//! #[derive(Parser)]
//! struct Cli {
//!     #[arg(long)]
//!     groups: Vec<Vec<u32>>,
//! }
//! ```
//!
//! The older namespace `tindravel` on another derive than `Parser`, and `value` outside
//! `ValueEnum`, are not attributes the compiler knows there:
//!
//! ```compile_fail
//! use fenk::Args;
//!
//! #[derive(Args)]
//! struct Common {
//!     #[tindravel(long)] // cannot find attribute `tindravel` in this scope
//!     quiet: bool,
//! }
//! ```
//!
//! A typed default of a `ValueEnum` type without `value_enum`: the default is then turned into
//! text with `ToString`, which the enum does not implement.
//!
//! ```compile_fail,E0277
//! use fenk::{Parser, ValueEnum};
//!
//! #[derive(ValueEnum, Clone, Copy)]
//! enum Level { Low, High }
//!
//! #[derive(Parser)]
//! struct Cli {
//!     #[arg(long, default_value_t = Level::Low)] // the trait bound `Level: ToString` is not satisfied
//!     level: Level,
//! }
//! ```
//!
//! A missing `Clone` on a `ValueEnum` used as a field's type:
//!
//! ```compile_fail,E0277
//! use fenk::{Parser, ValueEnum};
//!
//! #[derive(ValueEnum)]
//! enum Level { Low, High }
//!
//! #[derive(Parser)]
//! struct Cli {
//!     #[arg(long)]
//!     level: Level,
//! }
//! ```
