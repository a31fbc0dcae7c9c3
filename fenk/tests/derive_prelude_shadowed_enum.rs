//! The enum derives name the standard items they use by absolute paths: with `Option`,
//! `Result`, `Ok`, `Err`, `String` and `Vec` shadowed by unrelated items, the generated code
//! still compiles and works. `Some` and `None` are written bare by the generated patterns and
//! arms, so only the type namespace of `Some` is shadowed here.

#![allow(dead_code, non_camel_case_types)]

use fenk::{Parser, Subcommand, ValueEnum};

struct Option;
struct Some {}
struct Result;
struct Ok;
struct Err;
struct String;
struct Vec;

#[derive(Parser, Debug, PartialEq)]
#[command(name = "shadow")]
enum Cli {
    Add {
        #[arg(long)]
        name: ::std::string::String,
        #[arg(long, value_enum)]
        color: Color,
    },
    #[command(subcommand)]
    Nested(Inner),
    #[command(flatten)]
    More(More),
    Stop,
}

#[derive(Subcommand, Debug, PartialEq)]
enum Inner {
    Start,
}

#[derive(Subcommand, Debug, PartialEq)]
enum More {
    Extra,
}

#[derive(ValueEnum, Clone, Copy, Debug, PartialEq)]
enum Color {
    Red,
    #[value(skip)]
    Hidden,
}

// The external-subcommand variant needs the standard `Vec` and `String` by their bare names;
// everything else stays shadowed.
mod external {
    use fenk::Parser;
    use std::string::String;
    use std::vec::Vec;

    struct Option;
    struct Result;
    struct Ok;
    struct Err;

    #[derive(Parser, Debug, PartialEq)]
    #[command(name = "ext")]
    pub enum Ext {
        Known,
        #[command(external_subcommand)]
        Other(Vec<String>),
    }
}

#[test]
fn shadowed_prelude_names() {
    let parse = |argv: &[&str]| Cli::try_parse_from(argv.iter().copied()).unwrap();
    assert_eq!(
        parse(&["shadow", "add", "--name", "n", "--color", "red"]),
        Cli::Add {
            name: "n".into(),
            color: Color::Red
        }
    );
    assert_eq!(
        parse(&["shadow", "nested", "start"]),
        Cli::Nested(Inner::Start)
    );
    assert_eq!(parse(&["shadow", "extra"]), Cli::More(More::Extra));
    let mut value = Cli::Stop;
    value.try_update_from(["shadow", "stop"]).unwrap();
    assert_eq!(value, Cli::Stop);
    assert!(Color::Hidden.to_possible_value().is_none());

    use external::Ext;
    assert_eq!(
        Ext::try_parse_from(["ext", "x", "y"]).unwrap(),
        Ext::Other(vec!["x".into(), "y".into()])
    );
    assert_eq!(Ext::try_parse_from(["ext", "known"]).unwrap(), Ext::Known);
}
