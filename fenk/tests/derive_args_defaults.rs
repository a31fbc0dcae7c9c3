//! Typed defaults (with and without `value_enum`, text and OS forms, single and list) and
//! skipped fields (with and without a value) of derived structs.

#![deny(warnings)]

use std::ffi::OsString;
use std::path::PathBuf;

use fenk::{Parser, ValueEnum};

#[derive(ValueEnum, Clone, Copy, Debug, PartialEq)]
enum Mode {
    Fast,
    Slow,
    ReadOnly,
}

#[derive(Parser, Debug, PartialEq)]
#[command(name = "defaults")]
struct Defaults {
    #[arg(long, default_value_t)]
    count: u16,
    #[arg(long, default_value_t = 5)]
    retries: u32,
    #[arg(long, default_value_t = Mode::ReadOnly, value_enum)]
    mode: Mode,
    #[arg(value_enum)]
    #[arg(long, default_value_t = Mode::Slow)]
    fallback: Mode,
    #[arg(long, default_values_t = [1, 2])]
    ids: Vec<u32>,
    #[arg(long, value_enum, default_values_t = [Mode::Fast, Mode::ReadOnly])]
    modes: Vec<Mode>,
    #[arg(long, default_value_os_t = PathBuf::from("/tmp"))]
    dir: PathBuf,
    #[arg(long, default_values_os_t = [OsString::from("a"), OsString::from("b")])]
    names: Vec<OsString>,
    #[arg(skip)]
    cache: Vec<u64>,
    // The value converts with `.into()`: an unsuffixed literal is an `i32`.
    #[arg(skip = 42)]
    size: i64,
    #[arg(skip = "label")]
    label: String,
}

fn defaults() -> Defaults {
    Defaults {
        count: 0,
        retries: 5,
        mode: Mode::ReadOnly,
        fallback: Mode::Slow,
        ids: vec![1, 2],
        modes: vec![Mode::Fast, Mode::ReadOnly],
        dir: PathBuf::from("/tmp"),
        names: vec!["a".into(), "b".into()],
        cache: vec![],
        size: 42,
        label: "label".into(),
    }
}

#[test]
fn typed_defaults_fill_what_the_line_omits() {
    let cases: Vec<(&[&str], Defaults)> = vec![
        (&[], defaults()),
        (
            &["--count", "3", "--retries", "1"],
            Defaults {
                count: 3,
                retries: 1,
                ..defaults()
            },
        ),
        (
            &["--mode", "fast", "--fallback", "read-only"],
            Defaults {
                mode: Mode::Fast,
                fallback: Mode::ReadOnly,
                ..defaults()
            },
        ),
        (
            &["--ids", "7"],
            Defaults {
                ids: vec![7],
                ..defaults()
            },
        ),
        (
            &["--modes", "slow", "--modes", "fast"],
            Defaults {
                modes: vec![Mode::Slow, Mode::Fast],
                ..defaults()
            },
        ),
        (
            &["--dir", "/x", "--names", "z"],
            Defaults {
                dir: "/x".into(),
                names: vec!["z".into()],
                ..defaults()
            },
        ),
    ];
    for (line, expected) in cases {
        let argv = std::iter::once("defaults").chain(line.iter().copied());
        assert_eq!(
            Defaults::try_parse_from(argv).unwrap(),
            expected,
            "{line:?}"
        );
    }
    let error = Defaults::try_parse_from(["defaults", "--mode", "medium"]).unwrap_err();
    assert_eq!(error.kind(), fenk::error::ErrorKind::InvalidValue);
}

#[test]
fn typed_defaults_are_shown_by_their_text() {
    let cmd = <Defaults as fenk::CommandFactory>::command();
    let default_of = |id: &str| -> Vec<String> {
        let arg = cmd
            .get_arguments()
            .find(|a| a.get_id().as_str() == id)
            .unwrap();
        arg.get_default_values()
            .iter()
            .map(|v| v.to_string_lossy().into_owned())
            .collect()
    };
    assert_eq!(default_of("count"), ["0"]);
    assert_eq!(default_of("mode"), ["read-only"]);
    assert_eq!(default_of("modes"), ["fast", "read-only"]);
    assert_eq!(default_of("dir"), ["/tmp"]);
    assert_eq!(default_of("names"), ["a", "b"]);
    // A second command reads the same process-wide texts.
    let again = <Defaults as fenk::CommandFactory>::command();
    assert_eq!(again.get_arguments().count(), cmd.get_arguments().count());
}

#[test]
fn skipped_fields_are_not_arguments_and_updates_leave_them() {
    let cmd = <Defaults as fenk::CommandFactory>::command();
    assert!(cmd
        .get_arguments()
        .all(|a| !["cache", "size", "label"].contains(&a.get_id().as_str())));
    assert_eq!(
        Defaults::try_parse_from(["defaults", "--size", "1"])
            .unwrap_err()
            .kind(),
        fenk::error::ErrorKind::UnknownArgument
    );

    let mut value = defaults();
    value.cache.push(9);
    value.size = 1;
    value.try_update_from(["defaults", "--count", "4"]).unwrap();
    assert_eq!(
        (value.count, value.cache.as_slice(), value.size),
        (4, &[9u64][..], 1i64)
    );
}
