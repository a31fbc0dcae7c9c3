//! Help, usage and version texts: whole texts of derived and hand-built
//! commands against the snapshot files in `tests/help/` (`FENK_BLESS=1`
//! rewrites them), and the effect of each help-only builder call.

use std::path::{Path, PathBuf};
use std::sync::Mutex;

use fenk::error::ErrorKind;
use fenk::{
    Arg, ArgAction, ArgGroup, Args, Command, CommandFactory, Parser, Subcommand, ValueEnum,
};

/// Held by tests that set environment variables help reads (`COLUMNS`, the
/// variables of `env` arguments).
static ENV_LOCK: Mutex<()> = Mutex::new(());

/// Compares `text` with the snapshot `tests/help/<name>.txt`, or rewrites the
/// snapshot when `FENK_BLESS=1`.
fn check_snapshot(name: &str, text: &str) {
    let path = Path::new(env!("CARGO_MANIFEST_DIR"))
        .join("tests/help")
        .join(format!("{name}.txt"));
    if std::env::var_os("FENK_BLESS").is_some_and(|v| v == "1") {
        std::fs::write(&path, text).unwrap();
        return;
    }
    let expected = std::fs::read_to_string(&path).unwrap_or_else(|e| {
        panic!("{}: {e}; FENK_BLESS=1 writes it", path.display());
    });
    assert!(
        text == expected,
        "help differs from {}; FENK_BLESS=1 rewrites it\n--- expected\n{expected}--- actual\n{text}",
        path.display()
    );
}

/// The text `argv` prints: help, version or error.
fn printed<P: Parser + std::fmt::Debug>(argv: &[&str]) -> (ErrorKind, String) {
    let e = P::try_parse_from(argv).expect_err("a help, version or error request");
    (e.kind(), e.render())
}

/// Keep track of files.
///
/// Records snapshots of a tree of files and moves them between
/// repositories. Every command reads the repository in the current
/// directory unless told otherwise.
#[derive(Parser, Debug)]
#[command(
    name = "vcs",
    version = "1.4.0",
    term_width = 72,
    propagate_version = true,
    infer_subcommands = true,
    after_help = "See 'vcs help <command>' for more.",
    after_long_help = "See 'vcs help <command>' for the help of a command, and the manual for the file formats."
)]
struct Vcs {
    /// Say more; give it twice for even more.
    #[arg(short, long, action = ArgAction::Count, global = true)]
    verbose: u8,
    /// Where the repository lives.
    #[arg(
        short = 'C',
        long,
        value_name = "DIR",
        env = "FENK_HELP_TEST_REPO",
        default_value = ".",
        global = true
    )]
    repo: PathBuf,
    /// How to colour the output.
    #[arg(long, value_enum, default_value_t = Colour::Auto, help_heading = "Display")]
    colour: Colour,
    #[command(subcommand)]
    command: VcsCommand,
}

#[derive(ValueEnum, Clone, Debug)]
enum Colour {
    /// Colour when writing to a terminal.
    Auto,
    /// Always colour, even into pipes and files.
    Always,
    Never,
}

#[derive(Subcommand, Debug)]
enum VcsCommand {
    /// Record changes.
    ///
    /// Records the staged changes as a new commit, with the message given or
    /// one read from an editor.
    Commit {
        /// The commit message.
        #[arg(short, long)]
        message: Option<String>,
        /// Files to commit; all staged files when none are given.
        files: Vec<PathBuf>,
    },
    /// Manage the remotes.
    #[command(
        visible_alias = "rem",
        subcommand_value_name = "ACTION",
        subcommand_help_heading = "Actions"
    )]
    Remote {
        #[command(subcommand)]
        action: RemoteCommand,
    },
    /// Fetch from a remote.
    Fetch(FetchArgs),
}

#[derive(Subcommand, Debug)]
enum RemoteCommand {
    /// Add a remote.
    Add {
        /// The name of the remote.
        name: String,
        #[command(flatten)]
        source: Source,
    },
}

#[derive(Args, Debug)]
#[group(id = "source", required = true, multiple = false)]
struct Source {
    /// A directory to read from.
    #[arg(long)]
    dir: Option<PathBuf>,
    /// A URL to fetch from.
    #[arg(long)]
    url: Option<String>,
}

