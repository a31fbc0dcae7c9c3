//! Command lines parsed against hand-built commands: tokens, actions, value
//! counts, sources, checks, subcommands, help and version.

use std::ffi::OsString;

use fenk::error::ErrorKind;
use fenk::{Arg, ArgAction, ArgGroup, ArgMatches, Command, ValueSource};

fn run(cmd: &Command, args: &[&str]) -> Result<ArgMatches, fenk::Error> {
    cmd.clone()
        .try_get_matches_from(std::iter::once("prog").chain(args.iter().copied()))
}

fn ok(cmd: &Command, args: &[&str]) -> ArgMatches {
    run(cmd, args).unwrap_or_else(|e| panic!("argv {args:?}: {e}"))
}

fn err(cmd: &Command, args: &[&str]) -> fenk::Error {
    match run(cmd, args) {
        Ok(m) => panic!("argv {args:?} parsed: {m:?}"),
        Err(e) => e,
    }
}

fn strings(m: &ArgMatches, id: &str) -> Option<Vec<String>> {
    m.get_many::<String>(id).map(|v| v.cloned().collect())
}

/// An option `--name/-n`, flags `-a -b -c`, a count `-v`, a negatable
/// `--no-color`, an appending `--tag`, and positionals `input` and `rest...`.
fn tool() -> Command {
    Command::new("prog")
        .arg(Arg::new("name").short('n').long("name"))
        .arg(Arg::new("a").short('a').action(ArgAction::SetTrue))
        .arg(Arg::new("b").short('b').action(ArgAction::SetTrue))
        .arg(
            Arg::new("c")
                .short('c')
                .long("cc")
                .alias("see")
                .action(ArgAction::SetTrue),
        )
        .arg(Arg::new("verbose").short('v').action(ArgAction::Count))
        .arg(
            Arg::new("color")
                .long("no-color")
                .action(ArgAction::SetFalse),
        )
        .arg(
            Arg::new("tag")
                .long("tag")
                .short_alias('t')
                .action(ArgAction::Append),
        )
        .arg(Arg::new("input"))
        .arg(Arg::new("rest").action(ArgAction::Append))
}

#[test]
fn tokens_map_to_arguments() {
    type Check = fn(&ArgMatches) -> bool;
    let cases: &[(&[&str], Check)] = &[
        (&["--name", "x"], |m| {
            m.get_one::<String>("name").unwrap() == "x"
        }),
        (&["--name=x=y"], |m| {
            m.get_one::<String>("name").unwrap() == "x=y"
        }),
        (&["--name="], |m| {
            m.get_one::<String>("name").unwrap().is_empty()
        }),
        (&["-n", "x"], |m| {
            m.get_one::<String>("name").unwrap() == "x"
        }),
        (&["-nx"], |m| m.get_one::<String>("name").unwrap() == "x"),
        (&["-n=x"], |m| m.get_one::<String>("name").unwrap() == "x"),
        (&["-abnx"], |m| {
            m.get_flag("a") && m.get_flag("b") && m.get_one::<String>("name").unwrap() == "x"
        }),
        (&["-n", "-"], |m| {
            m.get_one::<String>("name").unwrap() == "-"
        }),
        (&["--name", "a", "--name", "b"], |m| {
            m.get_one::<String>("name").unwrap() == "b"
        }),
        (&["--see", "--cc"], |m| m.get_flag("c")),
        (&["-vvv", "-v"], |m| m.get_count("verbose") == 4),
        (&[], |m| {
            m.get_count("verbose") == 0 && m.get_flag("color") && !m.get_flag("a")
        }),
        (&["--no-color"], |m| !m.get_flag("color")),
        (&["--tag", "x", "-t", "y"], |m| {
            strings(m, "tag").unwrap() == ["x", "y"]
        }),
        (&["in", "r1", "r2"], |m| {
            m.get_one::<String>("input").unwrap() == "in"
                && strings(m, "rest").unwrap() == ["r1", "r2"]
        }),
        (&["in", "--", "-a", "--name"], |m| {
            strings(m, "rest").unwrap() == ["-a", "--name"] && !m.get_flag("a")
        }),
        (&["--", "-v"], |m| {
            m.get_one::<String>("input").unwrap() == "-v"
        }),
        (&["-5"], |m| m.get_one::<String>("input").unwrap() == "-5"),
        (&["-n", "-1.5"], |m| {
            m.get_one::<String>("name").unwrap() == "-1.5"
        }),
    ];
    let cmd = tool();
    for (argv, check) in cases {
        assert!(check(&ok(&cmd, argv)), "argv {argv:?}");
    }
}

