//! `#[derive(Subcommand)]` end to end: unit, struct-like and one-field variants, a nested
//! subcommand enum, a flattened enum, renamed and skipped variants, read back from real
//! command lines and updated in place.

use fenk::error::ErrorKind;
use fenk::{Args, CommandFactory, FromArgMatches, Parser, Subcommand};

#[derive(Parser, Debug, PartialEq)]
#[command(name = "tool")]
struct Cli {
    #[arg(short, long)]
    verbose: bool,
    #[command(subcommand)]
    cmd: Cmd,
}

#[derive(Args, Debug, PartialEq)]
struct AddArgs {
    #[arg(short, long)]
    force: bool,
    path: String,
}

#[derive(Subcommand, Debug, PartialEq)]
enum Cmd {
    /// Start afresh.
    Init,
    /// Record changes.
    Commit {
        #[arg(short, long)]
        message: Option<String>,
        #[arg(long)]
        amend: bool,
        #[arg(long = "dry-run")]
        dry_run: bool,
    },
    Add(AddArgs),
    #[command(subcommand)]
    Remote(RemoteCmd),
    #[command(flatten)]
    Extra(ExtraCmd),
    #[command(name = "ls", alias = "list")]
    ListAll,
    #[command(skip)]
    Hidden,
}

#[derive(Subcommand, Debug, PartialEq)]
enum RemoteCmd {
    Add { name: String, url: Option<String> },
    Remove { name: String },
}

#[derive(Subcommand, Debug, PartialEq)]
#[command(rename_all = "snake")]
enum ExtraCmd {
    ShowStatus,
    Log {
        #[arg(short = 'n')]
        max_count: Option<u32>,
    },
}

fn parse(argv: &[&str]) -> Result<Cli, fenk::Error> {
    Cli::try_parse_from(argv.iter().copied())
}

fn cli(verbose: bool, cmd: Cmd) -> Cli {
    Cli { verbose, cmd }
}

#[test]
fn variants_are_read_from_the_command_line() {
    let commit = |message: Option<&str>, amend, dry_run| Cmd::Commit {
        message: message.map(String::from),
        amend,
        dry_run,
    };
    let cases: Vec<(&[&str], Cli)> = vec![
        (&["tool", "init"], cli(false, Cmd::Init)),
        (&["tool", "-v", "init"], cli(true, Cmd::Init)),
        (&["tool", "commit"], cli(false, commit(None, false, false))),
        (
            &["tool", "commit", "-m", "msg", "--amend"],
            cli(false, commit(Some("msg"), true, false)),
        ),
        (
            &["tool", "commit", "--message=x", "--dry-run"],
            cli(false, commit(Some("x"), false, true)),
        ),
        (
            &["tool", "add", "p"],
            cli(
                false,
                Cmd::Add(AddArgs {
                    force: false,
                    path: "p".into(),
                }),
            ),
        ),
        (
            &["tool", "add", "-f", "p"],
            cli(
                false,
                Cmd::Add(AddArgs {
                    force: true,
                    path: "p".into(),
                }),
            ),
        ),
        (
            &["tool", "remote", "add", "origin"],
            cli(
                false,
                Cmd::Remote(RemoteCmd::Add {
                    name: "origin".into(),
                    url: None,
                }),
            ),
        ),
        (
            &["tool", "remote", "add", "origin", "u"],
            cli(
                false,
                Cmd::Remote(RemoteCmd::Add {
                    name: "origin".into(),
                    url: Some("u".into()),
                }),
            ),
        ),
        (
            &["tool", "remote", "remove", "o"],
            cli(false, Cmd::Remote(RemoteCmd::Remove { name: "o".into() })),
        ),
        (
            &["tool", "show_status"],
            cli(false, Cmd::Extra(ExtraCmd::ShowStatus)),
        ),
        (
            &["tool", "log"],
            cli(false, Cmd::Extra(ExtraCmd::Log { max_count: None })),
        ),
        (
            &["tool", "log", "-n", "3"],
            cli(false, Cmd::Extra(ExtraCmd::Log { max_count: Some(3) })),
        ),
        (&["tool", "ls"], cli(false, Cmd::ListAll)),
        (&["tool", "list"], cli(false, Cmd::ListAll)),
    ];
    for (argv, expected) in cases {
        assert_eq!(parse(argv).unwrap(), expected, "argv {argv:?}");
    }
}

