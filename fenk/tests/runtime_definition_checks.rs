//! Mistakes in a command's definition panic, naming the clash and both
//! parties, both from `Command::debug_assert` and (in debug builds) on the
//! first parse; a definition using every feature passes.

use std::panic::{catch_unwind, AssertUnwindSafe};

use fenk::builder::{ArgPredicate, PossibleValuesParser};
use fenk::{Arg, ArgAction, ArgGroup, Command};

fn panic_text(f: impl FnOnce()) -> Option<String> {
    let payload = catch_unwind(AssertUnwindSafe(f)).err()?;
    Some(match payload.downcast::<String>() {
        Ok(text) => *text,
        Err(payload) => payload
            .downcast_ref::<&str>()
            .map(|s| s.to_string())
            .unwrap_or_default(),
    })
}

fn flag(id: &'static str) -> Arg {
    Arg::new(id).long(id).action(ArgAction::SetTrue)
}

#[test]
fn each_mistake_names_both_parties() {
    let p = || Command::new("p");
    let cases: Vec<(Command, &str)> = vec![
        (
            p().arg(flag("verbose").short('v'))
                .arg(Arg::new("verbose").short('x')),
            "command `p`: the id `verbose` is used by two arguments: `verbose` (--verbose) and `verbose` (-x)",
        ),
        (
            p().arg(flag("g")).group(ArgGroup::new("g")),
            "the id `g` is used by both an argument, `g` (--g), and a group",
        ),
        (
            p().arg(flag("verbose").short('v'))
                .arg(flag("version").short('v')),
            "the short name `-v` is used by both `verbose` (--verbose) and `version` (--version)",
        ),
        (
            p().arg(flag("a").short_alias('z'))
                .arg(Arg::new("b").short('z')),
            "the short name `-z` is used by both `a` (--a) and `b` (-z)",
        ),
        (
            p().arg(flag("all")).arg(flag("every").alias("all")),
            "the long name `--all` is used by both `all` (--all) and `every` (--every)",
        ),
        (
            p().arg(flag("a").visible_alias("b")).arg(flag("b")),
            "the long name `--b` is used by both `a` (--a) and `b` (--b)",
        ),
        (
            p().arg(flag("a"))
                .arg(flag("g").global(true).short('g'))
                .subcommand(Command::new("s").arg(Arg::new("t").short('g'))),
            "command `p`: in subcommand `s`: the short name `-g` is used by both `t` (-g) and `g` (--g)",
        ),
        (
            p().subcommand(Command::new("add").alias("new"))
                .subcommand(Command::new("new")),
            "the subcommand name `new` is used by both `add` and `new`",
        ),
        (
            p().arg(flag("a").requires("output")),
            "argument `a` names `output` in `requires`, but no argument or group has that id",
        ),
        (
            p().arg(flag("a").conflicts_with("b")),
            "argument `a` names `b` in `conflicts_with`",
        ),
        (
            p().arg(flag("a").overrides_with("b")),
            "argument `a` names `b` in `overrides_with`",
        ),
        (
            p().arg(flag("a").required_unless_present_all(["a", "c"])),
            "argument `a` names `c` in `required_unless_present`",
        ),
        (
            p().arg(flag("a").required_if_eq("mode", "x")),
            "argument `a` names `mode` in `required_if_eq`",
        ),
        (
            p().arg(Arg::new("a").long("a").requires_if("x", "b")),
            "argument `a` names `b` in `requires_if`",
        ),
        (
            p().arg(Arg::new("a").long("a").default_value_if("b", ArgPredicate::IsPresent, "1")),
            "argument `a` names `b` in `default_value_if`",
        ),
        (
            p().arg(flag("a"))
                .group(ArgGroup::new("g").arg("a").arg("b")),
            "group `g` names `b` in `args`",
        ),
        (
            p().arg(flag("a"))
                .group(ArgGroup::new("g").arg("a").requires("z")),
            "group `g` names `z` in `requires`",
        ),
        (
            p().arg(flag("a"))
                .group(ArgGroup::new("g").arg("a").conflicts_with("z")),
            "group `g` names `z` in `conflicts_with`",
        ),
        (
            p().arg(flag("a"))
                .group(ArgGroup::new("g").arg("a"))
                .arg(Arg::new("b").long("b").default_value_if("g", "x", "1")),
            "argument `b` compares the value of the group `g` in `default_value_if`",
        ),
        (
            p().arg(Arg::new("files").action(ArgAction::Append))
                .arg(Arg::new("dest")),
            "positional `files` takes a varying number of values, so `dest` after it could not get its values",
        ),
        (
            p().arg(Arg::new("a").last(true)).arg(Arg::new("b").last(true)),
            "positionals `a` and `b` both take the values after `--` (`last(true)`)",
        ),
        (
            p().arg(Arg::new("a").last(true).index(1)).arg(Arg::new("b").index(2)),
            "positional `b` comes after `a`, which takes the values after `--` (`last(true)`)",
        ),
        (
            p().arg(Arg::new("a").num_args(1..).trailing_var_arg(true).index(1))
                .arg(Arg::new("b").num_args(1..).trailing_var_arg(true).index(2)),
            "positional `a` takes a varying number of values, so `b` after it could not get its values",
        ),
        (
            p().arg(Arg::new("a").trailing_var_arg(true)).arg(Arg::new("b")),
            "positional `a` has `trailing_var_arg(true)` but `b` comes after it",
        ),
        (
            p().arg(flag("a").trailing_var_arg(true)),
            "argument `a` (--a) has `trailing_var_arg(true)` but is not a positional",
        ),
        (
            p().arg(Arg::new("first")).arg(Arg::new("second").required(true)),
            "optional positional `first` comes before the required positional `second`",
        ),
        (
            p().arg(Arg::new("a").long("")),
            "argument `a` has the long name \"\", which is empty or holds a blank or `=`",
        ),
        (
            p().arg(Arg::new("a").long("dry run")),
            "argument `a` has the long name \"dry run\"",
        ),
        (
            p().arg(Arg::new("a").long("a").alias("k=v")),
            "argument `a` has the long name \"k=v\"",
        ),
        (
            p().arg(Arg::new("a").short('-')),
            "argument `a` has the short name '-'",
        ),
        (
            p().arg(Arg::new("a").long("a").env("")),
            "argument `a` reads the environment variable \"\", whose name is empty or holds `=` or NUL",
        ),
        (
            p().arg(Arg::new("a").long("a").env("A=B")),
            "reads the environment variable \"A=B\"",
        ),
        (
            p().arg(Arg::new("a").long("a").env("A\0")),
            "reads the environment variable \"A\\0\"",
        ),
        (
            p().arg(
                Arg::new("verbose")
                    .long("verbose")
                    .value_parser(fenk::value_parser!(bool))
                    .action(ArgAction::Count),
            ),
            "argument `verbose` has the action Count, which stores a `u8`, but its value parser reads `bool`",
        ),
        (
            p().arg(
                Arg::new("n")
                    .long("n")
                    .value_parser(fenk::value_parser!(u32))
                    .action(ArgAction::SetTrue),
            ),
            "argument `n` has the action SetTrue, which stores a `bool`, but its value parser reads `u32`",
        ),
        (
            p().arg(
                Arg::new("n")
                    .long("n")
                    .value_parser(fenk::value_parser!(u32))
                    .default_value("abc"),
            ),
            "argument `n` has the default \"abc\", which its value parser rejects: invalid digit found in string",
        ),
        (
            p().arg(
                Arg::new("n")
                    .long("n")
                    .value_parser(fenk::value_parser!(u8))
                    .value_delimiter(',')
                    .default_value("1,300"),
            ),
            "argument `n` has the default \"300\", which its value parser rejects: 300 is not in 0..=255",
        ),
        (
            p().arg(
                Arg::new("when")
                    .long("when")
                    .value_parser(PossibleValuesParser::new(["auto", "never"]))
                    .num_args(0..=1)
                    .default_missing_value("always"),
            ),
            "argument `when` has the default \"always\", which its value parser rejects",
        ),
        (
            p().arg(flag("a")).arg(
                Arg::new("n")
                    .long("n")
                    .value_parser(fenk::value_parser!(u8))
                    .default_value_if("a", ArgPredicate::IsPresent, "-1"),
            ),
            "argument `n` has the default \"-1\", which its value parser rejects",
        ),
        (
            p().group(ArgGroup::new("mode").required(true)),
            "group `mode` is required but has no members",
        ),
        (
            p().arg(Arg::new("point").long("point").num_args(2).value_names(["X", "Y", "Z"])),
            "argument `point` has 3 value names but takes at most 2 values",
        ),
        (
            p().arg(flag("f").default_value("yes")),
            "argument `f` has the default \"yes\", which its value parser rejects",
        ),
    ];
    for (cmd, text) in cases {
        let from_assert = panic_text(|| cmd.debug_assert())
            .unwrap_or_else(|| panic!("no panic for the case expecting {text:?}"));
        assert!(
            from_assert.contains(text),
            "expected {text:?} in {from_assert:?}"
        );
        // Debug builds run the same check on the first parse.
        if cfg!(debug_assertions) {
            let from_parse = panic_text(|| {
                let _ = cmd.clone().try_get_matches_from(["p"]);
            });
            assert_eq!(from_parse.as_deref(), Some(&*from_assert));
        }
    }
}