#[test]
fn count_saturates_at_u8_max() {
    let argv: Vec<&str> = std::iter::repeat_n("-v", 300).collect();
    assert_eq!(ok(&tool(), &argv).get_count("verbose"), 255);
}

#[test]
fn bad_tokens_are_errors_with_kinds() {
    let cases: &[(&[&str], ErrorKind, &str)] = &[
        (
            &["--nope"],
            ErrorKind::UnknownArgument,
            "unexpected argument '--nope' found",
        ),
        (
            &["-az"],
            ErrorKind::UnknownArgument,
            "unexpected argument 'z' in '-az' found",
        ),
        (
            &["in", "r", "--x"],
            ErrorKind::UnknownArgument,
            "unexpected argument '--x' found",
        ),
        (
            &["--name"],
            ErrorKind::InvalidValue,
            "a value is required for '--name <NAME>' but none was supplied",
        ),
        (
            &["--name", "--cc"],
            ErrorKind::InvalidValue,
            "a value is required for '--name <NAME>'",
        ),
        (
            &["--cc=1"],
            ErrorKind::TooManyValues,
            "unexpected value '1' for '--cc' found; no more were expected",
        ),
    ];
    let cmd = tool();
    for (argv, kind, text) in cases {
        let e = err(&cmd, argv);
        assert_eq!(e.kind(), *kind, "argv {argv:?}: {e}");
        let shown = e.to_string();
        assert!(shown.starts_with("error: "), "{shown}");
        assert!(shown.contains(text), "argv {argv:?}: {shown}");
        assert!(shown.ends_with("\n\nUsage: prog [OPTIONS] [INPUT] [REST]...\n\nFor more information, try '--help'."), "{shown}");
        assert_eq!(e.exit_code(), 2);
        assert!(e.use_stderr());
    }
}

#[test]
fn num_args_ranges() {
    let cmd = Command::new("prog")
        .arg(
            Arg::new("opt")
                .long("opt")
                .num_args(0..=1)
                .default_missing_value("dflt"),
        )
        .arg(Arg::new("two").long("two").num_args(2..=3))
        .arg(Arg::new("few").long("few").num_args(..=2))
        .arg(Arg::new("exact").long("exact").num_args(2))
        .arg(
            Arg::new("many")
                .long("many")
                .num_args(1..)
                .action(ArgAction::Append),
        )
        .arg(Arg::new("sub_arg").long("sub-arg"))
        .subcommand(Command::new("sub"));
    type Case<'a> = (&'a [&'a str], &'a str, Option<&'a [&'a str]>);
    let cases: &[Case] = &[
        (&["--opt"], "opt", Some(&["dflt"])),
        (&["--opt", "v"], "opt", Some(&["v"])),
        (&["--opt=v"], "opt", Some(&["v"])),
        (&["--two", "a", "b", "c", "d"], "two", None),
        (&["--few", "a", "b", "c"], "few", None),
        (&["--two", "a", "b", "c"], "two", Some(&["a", "b", "c"])),
        (&["--two", "a", "b"], "two", Some(&["a", "b"])),
        (&["--few"], "few", Some(&[])),
        (&["--few", "a", "b"], "few", Some(&["a", "b"])),
        (&["--exact", "a", "b"], "exact", Some(&["a", "b"])),
        (
            &["--many", "a", "b", "--sub-arg", "x"],
            "many",
            Some(&["a", "b"]),
        ),
        (&["--many", "a", "sub"], "many", Some(&["a"])),
    ];
    for (argv, id, want) in cases {
        match (run(&cmd, argv), want) {
            (Ok(m), Some(want)) => assert_eq!(strings(&m, id).unwrap(), *want, "argv {argv:?}"),
            (Ok(m), None) => panic!("argv {argv:?} parsed: {m:?}"),
            (Err(e), Some(_)) => panic!("argv {argv:?}: {e}"),
            (Err(e), None) => {
                assert_eq!(e.kind(), ErrorKind::InvalidSubcommand, "{e}");
                assert!(e.to_string().contains("unrecognized subcommand"), "{e}");
            }
        }
    }
    let m = ok(&cmd, &["--many", "a", "sub"]);
    assert_eq!(
        m.subcommand_name(),
        Some("sub"),
        "a subcommand name ends a value list"
    );

    let errors: &[(&[&str], ErrorKind, &str)] = &[
        (
            &["--two", "a"],
            ErrorKind::TooFewValues,
            "at least 2 values required by '--two <TWO> <TWO>...' but only 1 was provided",
        ),
        (
            &["--exact", "a"],
            ErrorKind::WrongNumberOfValues,
            "2 values required for '--exact <EXACT> <EXACT>' but 1 was provided",
        ),
        (
            &["--exact"],
            ErrorKind::InvalidValue,
            "a value is required for '--exact <EXACT> <EXACT>'",
        ),
        (
            &["--exact=a"],
            ErrorKind::WrongNumberOfValues,
            "but 1 was provided",
        ),
    ];
    for (argv, kind, text) in errors {
        let e = err(&cmd, argv);
        assert_eq!(e.kind(), *kind, "argv {argv:?}: {e}");
        assert!(e.to_string().contains(text), "argv {argv:?}: {e}");
    }
}