#[derive(Args, Debug)]
struct FetchArgs {
    /// A setting of the fetch, as a key and a value.
    #[arg(long, num_args = 2, value_name = "SET")]
    set: Vec<String>,
    /// How many commits back to fetch.
    #[arg(long, hide_short_help = true)]
    depth: Option<u32>,
}

#[test]
fn derived_help_snapshots() {
    let _env = ENV_LOCK.lock().unwrap_or_else(|e| e.into_inner());
    // The snapshots show the variable unset.
    std::env::remove_var("FENK_HELP_TEST_REPO");
    let cases: &[(&str, &[&str])] = &[
        ("vcs_short", &["vcs", "-h"]),
        ("vcs_long", &["vcs", "--help"]),
        ("vcs_commit_long", &["vcs", "help", "commit"]),
        ("vcs_remote_short", &["vcs", "remote", "-h"]),
        ("vcs_remote_add_short", &["vcs", "remote", "add", "-h"]),
        ("vcs_fetch_short", &["vcs", "fetch", "-h"]),
        ("vcs_fetch_long", &["vcs", "fetch", "--help"]),
        ("vcs_help_help", &["vcs", "help", "help"]),
    ];
    for (name, argv) in cases {
        let (kind, text) = printed::<Vcs>(argv);
        assert_eq!(kind, ErrorKind::DisplayHelp, "{argv:?}");
        check_snapshot(name, &text);
    }
}

/// A converter built by hand: long texts that wrap at 60 columns, an option
/// too wide for its help to fit beside it, possible values with help, a
/// hidden possible value, possible values with a blank, an env note without
/// the value, aliases, an attached value, and custom texts around the help.
fn converter() -> Command {
    Command::new("conv")
        .about("Convert files between formats")
        .long_about(
            "Converts each input file into the output format and writes the result \
             next to it, or to the file given with -o.\n\nFiles are read whole.",
        )
        .version("0.3")
        .term_width(60)
        .before_help("conv: the converter")
        .before_long_help("conv, the converter (long edition)")
        .after_help("Short closing words.")
        .after_long_help(
            "Long closing words, which go on for a while so that they wrap at the width \
             of the help.",
        )
        .subcommand_help_heading("Tools")
        .subcommand_value_name("TOOL")
        .arg(
            Arg::new("input")
                .required(true)
                .action(ArgAction::Append)
                .help("The files to read"),
        )
        .arg(
            Arg::new("format")
                .short('f')
                .long("format")
                .value_parser([
                    fenk::builder::PossibleValue::new("json").help("JSON text"),
                    fenk::builder::PossibleValue::new("toml")
                        .help("TOML text, with tables for the nested parts of the input"),
                    fenk::builder::PossibleValue::new("json lines").help("One JSON text a line"),
                    fenk::builder::PossibleValue::new("raw").hide(true),
                ])
                .default_value("json")
                .help("The output format"),
        )
        .arg(
            Arg::new("a-really-long-option-name")
                .long("a-really-long-option-name")
                .value_name("SOME_LONG_VALUE")
                .help("An option whose name leaves little room for its help text"),
        )
        .arg(
            Arg::new("level")
                .short('l')
                .long("level")
                .value_parser(fenk::value_parser!(u8))
                .default_value("3")
                .env("FENK_HELP_TEST_LEVEL")
                .hide_env_values(true)
                .next_line_help(true)
                .help("How hard to try"),
        )
        .arg(
            Arg::new("größe")
                .long("größe")
                .value_name("GRÖSSE")
                .help("Lines up by display width"),
        )
        .arg(
            Arg::new("quiet")
                .short('q')
                .long("quiet")
                .action(ArgAction::SetTrue)
                .visible_alias("silent")
                .visible_short_alias('s')
                .help("Print nothing"),
        )
        .arg(
            Arg::new("brief")
                .long("brief")
                .action(ArgAction::SetTrue)
                .hide_long_help(true)
                .help("Listed by -h only"),
        )
        .arg(
            Arg::new("out")
                .short('o')
                .num_args(0..=1)
                .default_missing_value("-")
                .value_name("FILE")
                .help_heading("Output")
                .help("Where to write; standard output without a value"),
        )
        .arg(
            Arg::new("mode")
                .long("mode")
                .require_equals(true)
                .value_parser(["plain", "with space"])
                .default_value("with space")
                .help_heading("Output")
                .help("Output mode"),
        )
        .subcommand(
            Command::new("list")
                .about("List the formats")
                .long_about("Lists the formats, which the list never shows."),
        )
        .subcommand(
            Command::new("check")
                .about("Check a file")
                .visible_aliases(["c", "verify"]),
        )
}

