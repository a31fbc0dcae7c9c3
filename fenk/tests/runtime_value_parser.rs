//! `value_parser!` for every kind of type it resolves, and the other things
//! `Arg::value_parser` accepts.

use std::ffi::OsString;
use std::fmt;
use std::path::PathBuf;
use std::str::FromStr;

use fenk::builder::{IntoValueParser, PossibleValue};
use fenk::error::ErrorKind;
use fenk::{Arg, ArgMatches, Command, ValueEnum};

fn parse_with(parser: impl IntoValueParser, value: &str) -> Result<ArgMatches, fenk::Error> {
    Command::new("prog")
        .arg(Arg::new("v").long("v").value_parser(parser))
        .try_get_matches_from(["prog", "--v", value])
}

fn one<T: Clone + Send + Sync + 'static>(parser: impl IntoValueParser, value: &str) -> T {
    let mut m = parse_with(parser, value).unwrap_or_else(|e| panic!("{value:?}: {e}"));
    m.remove_one::<T>("v").unwrap()
}

fn failure(parser: impl IntoValueParser, value: &str) -> (ErrorKind, String) {
    let e = parse_with(parser, value).unwrap_err();
    (e.kind(), e.to_string())
}

#[derive(Clone, Copy, Debug, PartialEq)]
enum Color {
    Red,
    DarkBlue,
}

impl ValueEnum for Color {
    fn value_variants<'a>() -> &'a [Self] {
        &[Color::Red, Color::DarkBlue]
    }
    fn to_possible_value(&self) -> Option<PossibleValue> {
        Some(match self {
            Color::Red => PossibleValue::new("red").alias("r"),
            Color::DarkBlue => PossibleValue::new("dark-blue").hide(true),
        })
    }
}

/// A `ValueEnum` that also implements `FromStr`: the enum parser wins.
impl FromStr for Color {
    type Err = String;
    fn from_str(_: &str) -> Result<Self, String> {
        Err("FromStr must not be chosen".into())
    }
}

#[derive(Clone, Debug, PartialEq)]
struct Point(i32, i32);

#[derive(Debug)]
struct PointError;

impl fmt::Display for PointError {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        f.write_str("expected X,Y")
    }
}

impl FromStr for Point {
    type Err = PointError;
    fn from_str(s: &str) -> Result<Self, PointError> {
        let (x, y) = s.split_once(',').ok_or(PointError)?;
        Ok(Point(
            x.parse().map_err(|_| PointError)?,
            y.parse().map_err(|_| PointError)?,
        ))
    }
}

#[test]
fn builtin_types() {
    assert_eq!(one::<String>(fenk::value_parser!(String), "text"), "text");
    assert_eq!(
        one::<OsString>(fenk::value_parser!(OsString), "os"),
        OsString::from("os")
    );
    assert_eq!(
        one::<PathBuf>(fenk::value_parser!(PathBuf), "a/b"),
        PathBuf::from("a/b")
    );
    assert!(one::<bool>(fenk::value_parser!(bool), "true"));
    assert!(!one::<bool>(fenk::value_parser!(bool), "false"));
    assert_eq!(one::<char>(fenk::value_parser!(char), "x"), 'x');
    assert_eq!(one::<f32>(fenk::value_parser!(f32), "1.5"), 1.5);
    assert_eq!(one::<f64>(fenk::value_parser!(f64), "-2e3"), -2000.0);
    assert_eq!(one::<i8>(fenk::value_parser!(i8), "-128"), -128);
    assert_eq!(one::<i16>(fenk::value_parser!(i16), "300"), 300);
    assert_eq!(one::<i32>(fenk::value_parser!(i32), "-7"), -7);
    assert_eq!(
        one::<i64>(fenk::value_parser!(i64), "9000000000"),
        9_000_000_000
    );
    assert_eq!(one::<i128>(fenk::value_parser!(i128), "-1"), -1);
    assert_eq!(one::<isize>(fenk::value_parser!(isize), "5"), 5);
    assert_eq!(one::<u8>(fenk::value_parser!(u8), "255"), 255);
    assert_eq!(one::<u16>(fenk::value_parser!(u16), "65535"), 65535);
    assert_eq!(one::<u32>(fenk::value_parser!(u32), "1"), 1);
    assert_eq!(
        one::<u64>(fenk::value_parser!(u64), "18446744073709551615"),
        u64::MAX
    );
    assert_eq!(
        one::<u128>(
            fenk::value_parser!(u128),
            "340282366920938463463374607431768211455"
        ),
        u128::MAX
    );
    assert_eq!(one::<usize>(fenk::value_parser!(usize), "0"), 0);
    // Paths, not bare names, go through method lookup to the same parsers.
    assert_eq!(
        one::<u8>(fenk::value_parser!(::core::primitive::u8), "7"),
        7
    );
    assert!(failure(fenk::value_parser!(::core::primitive::u8), "-1")
        .1
        .contains("-1 is not in 0..=255"));
    assert_eq!(
        one::<String>(fenk::value_parser!(std::string::String), "s"),
        "s"
    );
}