#[test]
fn occurrences_keep_their_groups() {
    let cmd = Command::new("prog").arg(
        Arg::new("p")
            .long("p")
            .num_args(1..=2)
            .action(ArgAction::Append),
    );
    let mut m = ok(&cmd, &["--p", "a", "b", "--p", "c"]);
    let groups: Vec<Vec<String>> = m
        .remove_occurrences::<String>("p")
        .unwrap()
        .map(Iterator::collect)
        .collect();
    assert_eq!(groups, vec![vec!["a", "b"], vec!["c"]]);
    assert!(!m.contains_id("p"), "removed");
}

#[test]
fn hyphen_values_index_and_last() {
    let cmd = Command::new("prog")
        .arg(Arg::new("second").index(2))
        .arg(Arg::new("first").index(1).allow_hyphen_values(true))
        .arg(Arg::new("raw").num_args(1..).last(true))
        .arg(Arg::new("expr").long("expr").allow_hyphen_values(true))
        .arg(Arg::new("eq").long("eq").require_equals(true));
    let m = ok(&cmd, &["-x", "two", "--expr", "-y", "--", "a", "-b"]);
    assert_eq!(m.get_one::<String>("first").unwrap(), "-x");
    assert_eq!(m.get_one::<String>("second").unwrap(), "two");
    assert_eq!(m.get_one::<String>("expr").unwrap(), "-y");
    assert_eq!(strings(&m, "raw").unwrap(), ["a", "-b"]);

    assert_eq!(ok(&cmd, &["--eq=v"]).get_one::<String>("eq").unwrap(), "v");
    let e = err(&cmd, &["--eq", "v"]);
    assert_eq!(e.kind(), ErrorKind::NoEquals, "{e}");
    assert!(cmd
        .clone()
        .render_usage()
        .ends_with("[FIRST] [SECOND] [-- [RAW]...]"));
}

#[test]
fn delimiters_split_values_from_every_source() {
    std::env::set_var("FENK_PARSE_DELIM", "e1;e2");
    let cmd = Command::new("prog")
        .arg(
            Arg::new("d")
                .long("d")
                .value_delimiter(',')
                .action(ArgAction::Append),
        )
        .arg(
            Arg::new("e")
                .long("e")
                .env("FENK_PARSE_DELIM")
                .value_delimiter(';')
                .action(ArgAction::Append),
        )
        .arg(
            Arg::new("f")
                .long("f")
                .value_delimiter('|')
                .default_value("x|y")
                .action(ArgAction::Append),
        );
    let m = ok(&cmd, &["--d", "a,b", "--d=c"]);
    assert_eq!(strings(&m, "d").unwrap(), ["a", "b", "c"]);
    assert_eq!(strings(&m, "e").unwrap(), ["e1", "e2"]);
    assert_eq!(strings(&m, "f").unwrap(), ["x", "y"]);
}

#[test]
fn values_come_from_command_line_then_env_then_default() {
    std::env::set_var("FENK_PARSE_SRC_SET", "from-env");
    std::env::set_var("FENK_PARSE_SRC_EMPTY", "");
    let cmd = Command::new("prog")
        .arg(
            Arg::new("x")
                .long("x")
                .env("FENK_PARSE_SRC_SET")
                .default_value("dflt"),
        )
        .arg(
            Arg::new("y")
                .long("y")
                .env("FENK_PARSE_SRC_UNSET")
                .default_value("dflt"),
        )
        .arg(Arg::new("z").long("z").env("FENK_PARSE_SRC_EMPTY"))
        .arg(Arg::new("w").long("w").default_values(["1", "2"]))
        .arg(
            Arg::new("os")
                .long("os")
                .action(ArgAction::Append)
                .default_values([std::ffi::OsStr::new("o")]),
        );
    let m = ok(&cmd, &[]);
    assert_eq!(m.get_one::<String>("x").unwrap(), "from-env");
    assert_eq!(m.value_source("x"), Some(ValueSource::EnvVariable));
    assert_eq!(m.get_one::<String>("y").unwrap(), "dflt");
    assert_eq!(m.value_source("y"), Some(ValueSource::DefaultValue));
    assert!(!m.contains_id("z"), "an empty variable counts as unset");
    assert_eq!(strings(&m, "w").unwrap(), ["1", "2"]);
    assert_eq!(strings(&m, "os").unwrap(), ["o"]);
    let m = ok(&cmd, &["--x", "cli"]);
    assert_eq!(m.get_one::<String>("x").unwrap(), "cli");
    assert_eq!(m.value_source("x"), Some(ValueSource::CommandLine));
}

