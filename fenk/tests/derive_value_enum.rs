//! `#[derive(ValueEnum)]` end to end: the variants as possible values, renamed, aliased,
//! documented and skipped, parsed from a real command line and used as a typed default.

use fenk::error::ErrorKind;
use fenk::{Parser, ValueEnum};

#[derive(ValueEnum, Clone, Copy, Debug, PartialEq)]
enum Level {
    Debug,
    Info,
    /// Something looks wrong.
    #[value(name = "warn", alias = "w")]
    Warning,
    ReadOnly,
    #[value(skip)]
    Custom,
}

#[derive(ValueEnum, Clone, Copy, Debug, PartialEq)]
#[value(rename_all = "snake")]
enum Mode {
    ReadOnly,
    ReadWrite,
}

#[derive(Parser, Debug, PartialEq)]
#[command(name = "app")]
struct Cli {
    #[arg(long, value_enum, default_value_t = Level::Info)]
    level: Level,
    #[arg(long)]
    mode: Option<Mode>,
}

#[test]
fn possible_values_are_listed_without_skipped_variants() {
    assert_eq!(
        Level::value_variants(),
        &[Level::Debug, Level::Info, Level::Warning, Level::ReadOnly]
    );
    let names: Vec<String> = Level::value_variants()
        .iter()
        .map(|v| v.to_possible_value().unwrap().get_name().to_string())
        .collect();
    assert_eq!(names, ["debug", "info", "warn", "read-only"]);
    assert!(Level::Custom.to_possible_value().is_none());
    assert_eq!(
        Level::Warning.to_possible_value().unwrap().get_help(),
        Some("Something looks wrong")
    );
    assert_eq!(Level::Debug.to_possible_value().unwrap().get_help(), None);
    assert_eq!(
        Mode::ReadOnly.to_possible_value().unwrap().get_name(),
        "read_only"
    );
}

#[test]
fn values_from_the_command_line() {
    let cases: Vec<(&[&str], Cli)> = vec![
        (
            &["app"],
            Cli {
                level: Level::Info,
                mode: None,
            },
        ),
        (
            &["app", "--level", "debug"],
            Cli {
                level: Level::Debug,
                mode: None,
            },
        ),
        (
            &["app", "--level=warn"],
            Cli {
                level: Level::Warning,
                mode: None,
            },
        ),
        (
            &["app", "--level", "w"],
            Cli {
                level: Level::Warning,
                mode: None,
            },
        ),
        (
            &["app", "--level", "read-only", "--mode", "read_write"],
            Cli {
                level: Level::ReadOnly,
                mode: Some(Mode::ReadWrite),
            },
        ),
    ];
    for (argv, expected) in cases {
        assert_eq!(
            Cli::try_parse_from(argv.iter().copied()).unwrap(),
            expected,
            "argv {argv:?}"
        );
    }
}

#[test]
fn names_outside_the_possible_values_are_refused() {
    for argv in [
        &["app", "--level", "warning"][..],
        &["app", "--level", "custom"],
        &["app", "--level", "ReadOnly"],
        &["app", "--mode", "read-only"],
    ] {
        assert_eq!(
            Cli::try_parse_from(argv.iter().copied())
                .unwrap_err()
                .kind(),
            ErrorKind::InvalidValue,
            "argv {argv:?}"
        );
    }
}

#[test]
fn from_str_matches_names_and_aliases() {
    assert_eq!(Level::from_str("w", false), Ok(Level::Warning));
    assert_eq!(Level::from_str("READ-ONLY", true), Ok(Level::ReadOnly));
    assert!(Level::from_str("custom", false).is_err());
}

// Variants with fields are fine once skipped.
#[derive(ValueEnum, Clone, Debug, PartialEq)]
enum Shape {
    Square,
    #[value(skip)]
    Other(String),
}

#[derive(ValueEnum, Clone, Debug, PartialEq)]
enum Nothing {}

#[test]
fn skipped_payloads_and_empty_enums() {
    assert_eq!(Shape::value_variants(), &[Shape::Square]);
    assert!(Shape::Other("x".into()).to_possible_value().is_none());
    assert!(Nothing::value_variants().is_empty());
}