#[test]
fn hand_built_help_snapshots() {
    let _env = ENV_LOCK.lock().unwrap_or_else(|e| e.into_inner());
    std::env::set_var("FENK_HELP_TEST_LEVEL", "9");
    let cmd = converter();
    check_snapshot("conv_short", &cmd.render_help());
    check_snapshot("conv_long", &cmd.render_long_help());
    let e = cmd
        .clone()
        .try_get_matches_from(["conv", "--help"])
        .unwrap_err();
    assert_eq!(e.to_string(), cmd.render_long_help().trim_end());
    std::env::remove_var("FENK_HELP_TEST_LEVEL");
}

/// `prog` at a fixed width with the arguments and subcommands given.
fn prog() -> Command {
    Command::new("prog").term_width(80)
}

fn opt(id: &'static str) -> Arg {
    Arg::new(id).long(id)
}

/// The text a command line prints.
fn shown(cmd: &Command, argv: &[&str]) -> String {
    let mut full = vec!["prog"];
    full.extend_from_slice(argv);
    match cmd.clone().try_get_matches_from(full) {
        Ok(_) => panic!("{argv:?} parsed"),
        Err(e) => e.to_string(),
    }
}

#[test]
fn each_help_only_call_shows_in_help() {
    let _env = ENV_LOCK.lock().unwrap_or_else(|e| e.into_inner());
    std::env::set_var("FENK_HELP_ROW_ENV", "secret");
    const LONG_HELP: &str =
        "A help text long enough that it cannot stay on one line of forty columns";
    type Row<'a> = (
        &'a str,
        Command,
        &'a [&'a str],
        &'a [&'a str],
        &'a [&'a str],
    );
    let rows: Vec<Row> = vec![
        (
            "Arg::hide_short_help, -h",
            prog().arg(opt("x").hide_short_help(true)),
            &["-h"],
            &[],
            &["--x"],
        ),
        (
            "Arg::hide_short_help, --help",
            prog().arg(opt("x").hide_short_help(true)),
            &["--help"],
            &["--x <X>"],
            &[],
        ),
        (
            "Arg::hide_long_help, -h",
            prog().arg(opt("x").hide_long_help(true)),
            &["-h"],
            &["--x <X>"],
            &[],
        ),
        (
            "Arg::hide_long_help, --help",
            prog().arg(opt("x").hide_long_help(true)),
            &["--help"],
            &[],
            &["--x"],
        ),
        (
            "Arg::env shows the value",
            prog().arg(opt("x").env("FENK_HELP_ROW_ENV")),
            &["-h"],
            &["[env: FENK_HELP_ROW_ENV=secret]"],
            &[],
        ),
        (
            "Arg::hide_env_values",
            prog().arg(opt("x").env("FENK_HELP_ROW_ENV").hide_env_values(true)),
            &["-h"],
            &["[env: FENK_HELP_ROW_ENV]"],
            &["secret"],
        ),
        (
            "Arg::next_line_help",
            prog()
                .arg(opt("x").help("Beside"))
                .arg(opt("y").next_line_help(true).help("Below")),
            &["-h"],
            &[
                "      --x <X>  Beside\n",
                "      --y <Y>\n          Below\n",
            ],
            &[],
        ),
        (
            "Arg::default_value",
            prog().arg(opt("x").default_value("d")),
            &["-h"],
            &["[default: d]"],
            &[],
        ),
        (
            "Arg::hide_default_value",
            prog().arg(opt("x").default_value("d").hide_default_value(true)),
            &["--help"],
            &[],
            &["[default:"],
        ),
        (
            "Arg::hide_possible_values, -h",
            prog().arg(opt("x").value_parser(["a", "b"]).hide_possible_values(true)),
            &["-h"],
            &[],
            &["possible values"],
        ),
        (
            "Arg::hide_possible_values, values with help",
            prog().arg(
                opt("x")
                    .value_parser([fenk::builder::PossibleValue::new("a").help("The a")])
                    .hide_possible_values(true),
            ),
            &["--help"],
            &[],
            &["Possible values", "The a"],
        ),
        (
            "Arg::require_equals",
            prog()
                .arg(opt("x").require_equals(true))
                .arg(opt("y").require_equals(true).num_args(0..=1))
                .arg(Arg::new("z").short('z').require_equals(true)),
            &["-h"],
            &["  --x=<X>\n", "  --y[=<Y>]\n", "  -z=<Z>\n"],
            &["--x <X>"],
        ),
        (
            "Arg::value_names",
            prog().arg(opt("at").value_names(["X", "Y"])),
            &["--help"],
            &["  --at <X> <Y>\n"],
            &["<AT>"],
        ),
        (
            "ArgAction::HelpShort, HelpLong and Version are flags",
            prog()
                .version("1")
                .arg(
                    Arg::new("brief")
                        .long("brief")
                        .action(ArgAction::HelpShort)
                        .help("Brief help"),
                )
                .arg(Arg::new("full").short('F').action(ArgAction::HelpLong))
                .arg(Arg::new("ver").long("ver").action(ArgAction::Version)),
            &["-h"],
            &["      --brief    Brief help\n  -F\n      --ver\n"],
            &["<BRIEF>", "<FULL>", "<VER>", "Arguments:"],
        ),
        (
            "Arg::display_order",
            prog()
                .arg(opt("b").display_order(2))
                .arg(opt("a").display_order(1)),
            &["-h"],
            &["      --a <A>\n      --b <B>\n"],
            &[],
        ),
        (
            "Arg::help_heading",
            prog().arg(opt("x")).arg(opt("y").help_heading("Special")),
            &["-h"],
            &["Options:\n      --x <X>\n  -h, --help   Print help\n\nSpecial:\n      --y <Y>"],
            &[],
        ),
        (
            "Command::next_line_help",
            prog().next_line_help(true).arg(opt("x").help("Below")),
            &["-h"],
            &[
                "  --x <X>\n          Below\n",
                "  -h, --help\n          Print help",
            ],
            &[],
        ),
        (
            "Command::term_width",
            Command::new("prog")
                .term_width(40)
                .arg(opt("x").help(LONG_HELP)),
            &["-h"],
            &[concat!(
                "      --x <X>  A help text long enough\n",
                "               that it cannot stay on\n",
                "               one line of forty columns\n",
            )],
            &[],
        ),
        (
            "Command::term_width(0) does not wrap",
            Command::new("prog")
                .term_width(0)
                .arg(opt("x").help(LONG_HELP)),
            &["-h"],
            &[LONG_HELP],
            &[],
        ),
        (
            "Command::override_usage in help",
            prog()
                .override_usage("prog [-x] FILE\n       prog --list")
                .arg(opt("x")),
            &["-h"],
            &["Usage: prog [-x] FILE\n       prog --list\n\nOptions:"],
            &["[OPTIONS]"],
        ),
        (
            "Command::override_usage in errors",
            prog().override_usage("prog [-x] FILE"),
            &["--bogus"],
            &["\n\nUsage: prog [-x] FILE\n\nFor more"],
            &[],
        ),
        (
            "Command::before_help, -h",
            prog()
                .before_help("Before.")
                .before_long_help("Long before."),
            &["-h"],
            &["Before.\n\nUsage: prog"],
            &["Long before."],
        ),
        (
            "Command::before_long_help, --help",
            prog()
                .before_help("Before.")
                .before_long_help("Long before."),
            &["--help"],
            &["Long before.\n\nUsage: prog"],
            &["Before."],
        ),
        (
            "Command::after_help, -h",
            prog().after_help("After.").after_long_help("Long after."),
            &["-h"],
            &["Print help\n\nAfter."],
            &["Long after."],
        ),
        (
            "Command::after_long_help, --help",
            prog().after_help("After.").after_long_help("Long after."),
            &["--help"],
            &["Print help\n\nLong after."],
            &["After."],
        ),
        (
            "Command::subcommand_value_name",
            prog()
                .subcommand_value_name("TOOL")
                .subcommand(Command::new("a")),
            &["-h"],
            &["Usage: prog [TOOL]\n"],
            &["COMMAND"],
        ),
        (
            "Command::subcommand_help_heading",
            prog()
                .subcommand_help_heading("Tools")
                .subcommand(Command::new("a")),
            &["-h"],
            &["\nTools:\n  a\n  help  Print this message"],
            &["Commands:"],
        ),
        (
            "Command::hide",
            prog()
                .subcommand(Command::new("shown"))
                .subcommand(Command::new("secret").hide(true)),
            &["-h"],
            &["  shown\n"],
            &["secret"],
        ),
        (
            "Command::hide still has help",
            prog().subcommand(Command::new("secret").hide(true).about("Hidden")),
            &["help", "secret"],
            &["Hidden\n\nUsage: prog secret"],
            &[],
        ),
        (
            "Command::visible_alias(es)",
            prog()
                .subcommand(Command::new("one").visible_alias("1"))
                .subcommand(
                    Command::new("two")
                        .visible_aliases(["2", "ii"])
                        .alias("hidden"),
                ),
            &["-h"],
            &["  one   [aliases: 1]\n  two   [aliases: 2, ii]\n"],
            &["hidden"],
        ),
        (
            "Command::disable_help_flag",
            prog()
                .disable_help_flag(true)
                .arg(opt("x"))
                .subcommand(Command::new("a")),
            &["help"],
            &["Options:\n      --x <X>"],
            &["--help", "-h,"],
        ),
        (
            "Command::disable_version_flag",
            prog().version("1").disable_version_flag(true),
            &["-h"],
            &["-h, --help"],
            &["--version", "-V"],
        ),
        (
            "Command::disable_help_subcommand",
            prog()
                .disable_help_subcommand(true)
                .subcommand(Command::new("a")),
            &["-h"],
            &["Commands:\n  a\n\nOptions:"],
            &["  help"],
        ),
        (
            "Command::bin_name",
            prog().bin_name("my-tool"),
            &["-h"],
            &["Usage: my-tool\n"],
            &["prog"],
        ),
        (
            "Command::display_name names the version",
            prog().version("1.0").display_name("Prog Deluxe"),
            &["-V"],
            &["Prog Deluxe 1.0"],
            &[],
        ),
        (
            "Command::display_name leaves usage alone",
            prog().version("1.0").display_name("Prog Deluxe"),
            &["-h"],
            &["Usage: prog"],
            &["Deluxe"],
        ),
    ];
    for (label, cmd, argv, present, absent) in rows {
        let text = shown(&cmd, argv);
        for needle in present {
            assert!(text.contains(needle), "{label}: no {needle:?} in\n{text}");
        }
        for needle in absent {
            assert!(!text.contains(needle), "{label}: {needle:?} in\n{text}");
        }
    }
    std::env::remove_var("FENK_HELP_ROW_ENV");
}