#[test]
fn flag_environment_variables_are_switches() {
    let cases: &[(&str, Option<bool>)] = &[
        ("1", Some(true)),
        ("true", Some(true)),
        ("YES", Some(true)),
        ("on", Some(true)),
        ("0", Some(false)),
        ("false", Some(false)),
        ("no", Some(false)),
        ("Off", Some(false)),
        ("", Some(false)),
        ("maybe", None),
    ];
    for (i, (value, want)) in cases.iter().enumerate() {
        let var: &'static str = Box::leak(format!("FENK_PARSE_FLAG_{i}").into_boxed_str());
        std::env::set_var(var, value);
        let cmd = Command::new("prog")
            .arg(
                Arg::new("on")
                    .long("on")
                    .env(var)
                    .action(ArgAction::SetTrue),
            )
            .arg(
                Arg::new("off")
                    .long("off")
                    .env(var)
                    .action(ArgAction::SetFalse),
            )
            .arg(Arg::new("n").long("n").env(var).action(ArgAction::Count));
        match (run(&cmd, &[]), want) {
            (Ok(m), Some(want)) => {
                assert_eq!(m.get_flag("on"), *want, "{value:?}");
                assert_eq!(m.get_flag("off"), !*want, "{value:?}");
                assert_eq!(m.get_count("n"), u8::from(*want), "{value:?}");
                let source = if *want {
                    ValueSource::EnvVariable
                } else {
                    ValueSource::DefaultValue
                };
                assert_eq!(m.value_source("on"), Some(source), "{value:?}");
            }
            (Err(e), None) => {
                assert_eq!(e.kind(), ErrorKind::InvalidValue);
                assert!(e.to_string().contains(var), "{e}");
            }
            (got, _) => panic!("{value:?}: {got:?}"),
        }
    }
}

#[test]
fn required_requires_and_conflicts() {
    let cmd = Command::new("prog")
        .arg(Arg::new("req").long("req").required(true))
        .arg(Arg::new("pos").required(true))
        .arg(
            Arg::new("dflt")
                .long("dflt")
                .required(true)
                .default_value("d"),
        )
        .arg(Arg::new("user").long("user").requires("pass"))
        .arg(Arg::new("pass").long("pass"))
        .arg(
            Arg::new("quiet")
                .long("quiet")
                .action(ArgAction::SetTrue)
                .conflicts_with("loud"),
        )
        .arg(Arg::new("loud").long("loud").action(ArgAction::SetTrue));
    ok(&cmd, &["--req", "r", "p"]);
    ok(&cmd, &["--req", "r", "p", "--user", "u", "--pass", "x"]);
    let cases: &[(&[&str], ErrorKind, &str)] = &[
        (
            &[],
            ErrorKind::MissingRequiredArgument,
            "error: the following required arguments were not provided:\n  --req <REQ>\n  <POS>\n\nUsage:",
        ),
        (&["p", "--req", "r", "--user", "u"], ErrorKind::MissingRequiredArgument, "provided:\n  --pass <PASS>\n"),
        (&["p", "--req", "r", "--quiet", "--loud"], ErrorKind::ArgumentConflict, "the argument '--quiet' cannot be used with '--loud'"),
        (&["--quiet", "--loud"], ErrorKind::ArgumentConflict, "cannot be used with"),
    ];
    for (argv, kind, text) in cases {
        let e = err(&cmd, argv);
        assert_eq!(e.kind(), *kind, "argv {argv:?}: {e}");
        assert!(e.to_string().contains(text), "argv {argv:?}: {e}");
    }
}

