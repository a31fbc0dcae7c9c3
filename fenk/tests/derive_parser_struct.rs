//! `#[derive(Parser)]` on structs: the command's name, generic and unit structs, case styles,
//! package metadata and argument groups.

#![deny(warnings)]

use fenk::error::ErrorKind;
use fenk::{Args, CommandFactory, Parser};

/// Copies files.
///
/// Copies every source to the destination.
#[derive(Parser, Debug, PartialEq)]
#[command(version, about)]
struct Cli {
    #[arg(short, long)]
    name: String,
}

#[test]
fn the_command_is_named_after_the_package() {
    let cmd = Cli::command();
    assert_eq!(cmd.get_name(), env!("CARGO_PKG_NAME"));
    assert_eq!(cmd.get_version(), Some(env!("CARGO_PKG_VERSION")));
    // A bare `about` takes the package description; the doc comment gave the long text.
    assert_eq!(cmd.get_about(), Some(env!("CARGO_PKG_DESCRIPTION")));
    assert_eq!(
        Cli::try_parse_from(["x", "-n", "ann"]).unwrap(),
        Cli { name: "ann".into() }
    );
    assert_eq!(
        Cli::try_parse_from(["x", "--name=bo"]).unwrap(),
        Cli { name: "bo".into() }
    );
    assert_eq!(
        Cli::try_parse_from(["x"]).unwrap_err().kind(),
        ErrorKind::MissingRequiredArgument
    );
    assert_eq!(
        Cli::try_parse_from(["x", "-V"]).unwrap_err().kind(),
        ErrorKind::DisplayVersion
    );
}

#[derive(Parser, Debug, PartialEq)]
#[command(name = "cased", rename_all = "snake", rename_all_env = "kebab")]
struct Cased {
    #[arg(long)]
    dry_run: bool,
    #[arg(long, env)]
    log_level: Option<String>,
}

#[test]
fn the_container_names_and_cases_its_arguments() {
    let cmd = Cased::command();
    assert_eq!(cmd.get_name(), "cased");
    let cased = Cased::try_parse_from(["cased", "--dry_run", "--log_level", "x"]).unwrap();
    assert_eq!(
        cased,
        Cased {
            dry_run: true,
            log_level: Some("x".into())
        }
    );
    let env = cmd
        .get_arguments()
        .find(|a| a.get_id().as_str() == "log_level")
        .unwrap()
        .get_env();
    assert_eq!(env, Some("log-level"));
}

#[derive(Parser, Debug, PartialEq)]
#[command(name = "generic")]
struct Generic<T>
where
    T: Clone + Send + Sync + std::str::FromStr + 'static,
    <T as std::str::FromStr>::Err: std::error::Error + Send + Sync + 'static,
{
    #[arg(long)]
    value: T,
    #[arg(long)]
    more: Vec<T>,
}

#[test]
fn a_generic_struct_parses_its_type_arguments() {
    let parsed =
        Generic::<u32>::try_parse_from(["generic", "--value", "3", "--more", "4"]).unwrap();
    assert_eq!(
        parsed,
        Generic {
            value: 3,
            more: vec![4]
        }
    );
    let words = Generic::<String>::try_parse_from(["generic", "--value", "w"]).unwrap();
    assert_eq!(words.value, "w");
    assert_eq!(
        Generic::<u8>::try_parse_from(["generic", "--value", "300"])
            .unwrap_err()
            .kind(),
        ErrorKind::ValueValidation
    );
}

#[derive(Parser, Debug, PartialEq)]
#[command(name = "unit")]
struct Unit;

#[test]
fn a_unit_struct_takes_no_arguments() {
    assert_eq!(Unit::try_parse_from(["unit"]).unwrap(), Unit);
    assert_eq!(
        Unit::try_parse_from(["unit", "x"]).unwrap_err().kind(),
        ErrorKind::UnknownArgument
    );
    assert_eq!(
        <Unit as Args>::group_id().map(|id| id.as_str().to_owned()),
        Some("Unit".into())
    );
}

#[derive(Parser, Debug, PartialEq)]
#[command(name = "source")]
#[group(id = "source", required = true, multiple = false)]
struct Source {
    #[arg(long)]
    url: Option<String>,
    #[arg(long)]
    path: Option<String>,
}

#[derive(Parser, Debug, PartialEq)]
#[command(name = "loose")]
#[group(skip)]
struct Loose {
    #[arg(long)]
    a: Option<u8>,
}

#[test]
fn group_attributes_shape_the_argument_group() {
    assert_eq!(
        Source::try_parse_from(["source", "--url", "u"]).unwrap(),
        Source {
            url: Some("u".into()),
            path: None
        }
    );
    assert_eq!(
        Source::try_parse_from(["source"]).unwrap_err().kind(),
        ErrorKind::MissingRequiredArgument
    );
    assert_eq!(
        Source::try_parse_from(["source", "--url", "u", "--path", "p"])
            .unwrap_err()
            .kind(),
        ErrorKind::ArgumentConflict
    );
    assert_eq!(
        <Source as Args>::group_id().map(|id| id.as_str().to_owned()),
        Some("source".into())
    );
    assert_eq!(<Loose as Args>::group_id(), None);
    assert_eq!(Loose::command().get_groups().count(), 0);
    assert_eq!(
        Loose::try_parse_from(["loose", "--a", "1"]).unwrap(),
        Loose { a: Some(1) }
    );
}

#[test]
fn update_from_leaves_what_the_line_does_not_give() {
    #[derive(Parser, Debug, PartialEq)]
    #[command(name = "upd")]
    struct Upd {
        #[arg(long)]
        a: Option<u8>,
        #[arg(long)]
        b: Vec<String>,
        #[arg(long)]
        name: String,
        #[arg(short)]
        verbose: bool,
    }
    let mut value = Upd::try_parse_from(["upd", "--a", "1", "--b", "x", "--name", "n"]).unwrap();
    // The update command requires nothing, so `--name` may be left out.
    value
        .try_update_from(["upd", "--b", "y", "--b", "z"])
        .unwrap();
    assert_eq!(value.a, Some(1));
    assert_eq!(value.b, ["y", "z"]);
    assert_eq!(value.name, "n");
    value.try_update_from(["upd", "--name", "m", "-v"]).unwrap();
    assert_eq!((value.name.as_str(), value.verbose), ("m", true));
    assert_eq!(
        value
            .try_update_from(["upd", "--a", "x"])
            .unwrap_err()
            .kind(),
        ErrorKind::ValueValidation
    );
}