/// A built-in type written as a path resolves to the same typed parser as its
/// bare name, so integer ranges apply to it as well.
#[test]
fn builtin_types_written_as_paths_keep_their_typed_parser() {
    let parser = || fenk::value_parser!(::core::primitive::u16).range(1..=10);
    assert_eq!(one::<u16>(parser(), "10"), 10);
    assert_eq!(failure(parser(), "11").0, ErrorKind::ValueValidation);
    assert_eq!(
        one::<PathBuf>(fenk::value_parser!(std::path::PathBuf), "p"),
        PathBuf::from("p")
    );
}

/// Inside generic code the lookup goes by the bounds in scope.
#[test]
fn generic_types_resolve_by_their_bounds() {
    fn parse_enum<E: ValueEnum + Clone + Send + Sync + 'static>(value: &str) -> E {
        one::<E>(fenk::value_parser!(E), value)
    }
    fn parse_from_str<T>(value: &str) -> T
    where
        T: FromStr + Clone + Send + Sync + 'static,
        T::Err: fmt::Display,
    {
        one::<T>(fenk::value_parser!(T), value)
    }
    assert_eq!(parse_enum::<Color>("dark-blue"), Color::DarkBlue);
    assert_eq!(parse_from_str::<Point>("3,4"), Point(3, 4));
}

#[test]
fn builtin_failures_name_the_value_and_reason() {
    let cases: Vec<((ErrorKind, String), ErrorKind, &str)> = vec![
        (
            failure(fenk::value_parser!(u8), "256"),
            ErrorKind::ValueValidation,
            "invalid value '256' for '--v <V>': 256 is not in 0..=255",
        ),
        (
            failure(fenk::value_parser!(i8), "x"),
            ErrorKind::ValueValidation,
            "invalid value 'x' for '--v <V>': invalid digit found in string",
        ),
        (
            failure(fenk::value_parser!(bool), "yes"),
            ErrorKind::InvalidValue,
            "invalid value 'yes' for '--v <V>'\n  [possible values: true, false]",
        ),
        (
            failure(fenk::value_parser!(char), "xy"),
            ErrorKind::ValueValidation,
            "too many characters in string",
        ),
        (
            failure(fenk::value_parser!(f64), "one"),
            ErrorKind::ValueValidation,
            "invalid float literal",
        ),
    ];
    for ((kind, text), want_kind, want_text) in cases {
        assert_eq!(kind, want_kind, "{text}");
        assert!(text.contains(want_text), "{text}");
    }
}

#[test]
fn integer_ranges() {
    let parser = || fenk::value_parser!(u16).range(1..=10);
    assert_eq!(one::<u16>(parser(), "10"), 10);
    let (kind, text) = failure(parser(), "0");
    assert_eq!(kind, ErrorKind::ValueValidation);
    assert!(text.contains("0 is not in 1..=10"), "{text}");
    assert_eq!(one::<i64>(fenk::value_parser!(i64).range(-5..), "-5"), -5);
    assert!(failure(fenk::value_parser!(i64).range(..0), "0")
        .1
        .contains("not in"));
}