#[test]
fn groups_required_single_and_present() {
    let cmd = Command::new("prog")
        .arg(Arg::new("json").long("json").action(ArgAction::SetTrue))
        .arg(Arg::new("yaml").long("yaml").action(ArgAction::SetTrue))
        .arg(Arg::new("level").long("level").default_value("1"))
        .arg(
            Arg::new("depth")
                .long("depth")
                .env("FENK_PARSE_GROUP_DEPTH"),
        )
        .group(
            ArgGroup::new("format")
                .args(["json", "yaml"])
                .required(true),
        )
        .group(
            ArgGroup::new("Tuning")
                .multiple(true)
                .args([fenk::Id::from("level"), fenk::Id::from("depth")]),
        );

    let m = ok(&cmd, &["--json"]);
    assert!(m.contains_id("format"));
    assert_eq!(m.get_one::<fenk::Id>("format").unwrap().as_str(), "json");
    assert!(
        !m.contains_id("Tuning"),
        "a member holding only its default leaves the group absent"
    );
    assert!(m.contains_id("level"));

    let m = ok(&cmd, &["--yaml", "--level", "3"]);
    assert!(m.contains_id("Tuning"));

    std::env::set_var("FENK_PARSE_GROUP_DEPTH", "9");
    let m = ok(&cmd, &["--yaml"]);
    std::env::remove_var("FENK_PARSE_GROUP_DEPTH");
    assert!(
        m.contains_id("Tuning"),
        "a member from the environment makes the group present"
    );

    let e = err(&cmd, &[]);
    assert_eq!(e.kind(), ErrorKind::MissingRequiredArgument);
    assert!(e.to_string().contains("\n  <--json|--yaml>"), "{e}");
    let e = err(&cmd, &["--json", "--yaml"]);
    assert_eq!(e.kind(), ErrorKind::ArgumentConflict);
    assert!(
        e.to_string()
            .contains("the argument '--json' cannot be used with '--yaml'"),
        "{e}"
    );
}

#[test]
fn group_conflicts_and_renames() {
    let cmd = Command::new("prog")
        .arg(Arg::new("a").long("a").action(ArgAction::SetTrue))
        .arg(Arg::new("b").long("b").action(ArgAction::SetTrue))
        .arg(
            Arg::new("c")
                .long("c")
                .action(ArgAction::SetTrue)
                .conflicts_with("g"),
        )
        .group(
            ArgGroup::new("Opts")
                .multiple(true)
                .name("g")
                .args(["a", "b"]),
        );
    assert!(ok(&cmd, &["--a", "--b"]).contains_id("g"));
    assert_eq!(
        err(&cmd, &["--b", "--c"]).kind(),
        ErrorKind::ArgumentConflict
    );

    let cmd = Command::new("prog")
        .arg(Arg::new("a").long("a").action(ArgAction::SetTrue))
        .arg(Arg::new("b").long("b").action(ArgAction::SetTrue))
        .arg(Arg::new("c").long("c").action(ArgAction::SetTrue))
        .arg(Arg::new("d").long("d").action(ArgAction::SetTrue))
        .group(
            ArgGroup::new("x")
                .id("ab")
                .args(["a", "b"])
                .multiple(true)
                .conflicts_with("c")
                .requires("d"),
        );
    ok(&cmd, &["--c"]);
    ok(&cmd, &["--a", "--b", "--d"]);
    let e = err(&cmd, &["--a", "--d", "--c"]);
    assert!(
        e.to_string()
            .contains("the argument '--a' cannot be used with '--c'"),
        "{e}"
    );
    let e = err(&cmd, &["--b"]);
    assert_eq!(e.kind(), ErrorKind::MissingRequiredArgument);
    assert!(e.to_string().contains("provided:\n  --d\n"), "{e}");
}

fn with_subcommands() -> Command {
    Command::new("prog")
        .version("2.0")
        .propagate_version(true)
        .arg(
            Arg::new("verbose")
                .short('v')
                .long("verbose")
                .global(true)
                .action(ArgAction::SetTrue),
        )
        .arg(Arg::new("config").long("config").global(true))
        .subcommand(
            Command::new("build")
                .alias("b")
                .about("Build it")
                .arg(
                    Arg::new("release")
                        .long("release")
                        .action(ArgAction::SetTrue),
                )
                .subcommand(Command::new("deep").arg(Arg::new("x").long("x"))),
        )
        .subcommand(Command::new("clean").hide(true))
        .subcommand_required(true)
}