#[test]
fn command_line_errors() {
    let cases: &[(&[&str], ErrorKind)] = &[
        // The subcommand field is required: nothing at all asks for help.
        (
            &["tool"],
            ErrorKind::DisplayHelpOnMissingArgumentOrSubcommand,
        ),
        (&["tool", "-v"], ErrorKind::MissingSubcommand),
        // A `subcommand` variant requires one of its own.
        (
            &["tool", "remote"],
            ErrorKind::DisplayHelpOnMissingArgumentOrSubcommand,
        ),
        (&["tool", "add"], ErrorKind::MissingRequiredArgument),
        (
            &["tool", "remote", "add"],
            ErrorKind::MissingRequiredArgument,
        ),
        // Skipped and renamed-away names are unknown.
        (&["tool", "hidden"], ErrorKind::InvalidSubcommand),
        (&["tool", "list-all"], ErrorKind::InvalidSubcommand),
        (&["tool", "show-status"], ErrorKind::InvalidSubcommand),
        (&["tool", "commit", "--bogus"], ErrorKind::UnknownArgument),
    ];
    for (argv, kind) in cases {
        assert_eq!(parse(argv).unwrap_err().kind(), *kind, "argv {argv:?}");
    }
}

#[test]
fn has_subcommand_knows_own_and_flattened_names() {
    for name in [
        "init",
        "commit",
        "add",
        "remote",
        "ls",
        "show_status",
        "log",
    ] {
        assert!(Cmd::has_subcommand(name), "{name}");
    }
    for name in ["hidden", "list-all", "list", "extra", "show-status", ""] {
        assert!(!Cmd::has_subcommand(name), "{name}");
    }
}

#[test]
fn doc_comments_become_about_texts() {
    let cmd = Cli::command();
    let about = |name: &str| cmd.find_subcommand(name).and_then(|c| c.get_about());
    assert_eq!(about("init"), Some("Start afresh"));
    assert_eq!(about("commit"), Some("Record changes"));
}

// Reading matches back reports the two run-time errors of the generated code.
#[test]
fn from_arg_matches_errors() {
    let no_sub = fenk::Command::new("t").try_get_matches_from(["t"]).unwrap();
    let err = Cmd::from_arg_matches(&no_sub).unwrap_err();
    assert_eq!(err.kind(), ErrorKind::MissingSubcommand);
    assert!(
        err.render()
            .contains("a subcommand is required but one was not provided"),
        "{}",
        err.render()
    );

    let other = fenk::Command::new("t")
        .subcommand(fenk::Command::new("other"))
        .try_get_matches_from(["t", "other"])
        .unwrap();
    let err = Cmd::from_arg_matches(&other).unwrap_err();
    assert_eq!(err.kind(), ErrorKind::InvalidSubcommand);
    assert!(
        err.render()
            .contains("the subcommand 'other' wasn't recognized"),
        "{}",
        err.render()
    );
}