#[test]
fn usage_lines_name_values_groups_and_the_invoked_program() {
    let source = ArgGroup::new("src").args(["dir", "url"]).required(true);
    let cases: Vec<(Command, &[&str], &str)> = vec![
        (prog().arg(opt("x")), &["prog"], "Usage: prog [OPTIONS]"),
        (prog(), &["/usr/local/bin/prog-dev"], "Usage: prog-dev"),
        (prog(), &[""], "Usage: prog"),
        (prog().bin_name("tool"), &["/bin/prog-dev"], "Usage: tool"),
        (
            prog().arg(opt("dir")).arg(opt("url")).group(source.clone()),
            &["prog"],
            "Usage: prog <--dir <DIR>|--url <URL>>",
        ),
        (
            prog()
                .arg(opt("dir"))
                .arg(opt("url"))
                .arg(opt("other"))
                .group(source),
            &["prog"],
            "Usage: prog [OPTIONS] <--dir <DIR>|--url <URL>>",
        ),
        (
            prog()
                .arg(opt("level").require_equals(true).required(true))
                .arg(opt("at").value_names(["X", "Y"]).required(true)),
            &["prog"],
            "Usage: prog --level=<LEVEL> --at <X> <Y>",
        ),
        (
            prog().arg(Arg::new("set").num_args(2).value_name("SET").required(true)),
            &["prog"],
            "Usage: prog <SET> <SET>",
        ),
        (
            prog().arg(Arg::new("set").num_args(2).value_name("SET")),
            &["prog"],
            "Usage: prog [SET] [SET]",
        ),
        (
            prog()
                .arg(opt("name").required(true))
                .arg(opt("pair").num_args(2).required(true)),
            &["prog"],
            "Usage: prog --name <NAME> --pair <PAIR> <PAIR>",
        ),
        (
            prog()
                .arg(opt("many").num_args(1..).required(true))
                .arg(opt("some").num_args(2..=3).required(true))
                .arg(opt("maybe").num_args(0..).required(true)),
            &["prog"],
            "Usage: prog --many <MANY>... --some <SOME> <SOME>... --maybe [<MAYBE>...]",
        ),
        (
            prog()
                .arg(Arg::new("input").required(true))
                .arg(Arg::new("rest").action(ArgAction::Append).last(true)),
            &["prog"],
            "Usage: prog <INPUT> [-- [REST]...]",
        ),
        (
            prog()
                .subcommand_required(true)
                .subcommand(Command::new("a")),
            &["prog"],
            "Usage: prog <COMMAND>",
        ),
    ];
    for (mut cmd, argv, usage) in cases {
        let mut full = argv.to_vec();
        full.push("--bogus-flag");
        let e = cmd.try_get_matches_from_mut(full).unwrap_err();
        assert!(
            e.to_string().contains(&format!("\n\n{usage}\n\n")),
            "{argv:?}: {e}"
        );
        assert_eq!(cmd.render_usage(), usage, "{argv:?}, after the parse");
    }
}

