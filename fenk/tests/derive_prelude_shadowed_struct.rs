//! The struct derives name the standard items they use by absolute paths: with `Result`, `Ok`,
//! `Err`, `String` and `Vec` shadowed by unrelated items and `Some` shadowed in the type
//! namespace, the generated code still compiles and works.
//!
//! `Option` (the return type of `Args::group_id`), the values `Some` and `None`, and `Vec` in
//! the reads of list fields are written bare by the generated code, and so are `String` and
//! `Vec` in the blocks of typed defaults: `Option` is left alone, and the module that shadows
//! `String` and `Vec` has no list fields and no typed defaults.

#![allow(dead_code, non_camel_case_types)]

mod shadowed {
    use fenk::{Args, Parser, Subcommand};

    pub struct Some {}
    pub struct Result;
    pub struct Ok;
    pub struct Err;
    pub struct String;
    pub struct Vec;

    #[derive(Parser, Debug, PartialEq)]
    #[command(name = "shadow")]
    pub struct Cli {
        #[arg(long)]
        pub name: ::std::string::String,
        #[arg(long)]
        pub level: Option<Option<u8>>,
        #[arg(long, default_value = "3")]
        pub jobs: u8,
        #[arg(skip = 9u8)]
        pub skipped: u8,
        #[command(flatten)]
        pub extra: Extra,
        #[command(flatten)]
        pub maybe: Option<Maybe>,
        #[command(subcommand)]
        pub action: Option<Action>,
    }

    #[derive(Args, Debug, PartialEq)]
    pub struct Extra {
        #[arg(short)]
        pub quiet: bool,
    }

    #[derive(Args, Debug, PartialEq)]
    pub struct Maybe {
        #[arg(long)]
        pub flag: bool,
    }

    #[derive(Subcommand, Debug, PartialEq)]
    pub enum Action {
        Go,
    }
}

#[test]
fn generated_code_does_not_see_the_shadows() {
    use fenk::Parser;
    use shadowed::*;
    let cli =
        Cli::try_parse_from(["shadow", "--name", "n", "--level", "-q", "--flag", "go"]).unwrap();
    assert_eq!(
        cli,
        Cli {
            name: "n".into(),
            level: ::std::option::Option::Some(::std::option::Option::None),
            jobs: 3,
            skipped: 9,
            extra: Extra { quiet: true },
            maybe: ::std::option::Option::Some(Maybe { flag: true }),
            action: ::std::option::Option::Some(Action::Go),
        }
    );
    let error = Cli::try_parse_from(["shadow"]).unwrap_err();
    assert_eq!(
        error.kind(),
        fenk::error::ErrorKind::MissingRequiredArgument
    );
}