/// Every feature, correctly: the check passes and a command line parses.
#[test]
fn a_definition_using_every_feature_passes() {
    let cmd = Command::new("tool")
        .version("1.0")
        .propagate_version(true)
        .infer_subcommands(true)
        .subcommand_negates_reqs(true)
        .allow_missing_positional(true)
        .arg(
            Arg::new("verbose")
                .short('v')
                .long("verbose")
                .visible_short_alias('V')
                .action(ArgAction::Count)
                .value_parser(fenk::value_parser!(u8))
                .global(true)
                .overrides_with("quiet"),
        )
        .arg(
            Arg::new("quiet")
                .short('q')
                .action(ArgAction::SetTrue)
                .value_parser(fenk::value_parser!(bool)),
        )
        .arg(
            Arg::new("color")
                .long("color")
                .alias("colour")
                .value_parser(PossibleValuesParser::new(["auto", "never"]))
                .ignore_case(true)
                .default_value("auto")
                .env("TOOL_COLOR_CHECK")
                .group("output"),
        )
        .arg(
            Arg::new("json")
                .long("json")
                .action(ArgAction::SetTrue)
                .group("output")
                .conflicts_with("plain")
                .requires_if("true", "color"),
        )
        .arg(Arg::new("plain").long("plain").action(ArgAction::SetTrue))
        .arg(
            Arg::new("level")
                .long("level")
                .default_value_if("json", "true", "3")
                .required_unless_present_any(["quiet", "output"])
                .required_if_eq("color", "never"),
        )
        .arg(
            Arg::new("point")
                .long("point")
                .value_names(["X", "Y"])
                .allow_negative_numbers(true)
                .require_equals(false),
        )
        .arg(
            Arg::new("list")
                .long("list")
                .exclusive(true)
                .action(ArgAction::SetTrue),
        )
        .arg(Arg::new("first"))
        .arg(Arg::new("second").required(true))
        .arg(
            Arg::new("rest")
                .action(ArgAction::Append)
                .num_args(1..)
                .trailing_var_arg(true)
                .allow_hyphen_values(true),
        )
        .arg(Arg::new("extra").action(ArgAction::Append).last(true))
        .group(ArgGroup::new("output").multiple(true).requires("verbose"))
        .subcommand(
            Command::new("remote")
                .visible_alias("rem")
                .arg(Arg::new("name").required(true))
                .subcommand(Command::new("add").alias("new")),
        )
        .subcommand(Command::new("push").hide(true));
    cmd.debug_assert();
    let m = cmd
        .try_get_matches_from(["tool", "-v", "--level", "2", "x", "y", "-z", "--", "e"])
        .unwrap();
    let text = |id: &str| m.get_one::<String>(id).map(String::as_str);
    assert_eq!((text("first"), text("second")), (Some("x"), Some("y")));
    // Once the trailing list has started it takes `--` and all after it.
    let rest: Vec<&String> = m.get_many::<String>("rest").unwrap().collect();
    assert_eq!(rest, ["-z", "--", "e"]);
    assert_eq!(text("extra"), None);
    assert_eq!(m.get_count("verbose"), 1);
}

