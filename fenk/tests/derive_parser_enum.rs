//! `#[derive(Parser)]` on an enum: the enum is the whole command line, its variants the
//! subcommands; with an external subcommand that collects every unknown name.

use std::ffi::OsString;

use fenk::error::ErrorKind;
use fenk::{CommandFactory, Parser, Subcommand};

#[derive(Parser, Debug, PartialEq)]
#[command(name = "pkg")]
enum Pkg {
    Install {
        name: String,
        #[arg(long)]
        rev: Option<String>,
    },
    Remove {
        #[arg(short)]
        force: bool,
        names: Vec<String>,
    },
    List,
    #[command(subcommand)]
    Repo(RepoCmd),
}

#[derive(Subcommand, Debug, PartialEq)]
enum RepoCmd {
    Add { url: String },
    Clear,
}

#[test]
fn variants_from_the_command_line() {
    let cases: Vec<(&[&str], Pkg)> = vec![
        (
            &["pkg", "install", "a"],
            Pkg::Install {
                name: "a".into(),
                rev: None,
            },
        ),
        (
            &["pkg", "install", "a", "--rev", "1"],
            Pkg::Install {
                name: "a".into(),
                rev: Some("1".into()),
            },
        ),
        (
            &["pkg", "remove", "-f", "a", "b"],
            Pkg::Remove {
                force: true,
                names: vec!["a".into(), "b".into()],
            },
        ),
        (
            &["pkg", "remove"],
            Pkg::Remove {
                force: false,
                names: vec![],
            },
        ),
        (&["pkg", "list"], Pkg::List),
        (
            &["pkg", "repo", "add", "u"],
            Pkg::Repo(RepoCmd::Add { url: "u".into() }),
        ),
        (&["pkg", "repo", "clear"], Pkg::Repo(RepoCmd::Clear)),
    ];
    for (argv, expected) in cases {
        assert_eq!(
            Pkg::try_parse_from(argv.iter().copied()).unwrap(),
            expected,
            "argv {argv:?}"
        );
    }
}

#[test]
fn a_subcommand_is_required() {
    let cmd = Pkg::command();
    assert_eq!(cmd.get_name(), "pkg");
    assert!(cmd.is_subcommand_required_set());
    assert!(cmd.is_arg_required_else_help_set());
    let cases: &[(&[&str], ErrorKind)] = &[
        (
            &["pkg"],
            ErrorKind::DisplayHelpOnMissingArgumentOrSubcommand,
        ),
        (&["pkg", "frobnicate"], ErrorKind::InvalidSubcommand),
        (&["pkg", "install"], ErrorKind::MissingRequiredArgument),
        // A `subcommand` variant requires a subcommand of its own.
        (
            &["pkg", "repo"],
            ErrorKind::DisplayHelpOnMissingArgumentOrSubcommand,
        ),
    ];
    for (argv, kind) in cases {
        assert_eq!(
            Pkg::try_parse_from(argv.iter().copied())
                .unwrap_err()
                .kind(),
            *kind,
            "argv {argv:?}"
        );
    }
}

#[test]
fn update_from_on_the_enum_itself() {
    let cases: Vec<(Pkg, &[&str], Pkg)> = vec![
        // Nothing is required for an update: no subcommand leaves the value alone.
        (Pkg::List, &["pkg"], Pkg::List),
        (
            Pkg::Install {
                name: "a".into(),
                rev: Some("1".into()),
            },
            &["pkg", "install", "b"],
            Pkg::Install {
                name: "b".into(),
                rev: Some("1".into()),
            },
        ),
        (
            Pkg::Install {
                name: "a".into(),
                rev: Some("1".into()),
            },
            &["pkg", "install", "--rev", "2"],
            Pkg::Install {
                name: "a".into(),
                rev: Some("2".into()),
            },
        ),
        (
            Pkg::List,
            &["pkg", "remove", "x"],
            Pkg::Remove {
                force: false,
                names: vec!["x".into()],
            },
        ),
        // The update form of a `subcommand` variant requires nothing either.
        (
            Pkg::Repo(RepoCmd::Clear),
            &["pkg", "repo"],
            Pkg::Repo(RepoCmd::Clear),
        ),
        (
            Pkg::Repo(RepoCmd::Add { url: "a".into() }),
            &["pkg", "repo", "add", "b"],
            Pkg::Repo(RepoCmd::Add { url: "b".into() }),
        ),
    ];
    for (mut value, argv, expected) in cases {
        value
            .try_update_from(argv.iter().copied())
            .unwrap_or_else(|e| panic!("argv {argv:?}: {}", e.render()));
        assert_eq!(value, expected, "argv {argv:?}");
    }
}

#[derive(Parser, Debug, PartialEq)]
#[command(name = "git")]
enum Git {
    Status,
    #[command(external_subcommand)]
    Other(Vec<String>),
}

#[derive(Parser, Debug, PartialEq)]
#[command(name = "run")]
enum RunOs {
    #[command(external_subcommand)]
    Program(Vec<OsString>),
    /// Named variants still win over the catch-all declared before them.
    Which,
}

#[test]
fn external_subcommand_collects_unknown_names() {
    let cases: Vec<(&[&str], Git)> = vec![
        (&["git", "status"], Git::Status),
        (&["git", "foo"], Git::Other(vec!["foo".into()])),
        (
            &["git", "foo", "--bar", "-x", "baz"],
            Git::Other(vec![
                "foo".into(),
                "--bar".into(),
                "-x".into(),
                "baz".into(),
            ]),
        ),
    ];
    for (argv, expected) in cases {
        assert_eq!(
            Git::try_parse_from(argv.iter().copied()).unwrap(),
            expected,
            "argv {argv:?}"
        );
    }
    // Every name belongs to an enum with an external subcommand.
    assert!(Git::has_subcommand("anything"));
}

#[test]
fn external_subcommand_of_os_strings() {
    assert_eq!(
        RunOs::try_parse_from(["run", "ls", "-l"]).unwrap(),
        RunOs::Program(vec![OsString::from("ls"), OsString::from("-l")])
    );
    assert_eq!(
        RunOs::try_parse_from(["run", "which"]).unwrap(),
        RunOs::Which
    );
}

#[test]
fn update_rebuilds_an_external_subcommand() {
    let mut value = Git::Other(vec!["a".into()]);
    value.try_update_from(["git", "b", "c"]).unwrap();
    assert_eq!(value, Git::Other(vec!["b".into(), "c".into()]));
    value.try_update_from(["git", "status"]).unwrap();
    assert_eq!(value, Git::Status);
}