#[test]
fn derived_subcommands_show_their_path() {
    let _env = ENV_LOCK.lock().unwrap_or_else(|e| e.into_inner());
    let cases: &[(&[&str], ErrorKind, &str)] = &[
        (&["vcs", "-V"], ErrorKind::DisplayVersion, "vcs 1.4.0\n"),
        (
            &["vcs", "remote", "--version"],
            ErrorKind::DisplayVersion,
            "vcs remote 1.4.0\n",
        ),
        (
            &["vcs", "remote", "add", "-V"],
            ErrorKind::DisplayVersion,
            "vcs remote add 1.4.0\n",
        ),
        (
            &["/opt/bin/vcs2", "remote", "add", "--url", "u"],
            ErrorKind::MissingRequiredArgument,
            "\n\nUsage: vcs2 remote add [OPTIONS] <--dir <DIR>|--url <URL>> <NAME>\n\n",
        ),
        (
            &["/opt/bin/vcs2", "fetch", "--set", "k"],
            ErrorKind::WrongNumberOfValues,
            "2 values required for '--set <SET> <SET>' but 1 was provided",
        ),
    ];
    for (argv, kind, text) in cases {
        let (got, printed) = printed::<Vcs>(argv);
        assert_eq!(got, *kind, "{argv:?}: {printed}");
        assert!(printed.contains(text), "{argv:?}: {printed}");
    }
}

