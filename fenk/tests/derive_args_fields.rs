//! Every field class and action of a derived struct, read from real command lines. This file
//! also proves that a user crate under `#![deny(warnings)]` builds with the struct derives.

#![deny(warnings)]

use fenk::error::ErrorKind;
use fenk::{ArgAction, Parser};

#[derive(Parser, Debug, PartialEq)]
#[command(name = "fields")]
struct Fields {
    /// The required positional
    input: String,
    /// Every positional after it
    rest: Vec<String>,
    #[arg(short, long)]
    output: Option<String>,
    #[arg(long)]
    tags: Vec<String>,
    /// A level, with or without its value
    #[arg(long)]
    level: Option<Option<u64>>,
    #[arg(long)]
    extra: Option<Vec<u32>>,
    #[arg(long)]
    marker: (),
    #[arg(short, long)]
    verbose: bool,
    #[arg(short, action = ArgAction::Count)]
    quiet: u8,
    #[arg(long = "no-color", action = ArgAction::SetFalse)]
    color: bool,
    #[arg(long)]
    max_count: Option<u32>,
    #[arg(long, default_value = "7")]
    jobs: u8,
}

fn base() -> Fields {
    Fields {
        input: "in".into(),
        rest: vec![],
        output: None,
        tags: vec![],
        level: None,
        extra: None,
        marker: (),
        verbose: false,
        quiet: 0,
        color: true,
        max_count: None,
        jobs: 7,
    }
}

#[test]
fn each_class_and_action_reads_its_value() {
    let cases: Vec<(&[&str], Fields)> = vec![
        (&["in"], base()),
        (
            &["in", "a", "b"],
            Fields {
                rest: vec!["a".into(), "b".into()],
                ..base()
            },
        ),
        (
            &["-o", "out", "in"],
            Fields {
                output: Some("out".into()),
                ..base()
            },
        ),
        (
            &["in", "--output=x"],
            Fields {
                output: Some("x".into()),
                ..base()
            },
        ),
        (
            &["in", "--tags", "x", "--tags", "y"],
            Fields {
                tags: vec!["x".into(), "y".into()],
                ..base()
            },
        ),
        (
            &["in", "--level"],
            Fields {
                level: Some(None),
                ..base()
            },
        ),
        (
            &["in", "--level", "3"],
            Fields {
                level: Some(Some(3)),
                ..base()
            },
        ),
        (
            &["in", "--extra", "1", "--extra", "2"],
            Fields {
                extra: Some(vec![1, 2]),
                ..base()
            },
        ),
        (&["in", "--marker", "m"], base()),
        (
            &["in", "-v"],
            Fields {
                verbose: true,
                ..base()
            },
        ),
        (
            &["in", "--verbose"],
            Fields {
                verbose: true,
                ..base()
            },
        ),
        (&["in", "-qqq"], Fields { quiet: 3, ..base() }),
        (
            &["in", "--no-color"],
            Fields {
                color: false,
                ..base()
            },
        ),
        (
            &["in", "--max-count", "5"],
            Fields {
                max_count: Some(5),
                ..base()
            },
        ),
        (&["in", "--jobs", "2"], Fields { jobs: 2, ..base() }),
        (
            &["-vq", "--tags=t", "in", "r", "--level", "9", "--extra", "4"],
            Fields {
                rest: vec!["r".into()],
                tags: vec!["t".into()],
                level: Some(Some(9)),
                extra: Some(vec![4]),
                verbose: true,
                quiet: 1,
                ..base()
            },
        ),
    ];
    for (line, expected) in cases {
        let argv = std::iter::once("fields").chain(line.iter().copied());
        let parsed = Fields::try_parse_from(argv).unwrap_or_else(|e| panic!("{line:?}: {e}"));
        assert_eq!(parsed, expected, "{line:?}");
    }
}

#[test]
fn bad_lines_come_back_as_errors_with_their_kinds() {
    let cases: &[(&[&str], ErrorKind)] = &[
        (&[], ErrorKind::MissingRequiredArgument),
        (&["--verbose"], ErrorKind::MissingRequiredArgument),
        (&["in", "--level", "x"], ErrorKind::ValueValidation),
        (&["in", "--max-count", "many"], ErrorKind::ValueValidation),
        (&["in", "--bogus"], ErrorKind::UnknownArgument),
        (&["in", "--help"], ErrorKind::DisplayHelp),
    ];
    for (line, kind) in cases {
        let argv = std::iter::once("fields").chain(line.iter().copied());
        let error = Fields::try_parse_from(argv).expect_err(&format!("{line:?} must fail"));
        assert_eq!(error.kind(), *kind, "{line:?}: {error}");
    }
}

#[test]
fn doc_comments_become_help() {
    let help = Fields::try_parse_from(["fields", "--help"])
        .unwrap_err()
        .render();
    assert!(help.contains("The required positional"), "{help}");
    assert!(
        help.contains("A level, with or without its value"),
        "{help}"
    );
}

// The runtime texts of the generated reads, met by building a struct from matches that lack a
// required value.
#[derive(fenk::Args, Debug)]
struct Needs {
    #[arg(long)]
    name: String,
    #[arg(id = "user", long)]
    who: String,
}

#[test]
fn a_missing_value_names_the_id() {
    use fenk::FromArgMatches;
    let empty = fenk::Command::new("empty")
        .try_get_matches_from(["empty"])
        .unwrap();
    let error = Needs::from_arg_matches(&empty).unwrap_err();
    assert_eq!(error.kind(), ErrorKind::MissingRequiredArgument);
    assert!(
        error
            .to_string()
            .contains("the following required argument was not provided: name"),
        "{error}"
    );

    let only_name = <Needs as fenk::Args>::augment_args(fenk::Command::new("n"))
        .try_get_matches_from(["n", "--name", "a", "--user", "u"])
        .unwrap();
    let needs = Needs::from_arg_matches(&only_name).unwrap();
    assert_eq!((needs.name.as_str(), needs.who.as_str()), ("a", "u"));

    let mut without_user = <Needs as fenk::Args>::augment_args_for_update(fenk::Command::new("n"))
        .try_get_matches_from(["n", "--name", "a"])
        .unwrap();
    let error = Needs::from_arg_matches_mut(&mut without_user).unwrap_err();
    assert!(
        error
            .to_string()
            .contains("the following required argument was not provided: user"),
        "{error}"
    );
}