#[test]
fn the_check_runs_once_and_again_after_a_change() {
    let mut cmd = Command::new("p").arg(flag("a"));
    cmd.try_get_matches_from_mut(["p"]).unwrap();
    // Adding a clashing argument to a checked command is checked again.
    let changed = cmd.clone().arg(Arg::new("b").long("a"));
    if cfg!(debug_assertions) {
        let text = panic_text(|| {
            let _ = changed.try_get_matches_from(["p"]);
        });
        assert!(text.unwrap().contains("`--a` is used by both"));
    }
}

mod through_derives {
    //! Mistakes made in derived definitions surface on the first parse.

    use fenk::{Args, CommandFactory, Parser};

    #[derive(Args, Debug)]
    struct Logging {
        #[arg(long)]
        verbose: bool,
    }

    #[derive(Parser, Debug)]
    #[command(name = "flat")]
    struct Flattened {
        #[arg(long)]
        verbose: bool,
        #[command(flatten)]
        logging: Logging,
    }

    #[derive(Parser, Debug)]
    #[command(name = "shorts")]
    struct SameShort {
        #[arg(short)]
        verbose: bool,
        #[arg(short)]
        version_check: bool,
    }

    #[derive(Parser, Debug)]
    #[command(name = "needs")]
    struct RequiresNothing {
        #[arg(long, requires = "output")]
        input: Option<String>,
    }

    #[derive(Parser, Debug)]
    #[command(name = "counted")]
    struct CountIntoBool {
        #[arg(short, action = fenk::ArgAction::Count)]
        verbose: bool,
    }

    #[test]
    fn derived_mistakes_panic_with_both_parties() {
        let cases: [(fn(), &str); 4] = [
            (
                || Flattened::command().debug_assert(),
                "command `flat`: the id `verbose` is used by two arguments: `verbose` (--verbose) and `verbose` (--verbose)",
            ),
            (
                || SameShort::command().debug_assert(),
                "command `shorts`: the short name `-v` is used by both `verbose` (-v) and `version_check` (-v)",
            ),
            (
                || RequiresNothing::command().debug_assert(),
                "command `needs`: argument `input` names `output` in `requires`",
            ),
            (
                || CountIntoBool::command().debug_assert(),
                "argument `verbose` has the action Count, which stores a `u8`, but its value parser reads `bool`",
            ),
        ];
        for (check, text) in cases {
            let shown = super::panic_text(check).expect("the definition check panics");
            assert!(shown.contains(text), "expected {text:?} in {shown:?}");
        }
        if cfg!(debug_assertions) {
            let shown = super::panic_text(|| {
                let _ = Flattened::try_parse_from(["flat"]);
            });
            assert!(shown
                .unwrap()
                .contains("the id `verbose` is used by two arguments"));
        }
    }
}