#[test]
fn subcommands_and_global_arguments() {
    let cmd = with_subcommands();
    let m = ok(&cmd, &["b", "--release"]);
    let (name, sub) = m.subcommand().unwrap();
    assert_eq!(name, "build", "an alias gives the subcommand's name");
    assert!(sub.get_flag("release"));
    assert!(
        !sub.contains_id(""),
        "ordinary subcommands hold nothing under \"\""
    );

    let cases: &[(&[&str], bool, Option<&str>)] = &[
        (&["-v", "build"], true, None),
        (&["build", "-v"], true, None),
        (&["build", "deep", "--verbose"], true, None),
        (
            &["--config", "top", "build", "deep", "--config", "low"],
            false,
            Some("low"),
        ),
        (&["--config", "top", "build", "deep"], false, Some("top")),
    ];
    for (argv, verbose, config) in cases {
        let m = ok(&cmd, argv);
        let build = m.subcommand_matches("build").unwrap();
        for level in [&m, build] {
            assert_eq!(level.get_flag("verbose"), *verbose, "argv {argv:?}");
            assert_eq!(
                level.get_one::<String>("config").map(String::as_str),
                *config,
                "argv {argv:?}"
            );
        }
        if let Some(deep) = build.subcommand_matches("deep") {
            assert_eq!(deep.get_flag("verbose"), *verbose, "argv {argv:?}");
            assert_eq!(
                deep.get_one::<String>("config").map(String::as_str),
                *config,
                "argv {argv:?}"
            );
        }
    }

    let cases: &[(&[&str], ErrorKind, &str)] = &[
        (
            &[],
            ErrorKind::MissingSubcommand,
            "'prog' requires a subcommand but one was not provided\n  [subcommands: build]",
        ),
        (
            &["-v"],
            ErrorKind::MissingSubcommand,
            "requires a subcommand",
        ),
        (
            &["bild"],
            ErrorKind::InvalidSubcommand,
            "unrecognized subcommand 'bild'",
        ),
        (
            &["build", "--release=1"],
            ErrorKind::TooManyValues,
            "Usage: prog build [OPTIONS] [COMMAND]",
        ),
        (&["build", "-V"], ErrorKind::DisplayVersion, "build 2.0"),
        (&["--version"], ErrorKind::DisplayVersion, "prog 2.0"),
        (
            &["help", "build", "deep"],
            ErrorKind::DisplayHelp,
            "Usage: prog build deep [OPTIONS]",
        ),
        (
            &["help", "nope"],
            ErrorKind::InvalidSubcommand,
            "unrecognized subcommand 'nope'",
        ),
    ];
    for (argv, kind, text) in cases {
        let e = err(&cmd, argv);
        assert_eq!(e.kind(), *kind, "argv {argv:?}: {e}");
        assert!(e.to_string().contains(text), "argv {argv:?}: {e}");
    }
}

#[test]
fn removed_subcommand_leaves_the_parent() {
    let mut m = ok(&with_subcommands(), &["build"]);
    let (name, sub) = m.remove_subcommand().unwrap();
    assert_eq!(name, "build");
    assert!(sub.contains_id("release"));
    assert_eq!(m.subcommand_name(), None);
}

#[test]
fn external_subcommands_collect_the_rest() {
    let cmd = Command::new("prog")
        .arg(Arg::new("v").short('v').action(ArgAction::SetTrue))
        .subcommand(Command::new("known"))
        .external_subcommand_value_parser(fenk::value_parser!(OsString));
    let mut m = ok(&cmd, &["-v", "ext", "--flag", "-v", "--", "x"]);
    assert!(m.get_flag("v"));
    let (name, mut sub) = m.remove_subcommand().unwrap();
    assert_eq!(name, "ext");
    assert!(sub.contains_id(""));
    let values: Vec<OsString> = sub.remove_many::<OsString>("").unwrap().collect();
    assert_eq!(values, ["--flag", "-v", "--", "x"]);

    let mut m = ok(&cmd, &["ext"]);
    let (_, mut sub) = m.remove_subcommand().unwrap();
    assert_eq!(
        sub.remove_many::<OsString>("").unwrap().count(),
        0,
        "present even without values"
    );
    assert!(!ok(&cmd, &["known"])
        .subcommand_matches("known")
        .unwrap()
        .contains_id(""));
}

#[cfg(unix)]
#[test]
fn invalid_utf8_is_an_error_only_where_text_is_needed() {
    use std::os::unix::ffi::OsStringExt;
    let bad = OsString::from_vec(vec![b'a', 0xff]);
    let cmd = Command::new("prog")
        .arg(Arg::new("text").long("text"))
        .arg(
            Arg::new("raw")
                .long("raw")
                .value_parser(fenk::value_parser!(OsString)),
        )
        .arg(
            Arg::new("path")
                .short('p')
                .value_parser(fenk::value_parser!(std::path::PathBuf)),
        );
    let argv = |flag: &str| vec![OsString::from("prog"), OsString::from(flag), bad.clone()];
    let e = cmd
        .clone()
        .try_get_matches_from(argv("--text"))
        .unwrap_err();
    assert_eq!(e.kind(), ErrorKind::InvalidUtf8);
    let m = cmd.clone().try_get_matches_from(argv("--raw")).unwrap();
    assert_eq!(m.get_one::<OsString>("raw"), Some(&bad));
    let mut stuck = b"-p".to_vec();
    stuck.extend_from_slice(bad.as_encoded_bytes());
    let m = cmd
        .clone()
        .try_get_matches_from([OsString::from("prog"), OsString::from_vec(stuck)])
        .unwrap();
    assert_eq!(
        m.get_one::<std::path::PathBuf>("path").unwrap().as_os_str(),
        bad.as_os_str()
    );
    let e = cmd
        .try_get_matches_from([OsString::from("prog"), bad.clone()])
        .unwrap_err();
    assert_eq!(e.kind(), ErrorKind::UnknownArgument);
}