#[test]
fn value_enums() {
    assert_eq!(one::<Color>(fenk::value_parser!(Color), "red"), Color::Red);
    assert_eq!(one::<Color>(fenk::value_parser!(Color), "r"), Color::Red);
    assert_eq!(
        one::<Color>(fenk::value_parser!(Color), "dark-blue"),
        Color::DarkBlue,
        "hidden still matches"
    );
    let (kind, text) = failure(fenk::value_parser!(Color), "RED");
    assert_eq!(kind, ErrorKind::InvalidValue);
    assert!(text.ends_with("invalid value 'RED' for '--v <V>'\n  [possible values: red]\n\nUsage: prog [OPTIONS]\n\nFor more information, try '--help'."), "{text}");

    let m = Command::new("prog")
        .arg(
            Arg::new("v")
                .long("v")
                .ignore_case(true)
                .value_parser(fenk::value_parser!(Color)),
        )
        .try_get_matches_from(["prog", "--v", "Dark-Blue"])
        .unwrap();
    assert_eq!(m.get_one::<Color>("v"), Some(&Color::DarkBlue));

    assert_eq!(<Color as ValueEnum>::from_str("R", true), Ok(Color::Red));
    assert!(<Color as ValueEnum>::from_str("R", false).is_err());
    assert_eq!(
        Color::DarkBlue.to_possible_value().unwrap().get_name(),
        "dark-blue"
    );
}

#[test]
fn from_str_types() {
    assert_eq!(
        one::<Point>(fenk::value_parser!(Point), "1,-2"),
        Point(1, -2)
    );
    let (kind, text) = failure(fenk::value_parser!(Point), "1");
    assert_eq!(kind, ErrorKind::ValueValidation);
    assert!(
        text.contains("invalid value '1' for '--v <V>': expected X,Y"),
        "{text}"
    );
    assert_eq!(
        one::<std::net::Ipv4Addr>(fenk::value_parser!(std::net::Ipv4Addr), "127.0.0.1").octets(),
        [127, 0, 0, 1]
    );
}

fn even(s: &str) -> Result<u32, String> {
    let n: u32 = s.parse().map_err(|_| format!("`{s}` is not a number"))?;
    if n.is_multiple_of(2) {
        Ok(n)
    } else {
        Err(format!("{n} is odd"))
    }
}

#[test]
fn functions_closures_and_possible_value_lists() {
    assert_eq!(one::<u32>(even, "4"), 4);
    let (kind, text) = failure(even, "3");
    assert_eq!(kind, ErrorKind::ValueValidation);
    assert!(
        text.contains("invalid value '3' for '--v <V>': 3 is odd"),
        "{text}"
    );

    let suffix = String::from("!");
    let loud =
        move |s: &str| -> Result<String, std::convert::Infallible> { Ok(format!("{s}{suffix}")) };
    assert_eq!(one::<String>(loud, "hi"), "hi!");

    assert_eq!(one::<String>(["fast", "slow"], "slow"), "slow");
    let names: &'static [&'static str] = &["a", "b"];
    assert_eq!(one::<String>(names, "a"), "a");
    assert_eq!(
        one::<String>([PossibleValue::new("on").alias("yes")], "yes"),
        "on"
    );
    let (kind, text) = failure(["fast", "slow"], "warp");
    assert_eq!(kind, ErrorKind::InvalidValue);
    assert!(text.contains("[possible values: fast, slow]"), "{text}");
}

#[test]
fn the_parser_decides_the_stored_type() {
    let cmd = Command::new("prog")
        .arg(Arg::new("plain").long("plain"))
        .arg(
            Arg::new("n")
                .long("n")
                .value_parser(fenk::value_parser!(u8))
                .default_value("3"),
        );
    let m = cmd.try_get_matches_from(["prog", "--plain", "x"]).unwrap();
    assert_eq!(
        m.get_one::<String>("plain").map(String::as_str),
        Some("x"),
        "String without a parser"
    );
    assert_eq!(
        m.get_one::<u8>("n"),
        Some(&3),
        "defaults go through the parser"
    );
    assert_eq!(
        fenk::value_parser!(u8).into_value_parser().type_name(),
        "u8"
    );
}
