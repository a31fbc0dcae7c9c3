//! The builder calls users name in attributes, each against command lines:
//! argv rows checked against the values parsed or the kind of the error.

use fenk::builder::{
    ArgPredicate, BoolishValueParser, FalseyValueParser, NonEmptyStringValueParser,
    PossibleValuesParser, StringValueParser, TypedValueParser,
};
use fenk::error::ErrorKind;
use fenk::{Arg, ArgAction, ArgGroup, ArgMatches, Command};

type Check = fn(&ArgMatches) -> bool;

/// What one command line must give.
enum Want {
    Ok(Check),
    Err(ErrorKind),
}

fn run(cmd: &Command, args: &[&str]) -> Result<ArgMatches, fenk::Error> {
    cmd.clone()
        .try_get_matches_from(std::iter::once("prog").chain(args.iter().copied()))
}

/// Runs every row against `cmd`, naming the feature in failures.
fn table(feature: &str, cmd: Command, rows: &[(&[&str], Want)]) {
    for (argv, want) in rows {
        match (run(&cmd, argv), want) {
            (Ok(m), Want::Ok(check)) => {
                assert!(check(&m), "{feature}: argv {argv:?} gave {m:?}")
            }
            (Err(e), Want::Err(kind)) => {
                assert_eq!(e.kind(), *kind, "{feature}: argv {argv:?}: {e}")
            }
            (Ok(m), Want::Err(kind)) => {
                panic!("{feature}: argv {argv:?} parsed to {m:?}, expected {kind:?}")
            }
            (Err(e), Want::Ok(_)) => panic!("{feature}: argv {argv:?} failed: {e}"),
        }
    }
}

fn one<'m>(m: &'m ArgMatches, id: &str) -> Option<&'m str> {
    m.get_one::<String>(id).map(String::as_str)
}

fn many(m: &ArgMatches, id: &str) -> Vec<String> {
    m.get_many::<String>(id)
        .map(|v| v.cloned().collect())
        .unwrap_or_default()
}

fn flag(id: &'static str, short: char) -> Arg {
    Arg::new(id).short(short).action(ArgAction::SetTrue)
}

fn opt(id: &'static str) -> Arg {
    Arg::new(id).long(id)
}

fn members(m: &ArgMatches, id: &str) -> Vec<String> {
    m.get_many::<fenk::Id>(id)
        .map(|v| v.map(|i| i.to_string()).collect())
        .unwrap_or_default()
}

#[test]
fn groups_joined_from_arguments() {
    // The group is declared before its members join it, as generated code
    // declares a struct's group before its fields.
    let cmd = Command::new("prog")
        .group(ArgGroup::new("mode").required(true))
        .arg(flag("a", 'a').group("mode"))
        .arg(flag("b", 'b').group("mode"))
        .arg(flag("c", 'c').groups(["mode", "extra"]))
        .arg(flag("d", 'd'));
    table(
        "group",
        cmd.clone(),
        &[
            (&["-a"], Want::Ok(|m| members(m, "mode") == ["a"])),
            (&["-c"], Want::Ok(|m| members(m, "extra") == ["c"])),
            (&["-a", "-b"], Want::Err(ErrorKind::ArgumentConflict)),
            (&["-d"], Want::Err(ErrorKind::MissingRequiredArgument)),
            (&[], Want::Err(ErrorKind::MissingRequiredArgument)),
        ],
    );
    // A group declared again keeps the members that joined it.
    let redeclared = cmd.group(ArgGroup::new("mode").multiple(true));
    table(
        "group redeclared",
        redeclared,
        &[
            (
                &["-a", "-b"],
                Want::Ok(|m| members(m, "mode") == ["a", "b"]),
            ),
            (&["-d"], Want::Ok(|m| !m.contains_id("mode"))),
        ],
    );
}