#[test]
fn help_and_version_requests() {
    let cmd = Command::new("prog")
        .about("Short about")
        .long_about("Long about.\n\nMore.")
        .version("1.0")
        .long_version("1.0 (build 7)")
        .arg(
            Arg::new("level")
                .short('l')
                .long("level")
                .help("Level")
                .long_help("The level.\nSecond line."),
        )
        .arg(Arg::new("secret").long("secret").hide(true))
        .arg(Arg::new("file").required(true).help("Input"));
    let short = err(&cmd, &["-h"]);
    assert_eq!(short.kind(), ErrorKind::DisplayHelp);
    assert_eq!((short.exit_code(), short.use_stderr()), (0, false));
    assert_eq!(
        short.to_string(),
        "Short about\n\nUsage: prog [OPTIONS] <FILE>\n\nArguments:\n  <FILE>  Input\n\nOptions:\n  \
         -l, --level <LEVEL>  Level\n  -h, --help           Print help\n  -V, --version        Print version"
    );
    let long = err(&cmd, &["--level", "x", "--help"]).to_string();
    assert!(long.starts_with("Long about.\n\nMore.\n\nUsage:"), "{long}");
    assert!(
        long.contains("  -l, --level <LEVEL>\n          The level.\n          Second line.\n"),
        "{long}"
    );
    assert!(!long.contains("secret"));
    assert_eq!(err(&cmd, &["-V"]).to_string(), "prog 1.0");
    assert_eq!(err(&cmd, &["--version"]).to_string(), "prog 1.0 (build 7)");
    assert_eq!(cmd.render_version(), "prog 1.0\n");
    assert_eq!(err(&cmd, &["-V"]).render(), "prog 1.0\n");

    let quiet = Command::new("prog")
        .arg_required_else_help(true)
        .arg(Arg::new("x").long("x"));
    let e = err(&quiet, &[]);
    assert_eq!(
        e.kind(),
        ErrorKind::DisplayHelpOnMissingArgumentOrSubcommand
    );
    assert_eq!((e.exit_code(), e.use_stderr()), (2, true));
    assert!(e.to_string().starts_with("Usage: prog [OPTIONS]\n"), "{e}");
    ok(&quiet, &["--x", "1"]);
}

#[test]
fn automatic_flags_give_way() {
    let cmd = Command::new("prog")
        .version("1")
        .arg(Arg::new("host").short('h').long("host"))
        .arg(Arg::new("show").long("show").action(ArgAction::Help))
        .arg(
            Arg::new("print-version")
                .long("print-version")
                .action(ArgAction::Version),
        )
        .arg(Arg::new("ver").short('V').action(ArgAction::SetTrue));
    assert_eq!(
        ok(&cmd, &["-h", "x"]).get_one::<String>("host").unwrap(),
        "x"
    );
    assert!(ok(&cmd, &["-V"]).get_flag("ver"));
    assert_eq!(err(&cmd, &["--help"]).kind(), ErrorKind::DisplayHelp);
    assert_eq!(err(&cmd, &["--show"]).kind(), ErrorKind::DisplayHelp);
    assert_eq!(err(&cmd, &["--print-version"]).to_string(), "prog 1");
    assert_eq!(err(&cmd, &["--version"]).kind(), ErrorKind::DisplayVersion);
    let help = cmd.render_help();
    assert!(
        help.contains("\n      --help ") && help.contains("\n      --version "),
        "{help}"
    );

    let bare = Command::new("prog")
        .disable_help_flag(true)
        .version("1")
        .disable_version_flag(true);
    assert_eq!(err(&bare, &["--help"]).kind(), ErrorKind::UnknownArgument);
    assert_eq!(err(&bare, &["-V"]).kind(), ErrorKind::UnknownArgument);
}