#[test]
fn help_subcommand_walks_the_path() {
    let _env = ENV_LOCK.lock().unwrap_or_else(|e| e.into_inner());
    let add_help = Vcs::command()
        .find_subcommand("remote")
        .and_then(|r| r.find_subcommand("add"))
        .and_then(|a| a.get_about())
        .map(str::to_owned)
        .unwrap();
    let cases: &[(&[&str], Result<&str, ErrorKind>)] = &[
        (&["vcs", "help"], Ok("Keep track of files.\n\nRecords")),
        (
            &["vcs", "help", "remote", "add"],
            Ok("Usage: vcs remote add [OPTIONS]"),
        ),
        (
            &["vcs", "help", "rem", "add"],
            Ok("Usage: vcs remote add [OPTIONS]"),
        ),
        // The path is found as parsing finds subcommands: by a prefix here.
        (&["vcs", "help", "fe"], Ok("Usage: vcs fetch [OPTIONS]")),
        (&["vcs", "help", "c"], Ok("Usage: vcs commit [OPTIONS]")),
        (
            &["vcs", "remote", "help", "add"],
            Ok("Usage: vcs remote add [OPTIONS]"),
        ),
        (
            &["vcs", "remote", "help", "help"],
            Ok("Usage: vcs remote help [COMMAND]...\n"),
        ),
        (
            &["vcs", "help", "remote", "nope"],
            Err(ErrorKind::InvalidSubcommand),
        ),
        (
            &["vcs", "help", "help", "commit"],
            Err(ErrorKind::InvalidSubcommand),
        ),
    ];
    for (argv, want) in cases {
        let e = Vcs::try_parse_from(*argv).unwrap_err();
        match want {
            Ok(text) => {
                assert_eq!(e.kind(), ErrorKind::DisplayHelp, "{argv:?}: {e}");
                assert_eq!(e.exit_code(), 0);
                assert!(e.to_string().contains(text), "{argv:?}: {e}");
            }
            Err(kind) => assert_eq!(e.kind(), *kind, "{argv:?}: {e}"),
        }
    }
    let e = Vcs::try_parse_from(["vcs", "help", "remote", "add"]).unwrap_err();
    assert!(e.to_string().starts_with(&add_help), "{e}");
}