#[test]
fn update_from_keeps_or_rebuilds_the_variant() {
    let commit = |message: Option<&str>, amend| Cmd::Commit {
        message: message.map(String::from),
        amend,
        dry_run: false,
    };
    let cases: Vec<(Cli, &[&str], Cli)> = vec![
        // No subcommand: the enum is left alone.
        (cli(false, Cmd::Init), &["tool", "-v"], cli(true, Cmd::Init)),
        (
            cli(false, commit(Some("a"), true)),
            &["tool", "-v"],
            cli(true, commit(Some("a"), true)),
        ),
        // The same struct-like variant: fields not given keep their values, flags included
        // (an update does not apply a flag's off value).
        (
            cli(false, commit(Some("a"), true)),
            &["tool", "commit"],
            cli(false, commit(Some("a"), true)),
        ),
        (
            cli(false, commit(Some("a"), false)),
            &["tool", "commit", "-m", "b"],
            cli(false, commit(Some("b"), false)),
        ),
        // The same one-field variant: updated through the field's type.
        (
            cli(
                false,
                Cmd::Add(AddArgs {
                    force: true,
                    path: "p".into(),
                }),
            ),
            &["tool", "add", "q"],
            cli(
                false,
                Cmd::Add(AddArgs {
                    force: true,
                    path: "q".into(),
                }),
            ),
        ),
        // Another variant: rebuilt.
        (
            cli(false, Cmd::Init),
            &["tool", "add", "p"],
            cli(
                false,
                Cmd::Add(AddArgs {
                    force: false,
                    path: "p".into(),
                }),
            ),
        ),
        (
            cli(false, commit(Some("a"), true)),
            &["tool", "init"],
            cli(false, Cmd::Init),
        ),
        // A nested subcommand enum is updated in place: the url is kept.
        (
            cli(
                false,
                Cmd::Remote(RemoteCmd::Add {
                    name: "a".into(),
                    url: Some("u".into()),
                }),
            ),
            &["tool", "remote", "add", "b"],
            cli(
                false,
                Cmd::Remote(RemoteCmd::Add {
                    name: "b".into(),
                    url: Some("u".into()),
                }),
            ),
        ),
        // A flattened enum is updated in place when it knows the name, keeping `-n`.
        (
            cli(false, Cmd::Extra(ExtraCmd::Log { max_count: Some(3) })),
            &["tool", "log"],
            cli(false, Cmd::Extra(ExtraCmd::Log { max_count: Some(3) })),
        ),
        (
            cli(false, Cmd::Extra(ExtraCmd::Log { max_count: Some(3) })),
            &["tool", "show_status"],
            cli(false, Cmd::Extra(ExtraCmd::ShowStatus)),
        ),
        (
            cli(false, Cmd::Init),
            &["tool", "log", "-n", "2"],
            cli(false, Cmd::Extra(ExtraCmd::Log { max_count: Some(2) })),
        ),
        // A skipped variant is rebuilt whenever a subcommand is given.
        (
            cli(false, Cmd::Hidden),
            &["tool", "ls"],
            cli(false, Cmd::ListAll),
        ),
        (cli(false, Cmd::Hidden), &["tool"], cli(false, Cmd::Hidden)),
    ];
    for (mut value, argv, expected) in cases {
        value
            .try_update_from(argv.iter().copied())
            .unwrap_or_else(|e| panic!("argv {argv:?}: {}", e.render()));
        assert_eq!(value, expected, "argv {argv:?}");
    }
}

// A generic enum: the header carries the parameters and the where clause.
#[derive(Args, Debug, PartialEq)]
struct Target {
    name: String,
}

#[derive(Subcommand, Debug, PartialEq)]
enum Generic<T>
where
    T: Args,
{
    Run(T),
    Stop,
}

#[derive(Parser, Debug, PartialEq)]
#[command(name = "g")]
struct GenericCli {
    #[command(subcommand)]
    cmd: Option<Generic<Target>>,
}

#[test]
fn generic_enum() {
    let cases: Vec<(&[&str], GenericCli)> = vec![
        (&["g"], GenericCli { cmd: None }),
        (
            &["g", "stop"],
            GenericCli {
                cmd: Some(Generic::Stop),
            },
        ),
        (
            &["g", "run", "x"],
            GenericCli {
                cmd: Some(Generic::Run(Target { name: "x".into() })),
            },
        ),
    ];
    for (argv, expected) in cases {
        assert_eq!(
            GenericCli::try_parse_from(argv.iter().copied()).unwrap(),
            expected,
            "argv {argv:?}"
        );
    }
}

// An empty enum still implements both traits.
#[derive(Subcommand, Debug)]
enum Nothing {}

#[test]
fn empty_enum() {
    assert!(!Nothing::has_subcommand("x"));
    let cmd = Nothing::augment_subcommands(fenk::Command::new("t"));
    let matches = cmd.try_get_matches_from(["t"]).unwrap();
    assert_eq!(
        Nothing::from_arg_matches(&matches).unwrap_err().kind(),
        ErrorKind::MissingSubcommand
    );
}