#[test]
fn help_layout_follows_headings_and_display_order() {
    let cmd = Command::new("prog")
        .arg(Arg::new("z").long("z").display_order(5))
        .arg(Arg::new("a").long("a"))
        .next_help_heading("Extra")
        .arg(
            Arg::new("e")
                .long("e")
                .default_value("v")
                .hide_default_value(true),
        )
        .next_help_heading(None)
        .arg(
            Arg::new("m")
                .long("m")
                .value_parser(["x", "y"])
                .visible_alias("mm"),
        )
        .next_display_order(100)
        .arg(Arg::new("late").long("late").hide(true))
        .next_display_order(None)
        .subcommand(Command::new("two").display_order(2))
        .subcommand(
            Command::new("one")
                .display_order(1)
                .visible_alias("1")
                .about("First"),
        );
    let help = cmd.render_help();
    let expected = "Usage: prog [OPTIONS] [COMMAND]\n\nCommands:\n  one   First [aliases: 1]\n  two\n  help  \
                    Print this message or the help of the given subcommand(s)\n\nOptions:\n      --a <A>\n      \
                    --m <M>  [aliases: --mm] [possible values: x, y]\n      --z <Z>\n  -h, --help   Print help\n\n\
                    Extra:\n      --e <E>\n";
    assert_eq!(help, expected);
}

#[test]
fn matches_accessors() {
    let cmd = Command::new("prog")
        .arg(
            Arg::new("n")
                .long("n")
                .value_parser(fenk::value_parser!(u16))
                .action(ArgAction::Append),
        )
        .arg(Arg::new("flag").long("flag").action(ArgAction::SetTrue));
    let mut m = ok(&cmd, &["--n", "1", "--n", "2"]);
    assert_eq!(m.get_one::<u16>("n"), Some(&1));
    assert_eq!(
        m.get_many::<u16>("n").unwrap().copied().collect::<Vec<_>>(),
        [1, 2]
    );
    assert_eq!(
        m.ids().map(|id| id.as_str()).collect::<Vec<_>>(),
        ["n", "flag"]
    );
    let values = m.remove_many::<u16>("n").unwrap();
    assert_eq!(values.len(), 2);
    assert_eq!(values.collect::<Vec<_>>(), [1, 2]);
    assert_eq!(m.remove_one::<u16>("n"), None);
    assert_eq!(m.remove_one::<bool>("flag"), Some(false));
    assert_eq!(m.get_one::<String>("unknown"), None);
    assert!(!m.get_flag("unknown"));
}

#[test]
#[should_panic(
    expected = "argument `n` holds values of type `u16`, but was read as `alloc::string::String`"
)]
fn reading_the_wrong_type_panics() {
    let cmd = Command::new("prog").arg(
        Arg::new("n")
            .long("n")
            .value_parser(fenk::value_parser!(u16)),
    );
    let mut m = ok(&cmd, &["--n", "1"]);
    let _ = m.remove_one::<String>("n");
}

#[test]
#[should_panic(expected = "argument `n` holds values of type `u16`")]
fn reading_the_wrong_type_panics_without_values() {
    let cmd = Command::new("prog").arg(
        Arg::new("n")
            .long("n")
            .num_args(0..=1)
            .value_parser(fenk::value_parser!(u16)),
    );
    let m = ok(&cmd, &["--n"]);
    let _ = m.get_one::<u8>("n");
}

#[test]
fn definition_checks() {
    let good = with_subcommands();
    good.debug_assert();
    let cases: Vec<(Command, &str)> = vec![
        (
            Command::new("p")
                .arg(Arg::new("a"))
                .arg(Arg::new("a").long("x")),
            "the id `a` is used by two arguments: `a` and `a` (--x)",
        ),
        (
            Command::new("p")
                .arg(Arg::new("a").long("x"))
                .arg(Arg::new("b").long("x")),
            "the long name `--x` is used by both `a` (--x) and `b` (--x)",
        ),
        (
            Command::new("p").arg(Arg::new("a").requires("zz")),
            "argument `a` names `zz` in `requires`, but no argument or group has that id",
        ),
        (
            Command::new("p").group(ArgGroup::new("g").arg("zz")),
            "group `g` names `zz` in `args`",
        ),
        (
            Command::new("p")
                .arg(Arg::new("g").short('g').global(true))
                .subcommand(Command::new("s").arg(Arg::new("t").short('g'))),
            "in subcommand `s`: the short name `-g` is used by both `t` (-g) and `g` (-g)",
        ),
    ];
    for (cmd, text) in cases {
        let problem = std::panic::catch_unwind(std::panic::AssertUnwindSafe(|| cmd.debug_assert()))
            .unwrap_err();
        let message = problem.downcast_ref::<String>().unwrap();
        assert!(message.contains(text), "{message}");
    }
}

#[test]
fn deep_subcommand_paths_are_rejected_not_overflowed() {
    let mut cmd = Command::new("leaf");
    for _ in 0..70 {
        cmd = Command::new("s").subcommand(cmd.name("s"));
    }
    let argv: Vec<&str> = std::iter::repeat_n("s", 70).collect();
    let e = err(&cmd, &argv);
    assert_eq!(e.kind(), ErrorKind::UnknownArgument);
    assert!(e.to_string().contains("nest deeper"), "{e}");
}