#[test]
fn conditional_requirements() {
    let cmd = Command::new("prog")
        .arg(opt("out").required(true).required_unless_present("stdout"))
        .arg(flag("stdout", 's').long("stdout"))
        .arg(opt("user").required_unless_present_any(["token", "anon"]))
        .arg(opt("token"))
        .arg(flag("anon", 'n'))
        .arg(opt("key").required_unless_present_all(["cert", "ca"]))
        .arg(opt("cert"))
        .arg(opt("ca"))
        .arg(opt("mode").ignore_case(true))
        .arg(opt("kind"))
        .arg(opt("file").required_if_eq("mode", "file"))
        .arg(opt("disk").required_if_eq_any([("mode", "disk"), ("kind", "block")]))
        .arg(opt("format").requires_if("json", "schema"))
        .arg(opt("schema"));
    let base = ["--out", "o", "--user", "u", "--key", "k"];
    let with = |extra: &[&'static str]| -> Vec<&'static str> {
        base.iter().copied().chain(extra.iter().copied()).collect()
    };
    let rows: Vec<(Vec<&str>, Want)> = vec![
        (with(&[]), Want::Ok(|m| one(m, "out") == Some("o"))),
        (
            vec!["--user", "u", "--key", "k"],
            Want::Err(ErrorKind::MissingRequiredArgument),
        ),
        (
            vec!["--stdout", "--user", "u", "--key", "k"],
            Want::Ok(|m| !m.contains_id("out")),
        ),
        (
            vec!["--out", "o", "--key", "k"],
            Want::Err(ErrorKind::MissingRequiredArgument),
        ),
        (
            vec!["--out", "o", "-n", "--key", "k"],
            Want::Ok(|m| !m.contains_id("user")),
        ),
        (
            vec!["--out", "o", "--user", "u", "--cert", "c"],
            Want::Err(ErrorKind::MissingRequiredArgument),
        ),
        (
            vec!["--out", "o", "--user", "u", "--cert", "c", "--ca", "a"],
            Want::Ok(|m| !m.contains_id("key")),
        ),
        (
            with(&["--mode", "file"]),
            Want::Err(ErrorKind::MissingRequiredArgument),
        ),
        (
            with(&["--mode", "FILE"]),
            Want::Err(ErrorKind::MissingRequiredArgument),
        ),
        (
            with(&["--mode", "file", "--file", "f"]),
            Want::Ok(|m| one(m, "file") == Some("f")),
        ),
        (
            with(&["--mode", "net"]),
            Want::Ok(|m| !m.contains_id("file")),
        ),
        // The last occurrence of a `Set` option is its value.
        (
            with(&["--mode", "file", "--mode", "net"]),
            Want::Ok(|m| !m.contains_id("file")),
        ),
        (
            with(&["--kind", "block"]),
            Want::Err(ErrorKind::MissingRequiredArgument),
        ),
        (
            with(&["--mode", "disk"]),
            Want::Err(ErrorKind::MissingRequiredArgument),
        ),
        (
            with(&["--kind", "char"]),
            Want::Ok(|m| !m.contains_id("disk")),
        ),
        (
            with(&["--format", "json"]),
            Want::Err(ErrorKind::MissingRequiredArgument),
        ),
        (
            with(&["--format", "json", "--schema", "s"]),
            Want::Ok(|m| one(m, "schema") == Some("s")),
        ),
        (
            with(&["--format", "text"]),
            Want::Ok(|m| !m.contains_id("schema")),
        ),
    ];
    for (argv, want) in rows {
        table(
            "conditional requirements",
            cmd.clone(),
            &[(&argv[..], want)],
        );
    }
    let e = run(&cmd, &["--user", "u", "--key", "k"]).unwrap_err();
    assert!(e.to_string().contains("\n  --out <OUT>"), "{e}");
}

#[test]
fn conditional_defaults() {
    let cmd = Command::new("prog")
        .arg(flag("fast", 'f').long("fast"))
        .arg(opt("mode"))
        .arg(
            opt("level")
                .default_value_if("fast", ArgPredicate::IsPresent, "1")
                .default_value_if("mode", "slow", Some("9"))
                .default_value_if("mode", "none", None)
                .default_value("5"),
        )
        .arg(opt("speed").default_value_if("fast", "true", "max"));
    table(
        "default_value_if",
        cmd,
        &[
            (&[], Want::Ok(|m| one(m, "level") == Some("5"))),
            (&[], Want::Ok(|m| !m.contains_id("speed"))),
            (&["--fast"], Want::Ok(|m| one(m, "level") == Some("1"))),
            (&["--fast"], Want::Ok(|m| one(m, "speed") == Some("max"))),
            (
                &["--mode", "slow"],
                Want::Ok(|m| one(m, "level") == Some("9")),
            ),
            (&["--mode", "none"], Want::Ok(|m| !m.contains_id("level"))),
            (
                &["--mode", "other"],
                Want::Ok(|m| one(m, "level") == Some("5")),
            ),
            (
                &["--level", "3", "--fast"],
                Want::Ok(|m| {
                    one(m, "level") == Some("3")
                        && m.value_source("level") == Some(fenk::ValueSource::CommandLine)
                }),
            ),
            (
                &["-f"],
                Want::Ok(|m| m.value_source("level") == Some(fenk::ValueSource::DefaultValue)),
            ),
        ],
    );
}

#[test]
fn conflicts_overrides_and_exclusive() {
    let cmd = Command::new("prog")
        .arg(flag("a", 'a').conflicts_with_all(["b", "c"]))
        .arg(flag("b", 'b'))
        .arg(flag("c", 'c'))
        .arg(
            Arg::new("color")
                .long("color")
                .action(ArgAction::SetTrue)
                .overrides_with("plain")
                .conflicts_with("plain"),
        )
        .arg(Arg::new("plain").long("plain").action(ArgAction::SetTrue))
        .arg(
            Arg::new("tag")
                .long("tag")
                .action(ArgAction::Append)
                .overrides_with("tag"),
        )
        .arg(
            Arg::new("verbose")
                .short('v')
                .action(ArgAction::Count)
                .overrides_with_all(["verbose", "quiet"]),
        )
        .arg(Arg::new("quiet").short('q').action(ArgAction::Count))
        .arg(flag("list", 'l').exclusive(true))
        .arg(opt("name").required_unless_present("b"))
        .subcommand(Command::new("sub"));
    table(
        "conflicts, overrides, exclusive",
        cmd,
        &[
            (&["-a", "-c"], Want::Err(ErrorKind::ArgumentConflict)),
            (
                &["-b", "-c"],
                Want::Ok(|m| m.get_flag("b") && m.get_flag("c")),
            ),
            (
                &["-b", "--color", "--plain"],
                Want::Ok(|m| !m.get_flag("color") && m.get_flag("plain")),
            ),
            (
                &["-b", "--plain", "--color"],
                Want::Ok(|m| m.get_flag("color") && !m.get_flag("plain")),
            ),
            (
                &["-b", "--tag", "x", "--tag", "y"],
                Want::Ok(|m| many(m, "tag") == ["y"]),
            ),
            (&["-b", "-vvv"], Want::Ok(|m| m.get_count("verbose") == 1)),
            // Overrides apply to the arguments given before a subcommand too.
            (
                &["-b", "--tag", "x", "--tag", "y", "sub"],
                Want::Ok(|m| many(m, "tag") == ["y"] && m.subcommand_name() == Some("sub")),
            ),
            (
                &["-b", "-qq", "-v"],
                Want::Ok(|m| m.get_count("verbose") == 1 && m.get_count("quiet") == 0),
            ),
            (
                &["-b", "-v", "-q"],
                Want::Ok(|m| m.get_count("verbose") == 0 && m.get_count("quiet") == 1),
            ),
            // Alone it needs nothing else: the required `--name` cannot be
            // given next to it.
            (&["-l"], Want::Ok(|m| m.get_flag("list"))),
            (&["-l", "-b"], Want::Err(ErrorKind::ArgumentConflict)),
            (&["-b", "-l"], Want::Err(ErrorKind::ArgumentConflict)),
        ],
    );
}

#[test]
fn value_shapes() {
    let cmd = Command::new("prog")
        .arg(
            opt("point")
                .value_names(["X", "Y"])
                .action(ArgAction::Append),
        )
        .arg(opt("pattern").allow_hyphen_values(true))
        .arg(flag("one", '1'))
        .arg(opt("delta").allow_negative_numbers(true))
        .arg(opt("offset"))
        .arg(opt("name").require_equals(true))
        .arg(
            opt("color")
                .require_equals(true)
                .num_args(0..=1)
                .default_missing_value("always"),
        );
    table(
        "values",
        cmd.clone(),
        &[
            (
                &["--point", "1", "2", "--point", "3", "4"],
                Want::Ok(|m| many(m, "point") == ["1", "2", "3", "4"]),
            ),
            (&["--point", "1"], Want::Err(ErrorKind::WrongNumberOfValues)),
            (
                &["--pattern", "-x"],
                Want::Ok(|m| one(m, "pattern") == Some("-x")),
            ),
            (
                &["--delta", "-1"],
                Want::Ok(|m| one(m, "delta") == Some("-1")),
            ),
            (
                &["--delta", "-1.5"],
                Want::Ok(|m| one(m, "delta") == Some("-1.5")),
            ),
            // `-1` is a short name here, so without the setting it is no value.
            (&["--offset", "-1"], Want::Err(ErrorKind::InvalidValue)),
            (&["--name=x"], Want::Ok(|m| one(m, "name") == Some("x"))),
            (&["--name", "x"], Want::Err(ErrorKind::NoEquals)),
            (
                &["--color"],
                Want::Ok(|m| one(m, "color") == Some("always")),
            ),
            (
                &["--color=never"],
                Want::Ok(|m| one(m, "color") == Some("never")),
            ),
        ],
    );
    let point = cmd.get_arguments().find(|a| a.get_id() == "point").unwrap();
    assert_eq!(point.get_value_names(), Some(&["X", "Y"][..]));
    let renamed = Arg::new("p").value_names(["A", "B"]).value_name("C");
    assert_eq!(renamed.get_value_names(), Some(&["C"][..]));
}

#[test]
fn positional_shapes() {
    let trailing = Command::new("prog").arg(flag("all", 'a')).arg(
        Arg::new("cmd")
            .action(ArgAction::Append)
            .num_args(1..)
            .trailing_var_arg(true),
    );
    table(
        "trailing_var_arg",
        trailing,
        &[
            (
                &["-a", "run", "-a", "--x", "--", "y"],
                Want::Ok(|m| {
                    m.get_flag("all") && many(m, "cmd") == ["run", "-a", "--x", "--", "y"]
                }),
            ),
            (&["-a"], Want::Ok(|m| !m.contains_id("cmd"))),
        ],
    );
    let last = Command::new("prog")
        .arg(Arg::new("file"))
        .arg(Arg::new("extra").action(ArgAction::Append).last(true));
    table(
        "last",
        last,
        &[
            (
                &["f", "--", "x", "y"],
                Want::Ok(|m| one(m, "file") == Some("f") && many(m, "extra") == ["x", "y"]),
            ),
            (&["f", "x"], Want::Err(ErrorKind::UnknownArgument)),
        ],
    );
    let negative = Command::new("prog")
        .arg(flag("one", '1'))
        .arg(Arg::new("n").allow_negative_numbers(true));
    table(
        "positional allow_negative_numbers",
        negative,
        &[
            (
                &["-1"],
                Want::Ok(|m| one(m, "n") == Some("-1") && !m.get_flag("one")),
            ),
            (
                &["x", "-1"],
                Want::Ok(|m| one(m, "n") == Some("x") && m.get_flag("one")),
            ),
        ],
    );
    let missing = Command::new("prog")
        .allow_missing_positional(true)
        .arg(Arg::new("first"))
        .arg(Arg::new("second").required(true))
        .arg(flag("v", 'v'));
    table(
        "allow_missing_positional",
        missing,
        &[
            (
                &["x"],
                Want::Ok(|m| !m.contains_id("first") && one(m, "second") == Some("x")),
            ),
            (
                &["x", "-v"],
                Want::Ok(|m| !m.contains_id("first") && one(m, "second") == Some("x")),
            ),
            (
                &["x", "y"],
                Want::Ok(|m| one(m, "first") == Some("x") && one(m, "second") == Some("y")),
            ),
            (&[], Want::Err(ErrorKind::MissingRequiredArgument)),
        ],
    );
}

#[test]
fn aliases_of_every_kind() {
    let cmd = Command::new("prog")
        .arg(
            opt("name")
                .alias("nm")
                .aliases(["nom", "nam"])
                .visible_alias("title")
                .visible_aliases(["label"])
                .short('n')
                .short_alias('N')
                .short_aliases(['m'])
                .visible_short_alias('t')
                .visible_short_aliases(['l']),
        )
        .subcommand(
            Command::new("remove")
                .alias("rm")
                .aliases(["del"])
                .visible_alias("delete")
                .visible_aliases(["erase"]),
        );
    for name in [
        "--name", "--nm", "--nom", "--nam", "--title", "--label", "-n", "-N", "-m", "-t", "-l",
    ] {
        let m = run(&cmd, &[name, "v"]).unwrap_or_else(|e| panic!("{name}: {e}"));
        assert_eq!(one(&m, "name"), Some("v"), "{name}");
    }
    for name in ["remove", "rm", "del", "delete", "erase"] {
        let m = run(&cmd, &[name]).unwrap_or_else(|e| panic!("{name}: {e}"));
        assert_eq!(m.subcommand_name(), Some("remove"), "{name}");
    }
    let name = cmd.get_arguments().find(|a| a.get_id() == "name").unwrap();
    assert_eq!(name.get_visible_aliases(), ["title", "label"]);
    assert_eq!(name.get_visible_short_aliases(), ['t', 'l']);
    let remove = cmd.find_subcommand("rm").unwrap();
    assert_eq!(
        remove.get_visible_aliases().collect::<Vec<_>>(),
        ["delete", "erase"]
    );
}

#[test]
fn ignore_case_matches_possible_values() {
    let values = || PossibleValuesParser::new(["auto", "never"]);
    let cmd = Command::new("prog")
        .arg(opt("color").value_parser(values()).ignore_case(true))
        .arg(opt("when").value_parser(values()));
    table(
        "ignore_case",
        cmd,
        &[
            (
                &["--color", "AUTO"],
                Want::Ok(|m| one(m, "color") == Some("auto")),
            ),
            (
                &["--when", "never"],
                Want::Ok(|m| one(m, "when") == Some("never")),
            ),
            (&["--when", "NEVER"], Want::Err(ErrorKind::InvalidValue)),
        ],
    );
}

#[test]
fn subcommand_settings() {
    let subs = || {
        [
            Command::new("commit"),
            Command::new("config").alias("settings"),
            Command::new("push"),
            Command::new("test"),
            Command::new("testing"),
        ]
    };
    let infer = Command::new("prog")
        .infer_subcommands(true)
        .subcommands(subs());
    table(
        "infer_subcommands",
        infer,
        &[
            (&["pu"], Want::Ok(|m| m.subcommand_name() == Some("push"))),
            (
                &["conf"],
                Want::Ok(|m| m.subcommand_name() == Some("config")),
            ),
            (
                &["sett"],
                Want::Ok(|m| m.subcommand_name() == Some("config")),
            ),
            (&["test"], Want::Ok(|m| m.subcommand_name() == Some("test"))),
            (
                &["testi"],
                Want::Ok(|m| m.subcommand_name() == Some("testing")),
            ),
            (&["co"], Want::Err(ErrorKind::InvalidSubcommand)),
        ],
    );
    table(
        "without infer_subcommands",
        Command::new("prog").subcommands(subs()),
        &[(&["pu"], Want::Err(ErrorKind::InvalidSubcommand))],
    );
    let parent = || {
        Command::new("prog")
            .arg(opt("name").required(true))
            .arg(flag("all", 'a'))
            .subcommand(Command::new("sub"))
    };
    table(
        "args_conflicts_with_subcommands",
        parent().args_conflicts_with_subcommands(true),
        &[
            (&["sub"], Want::Ok(|m| m.subcommand_name() == Some("sub"))),
            (&["-a", "sub"], Want::Err(ErrorKind::ArgumentConflict)),
            (&["--name", "n", "-a"], Want::Ok(|m| m.get_flag("all"))),
        ],
    );
    table(
        "subcommand_negates_reqs",
        parent().subcommand_negates_reqs(true),
        &[
            (&["sub"], Want::Ok(|m| m.subcommand_name() == Some("sub"))),
            (&["-a", "sub"], Want::Ok(|m| m.get_flag("all"))),
            (&["-a"], Want::Err(ErrorKind::MissingRequiredArgument)),
        ],
    );
    table(
        "neither",
        parent(),
        &[(&["sub"], Want::Err(ErrorKind::MissingRequiredArgument))],
    );
    table(
        "allow_external_subcommands",
        Command::new("prog")
            .allow_external_subcommands(true)
            .subcommand(Command::new("known")),
        &[
            (
                &["other", "--x", "y"],
                Want::Ok(|m| {
                    let (name, sub) = m.subcommand().unwrap();
                    name == "other" && many(sub, "") == ["--x", "y"]
                }),
            ),
            (
                &["known"],
                Want::Ok(|m| m.subcommand_name() == Some("known")),
            ),
        ],
    );
}

#[test]
fn automatic_flags_and_subcommand_switches() {
    let cmd = || {
        Command::new("prog")
            .version("1.2")
            .subcommand(Command::new("sub"))
    };
    table(
        "defaults",
        cmd(),
        &[
            (&["--help"], Want::Err(ErrorKind::DisplayHelp)),
            (&["-V"], Want::Err(ErrorKind::DisplayVersion)),
            (&["help"], Want::Err(ErrorKind::DisplayHelp)),
            (&["sub", "--version"], Want::Err(ErrorKind::UnknownArgument)),
        ],
    );
    table(
        "disable_help_flag",
        cmd().disable_help_flag(true),
        &[
            (&["--help"], Want::Err(ErrorKind::UnknownArgument)),
            (&["-h"], Want::Err(ErrorKind::UnknownArgument)),
        ],
    );
    table(
        "disable_version_flag",
        cmd().disable_version_flag(true),
        &[(&["-V"], Want::Err(ErrorKind::UnknownArgument))],
    );
    table(
        "disable_help_subcommand",
        cmd().disable_help_subcommand(true),
        &[(&["help"], Want::Err(ErrorKind::InvalidSubcommand))],
    );
    let propagated = cmd().propagate_version(true);
    let e = run(&propagated, &["sub", "--version"]).unwrap_err();
    assert_eq!(e.kind(), ErrorKind::DisplayVersion);
    assert!(e.to_string().contains("1.2"), "{e}");
}

#[test]
fn help_and_version_actions() {
    let cmd = Command::new("prog")
        .version("3.1")
        .long_version("3.1 (long)")
        .disable_help_flag(true)
        .disable_version_flag(true)
        .arg(
            Arg::new("help")
                .short('?')
                .long("help")
                .help("Show help")
                .long_help("Show the help\n\nIn full.")
                .action(ArgAction::Help),
        )
        .arg(Arg::new("brief").long("brief").action(ArgAction::HelpShort))
        .arg(Arg::new("full").short('F').action(ArgAction::HelpLong))
        .arg(
            Arg::new("ver")
                .short('v')
                .long("ver")
                .action(ArgAction::Version),
        );
    let short = cmd.render_help();
    let long = cmd.render_long_help();
    assert_ne!(short, long);
    let rows: &[(&[&str], ErrorKind, &str)] = &[
        (&["-?"], ErrorKind::DisplayHelp, &short),
        (&["--help"], ErrorKind::DisplayHelp, &long),
        (&["--brief"], ErrorKind::DisplayHelp, &short),
        (&["-F"], ErrorKind::DisplayHelp, &long),
        (&["-v"], ErrorKind::DisplayVersion, "prog 3.1\n"),
        (&["--ver"], ErrorKind::DisplayVersion, "prog 3.1 (long)\n"),
    ];
    for (argv, kind, text) in rows {
        let e = run(&cmd, argv).unwrap_err();
        assert_eq!(e.kind(), *kind, "{argv:?}");
        assert_eq!(e.render().trim_end(), text.trim_end(), "{argv:?}");
        assert_eq!(e.exit_code(), 0);
    }
}

#[test]
fn command_names_and_texts() {
    let cmd = Command::new("prog")
        .bin_name("my-prog")
        .display_name("My Prog")
        .version("2")
        .before_help("BEFORE")
        .after_help("AFTER")
        .subcommand(Command::new("shown"))
        .subcommand(Command::new("secret").hide(true));
    assert!(
        cmd.render_usage().starts_with("Usage: my-prog"),
        "{}",
        cmd.render_usage()
    );
    assert_eq!(cmd.render_version(), "My Prog 2\n");
    assert_eq!(cmd.get_before_help(), Some("BEFORE"));
    assert_eq!(cmd.get_after_help(), Some("AFTER"));
    let help = cmd.render_help();
    assert!(help.contains("shown") && !help.contains("secret"), "{help}");
    // Hidden from help, still a subcommand.
    let m = run(&cmd, &["secret"]).unwrap();
    assert_eq!(m.subcommand_name(), Some("secret"));
}

#[test]
fn value_parsers() {
    let cmd = Command::new("prog")
        .arg(opt("name").value_parser(NonEmptyStringValueParser::new()))
        .arg(opt("switch").value_parser(BoolishValueParser::new()))
        .arg(opt("falsey").value_parser(FalseyValueParser::new()))
        .arg(opt("pick").value_parser(PossibleValuesParser::new(["red", "blue"])))
        .arg(opt("len").value_parser(StringValueParser.map(|s| s.len())))
        .arg(
            opt("even").value_parser(fenk::value_parser!(u32).try_map(|n| {
                if n % 2 == 0 {
                    Ok(n / 2)
                } else {
                    Err(format!("{n} is odd"))
                }
            })),
        )
        .arg(
            opt("color").value_parser(PossibleValuesParser::new(["on", "off"]).map(|s| s == "on")),
        );
    table(
        "value parsers",
        cmd.clone(),
        &[
            (&["--name", "x"], Want::Ok(|m| one(m, "name") == Some("x"))),
            (&["--name="], Want::Err(ErrorKind::InvalidValue)),
            (
                &["--switch", "YES"],
                Want::Ok(|m| m.get_one::<bool>("switch") == Some(&true)),
            ),
            (
                &["--switch", "off"],
                Want::Ok(|m| m.get_one::<bool>("switch") == Some(&false)),
            ),
            (
                &["--switch", "f"],
                Want::Ok(|m| m.get_one::<bool>("switch") == Some(&false)),
            ),
            (&["--switch", "maybe"], Want::Err(ErrorKind::InvalidValue)),
            (
                &["--falsey", "No"],
                Want::Ok(|m| m.get_one::<bool>("falsey") == Some(&false)),
            ),
            (
                &["--falsey="],
                Want::Ok(|m| m.get_one::<bool>("falsey") == Some(&false)),
            ),
            (
                &["--falsey", "maybe"],
                Want::Ok(|m| m.get_one::<bool>("falsey") == Some(&true)),
            ),
            (
                &["--pick", "red"],
                Want::Ok(|m| one(m, "pick") == Some("red")),
            ),
            (&["--pick", "green"], Want::Err(ErrorKind::InvalidValue)),
            (
                &["--len", "abcd"],
                Want::Ok(|m| m.get_one::<usize>("len") == Some(&4)),
            ),
            (
                &["--even", "8"],
                Want::Ok(|m| m.get_one::<u32>("even") == Some(&4)),
            ),
            (&["--even", "7"], Want::Err(ErrorKind::ValueValidation)),
            (&["--even", "x"], Want::Err(ErrorKind::ValueValidation)),
            (
                &["--color", "on"],
                Want::Ok(|m| m.get_one::<bool>("color") == Some(&true)),
            ),
            (&["--color", "up"], Want::Err(ErrorKind::InvalidValue)),
        ],
    );
    let e = run(&cmd, &["--even", "7"]).unwrap_err();
    assert!(
        e.to_string()
            .contains("invalid value '7' for '--even <EVEN>': 7 is odd"),
        "{e}"
    );
    // A mapped parser keeps the possible values of the one it maps.
    let e = run(&cmd, &["--color", "up"]).unwrap_err();
    assert!(e.to_string().contains("[possible values: on, off]"), "{e}");
}

mod through_derives {
    //! The same calls written as attribute keys, as users write them.

    use fenk::{Parser, Subcommand, ValueEnum};

    #[derive(Clone, Copy, Debug, PartialEq, ValueEnum)]
    enum Format {
        Text,
        Json,
    }

    #[derive(Parser, Debug)]
    #[command(
        name = "tool",
        version = "1.0",
        infer_subcommands = true,
        subcommand_negates_reqs = true,
        propagate_version = true
    )]
    struct Cli {
        #[arg(long, overrides_with = "plain")]
        color: bool,
        #[arg(long)]
        plain: bool,
        #[arg(long, group = "source", required_unless_present = "list")]
        file: Option<String>,
        #[arg(long, group = "source")]
        url: Option<String>,
        #[arg(long, exclusive = true)]
        list: bool,
        #[arg(long, value_enum, ignore_case = true, requires_if("json", "schema"))]
        format: Option<Format>,
        #[arg(long)]
        schema: Option<String>,
        #[arg(long, required_if_eq("format", "text"))]
        width: Option<u16>,
        #[arg(long, default_value_if("color", "true", Some("ansi")))]
        style: Option<String>,
        #[arg(long, value_names = ["X", "Y"])]
        point: Vec<i32>,
        #[arg(long, allow_negative_numbers = true)]
        delta: Option<i32>,
        #[arg(long, allow_hyphen_values = true)]
        pattern: Option<String>,
        #[arg(long, require_equals = true)]
        level: Option<u8>,
        #[arg(long, visible_alias = "colour-mode", short_alias = 'M', conflicts_with_all = ["plain"])]
        mode: Option<String>,
        #[command(subcommand)]
        command: Option<Sub>,
    }

    #[derive(Subcommand, Debug, PartialEq)]
    enum Sub {
        /// Runs a program.
        Exec {
            #[arg(trailing_var_arg = true, allow_hyphen_values = true)]
            argv: Vec<String>,
        },
        #[command(visible_alias = "st")]
        Status,
        Stash,
    }

    fn parse(args: &[&str]) -> Result<Cli, fenk::Error> {
        Cli::try_parse_from(std::iter::once("tool").chain(args.iter().copied()))
    }

    #[test]
    fn attribute_keys_reach_the_parser() {
        type Check = fn(&Cli) -> bool;
        let rows: &[(&[&str], Check)] = &[
            (&["--file", "f", "--color", "--plain"], |c| {
                !c.color && c.plain
            }),
            (&["--file", "f", "--plain", "--color"], |c| {
                c.color && !c.plain && c.style.as_deref() == Some("ansi")
            }),
            (&["--file", "f"], |c| c.style.is_none()),
            (&["--list"], |c| c.list && c.file.is_none()),
            (&["--url", "u", "--file", "f"], |_| false),
            (&["--file", "f", "--format", "JSON", "--schema", "s"], |c| {
                c.format == Some(Format::Json)
            }),
            (&["--file", "f", "--point", "1", "-2"], |c| {
                c.point == [1, -2]
            }),
            (&["--file", "f", "--delta", "-4"], |c| c.delta == Some(-4)),
            (&["--file", "f", "--pattern", "-x"], |c| {
                c.pattern.as_deref() == Some("-x")
            }),
            (&["--file", "f", "--level=3"], |c| c.level == Some(3)),
            (&["--file", "f", "--colour-mode", "m"], |c| {
                c.mode.as_deref() == Some("m")
            }),
            (&["--file", "f", "-M", "m"], |c| {
                c.mode.as_deref() == Some("m")
            }),
            (&["ex", "ls", "-l", "--all"], |c| {
                c.command
                    == Some(Sub::Exec {
                        argv: vec!["ls".into(), "-l".into(), "--all".into()],
                    })
            }),
            (&["st"], |c| c.command == Some(Sub::Status)),
            (&["stas"], |c| c.command == Some(Sub::Stash)),
        ];
        for (argv, check) in rows {
            match parse(argv) {
                Ok(cli) => assert!(check(&cli), "argv {argv:?} gave {cli:?}"),
                // The one row expected to fail: two members of a group.
                Err(e) if argv[0] == "--url" => {
                    assert_eq!(e.kind(), fenk::error::ErrorKind::ArgumentConflict)
                }
                Err(e) => panic!("argv {argv:?}: {e}"),
            }
        }
    }

    #[test]
    fn attribute_keys_reject_what_they_should() {
        use fenk::error::ErrorKind;
        let rows: &[(&[&str], ErrorKind)] = &[
            (&[], ErrorKind::MissingRequiredArgument),
            (&["--list", "--plain"], ErrorKind::ArgumentConflict),
            (
                &["--file", "f", "--format", "json"],
                ErrorKind::MissingRequiredArgument,
            ),
            (
                &["--file", "f", "--format", "text"],
                ErrorKind::MissingRequiredArgument,
            ),
            (
                &["--file", "f", "--point", "1"],
                ErrorKind::WrongNumberOfValues,
            ),
            (&["--file", "f", "--level", "3"], ErrorKind::NoEquals),
            (
                &["--file", "f", "--mode", "m", "--plain"],
                ErrorKind::ArgumentConflict,
            ),
            // A prefix of both `status` and `stash`.
            (&["sta"], ErrorKind::InvalidSubcommand),
            (&["status", "--version"], ErrorKind::DisplayVersion),
        ];
        for (argv, kind) in rows {
            let e = parse(argv).unwrap_err();
            assert_eq!(e.kind(), *kind, "argv {argv:?}: {e}");
        }
    }

    #[derive(Parser, Debug, PartialEq)]
    #[command(name = "server")]
    struct Server {
        #[arg(long, default_value_t = 80)]
        port: u16,
        #[arg(long, default_value = "localhost")]
        host: String,
        #[arg(short, long)]
        verbose: bool,
    }

    #[derive(Parser, Debug)]
    #[command(
        name = "copy",
        bin_name = "cp-tool",
        display_name = "Copy Tool",
        version = "2.0",
        args_conflicts_with_subcommands = true,
        allow_missing_positional = true,
        disable_help_subcommand = true
    )]
    struct Copy {
        #[arg(short, long, groups = ["io", "net"])]
        source: Option<String>,
        #[arg(long, required_unless_present_any = ["source", "stdin"])]
        dest: Option<String>,
        #[arg(long, group = "io")]
        stdin: bool,
        #[arg(long, required_unless_present_all = ["source", "dest"])]
        config: Option<String>,
        #[arg(long, required_if_eq_any = [("source", "remote"), ("dest", "remote")])]
        host: Option<String>,
        #[arg(long, overrides_with_all = ["quiet", "loud"])]
        quiet: bool,
        #[arg(long)]
        loud: bool,
        #[arg(long, visible_aliases = ["fmt", "form"], short_aliases = ['F', 'G'])]
        format: Option<String>,
        #[arg(long, visible_short_alias = 'j', visible_short_aliases = ['k'], display_order = 1, help_heading = "Tuning")]
        jobs: Option<u8>,
        prefix: Option<String>,
        name: String,
        #[arg(last = true)]
        extra: Vec<String>,
        #[command(subcommand)]
        command: Option<CopyCommand>,
    }

    #[derive(Subcommand, Debug, PartialEq)]
    enum CopyCommand {
        #[command(hide = true, visible_aliases = ["ls", "dir"])]
        List,
    }

    #[test]
    fn more_attribute_keys_reach_the_parser() {
        use fenk::error::ErrorKind;
        let parse = |args: &[&str]| {
            Copy::try_parse_from(std::iter::once("copy").chain(args.iter().copied()))
        };
        let c = parse(&["-s", "a", "--dest", "b", "n"]).unwrap();
        assert_eq!((c.prefix, c.name), (None, "n".to_owned()));
        let c = parse(&["-s", "a", "--dest", "b", "p", "n", "--", "x"]).unwrap();
        assert_eq!(
            (c.prefix.as_deref(), c.extra),
            (Some("p"), vec!["x".to_owned()])
        );
        let c = parse(&["--stdin", "--config", "c", "--quiet", "--loud", "n"]).unwrap();
        assert!(!c.quiet && c.loud);
        for alias in ["--fmt", "--form", "-F", "-G"] {
            let c = parse(&["--stdin", "--config", "c", alias, "f", "n"]).unwrap();
            assert_eq!(c.format.as_deref(), Some("f"), "{alias}");
        }
        for alias in ["-j", "-k", "--jobs"] {
            let c = parse(&["--stdin", "--config", "c", alias, "4", "n"]).unwrap();
            assert_eq!(c.jobs, Some(4), "{alias}");
        }
        // The subcommand stands in for the required arguments; the field
        // `name` itself still needs a value to be built, so read the matches.
        let m = <Copy as fenk::CommandFactory>::command()
            .try_get_matches_from(["copy", "ls"])
            .unwrap();
        assert_eq!(m.subcommand_name(), Some("list"));
        // After the command's own arguments a subcommand name is a value
        // while a positional can take it.
        let c = parse(&["-s", "a", "--dest", "b", "n", "dir"]).unwrap();
        assert_eq!(
            (c.prefix.as_deref(), c.name.as_str(), c.command),
            (Some("n"), "dir", None)
        );
        let rows: &[(&[&str], ErrorKind)] = &[
            (&["--config", "c", "n"], ErrorKind::MissingRequiredArgument),
            (&["-s", "a", "n"], ErrorKind::MissingRequiredArgument),
            (&["--stdin", "n"], ErrorKind::MissingRequiredArgument),
            (
                &["-s", "a", "--stdin", "--config", "c", "n"],
                ErrorKind::ArgumentConflict,
            ),
            (
                &["-s", "remote", "--dest", "b", "n"],
                ErrorKind::MissingRequiredArgument,
            ),
            (
                &["--stdin", "--config", "c", "p", "n", "list"],
                ErrorKind::ArgumentConflict,
            ),
            (&["help"], ErrorKind::MissingRequiredArgument),
        ];
        for (argv, kind) in rows {
            let e = parse(argv).unwrap_err();
            assert_eq!(e.kind(), *kind, "argv {argv:?}: {e}");
        }
        let cmd = <Copy as fenk::CommandFactory>::command();
        assert!(cmd.render_usage().starts_with("Usage: cp-tool"));
        assert_eq!(cmd.render_version(), "Copy Tool 2.0\n");
        let jobs = cmd.get_arguments().find(|a| a.get_id() == "jobs").unwrap();
        assert_eq!(
            (jobs.get_display_order(), jobs.get_help_heading()),
            (Some(1), Some("Tuning"))
        );
        assert!(cmd.find_subcommand("dir").unwrap().is_hide_set());
    }

    #[derive(Parser, Debug, PartialEq)]
    #[command(name = "fetch")]
    struct Fetch {
        #[arg(long, required_unless_present = "offline")]
        url: Option<String>,
        #[arg(long)]
        offline: bool,
        #[arg(long, required_if_eq("url", "ftp"))]
        user: Option<String>,
    }

    /// The command of an update requires nothing, conditional requirements
    /// included: the value being updated already holds the fields.
    #[test]
    fn update_requires_nothing() {
        assert!(Fetch::try_parse_from(["fetch"]).is_err());
        let mut fetch = Fetch::try_parse_from(["fetch", "--url", "u"]).unwrap();
        fetch.try_update_from(["fetch"]).unwrap();
        fetch.try_update_from(["fetch", "--url", "ftp"]).unwrap();
        assert_eq!(fetch.url.as_deref(), Some("ftp"));
    }

    /// An update changes what was given and keeps every other field, as the
    /// crate docs promise: defaults and flag off values are not re-applied.
    #[test]
    fn update_keeps_fields_not_given() {
        let mut server = Server {
            port: 9000,
            host: "example.org".into(),
            verbose: true,
        };
        server
            .try_update_from(["server", "--port", "8080"])
            .unwrap();
        assert_eq!(
            server,
            Server {
                port: 8080,
                host: "example.org".into(),
                verbose: true,
            }
        );
    }
}