#[test]
fn width_comes_from_columns_capped_by_max_term_width() {
    let _env = ENV_LOCK.lock().unwrap_or_else(|e| e.into_inner());
    let saved = std::env::var_os("COLUMNS");
    let help = "A help text long enough that it wraps at forty and at thirty columns alike";
    let cmd = Command::new("prog").arg(opt("x").help(help));
    let at = |width: usize| cmd.clone().term_width(width).render_help();
    std::env::set_var("COLUMNS", "40");
    let cases: &[(&str, Command, usize)] = &[
        ("COLUMNS", cmd.clone(), 40),
        ("a lower cap", cmd.clone().max_term_width(30), 30),
        ("a higher cap", cmd.clone().max_term_width(50), 40),
        ("no cap", cmd.clone().max_term_width(0), 40),
        (
            "term_width wins",
            cmd.clone().term_width(60).max_term_width(30),
            60,
        ),
    ];
    for (label, cmd, width) in cases {
        assert_eq!(cmd.render_help(), at(*width), "{label}");
    }
    let nested = Command::new("prog")
        .max_term_width(30)
        .subcommand(Command::new("sub").arg(opt("x").help(help)));
    let e = nested
        .try_get_matches_from(["prog", "sub", "-h"])
        .unwrap_err();
    let sub_at_30 = Command::new("sub").term_width(30).arg(opt("x").help(help));
    assert_eq!(
        e.to_string(),
        sub_at_30
            .render_help()
            .replace("Usage: sub", "Usage: prog sub")
            .trim_end(),
        "a subcommand takes its parent's width settings"
    );
    match saved {
        Some(value) => std::env::set_var("COLUMNS", value),
        None => std::env::remove_var("COLUMNS"),
    }
}

#[test]
fn help_fits_every_width_it_can() {
    let _env = ENV_LOCK.lock().unwrap_or_else(|e| e.into_inner());
    let vcs = Vcs::command();
    let commands = [
        converter(),
        vcs.clone(),
        vcs.find_subcommand("remote")
            .and_then(|r| r.find_subcommand("add"))
            .unwrap()
            .clone(),
    ];
    for cmd in &commands {
        for width in 1..=120 {
            let cmd = cmd.clone().term_width(width);
            for help in [cmd.render_help(), cmd.render_long_help()] {
                // Below 70 columns an item or a usage line may be wider
                // than the width; nothing else is.
                if width >= 70 {
                    let widest = help.lines().map(|l| l.chars().count()).max().unwrap();
                    assert!(widest <= width, "{} at {width}:\n{help}", cmd.get_name());
                }
                assert!(!help.lines().any(|l| l.ends_with(' ')), "{help}");
            }
        }
    }
}
