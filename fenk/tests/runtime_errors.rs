//! Errors users meet: tips for near misses and for values that look like
//! options, messages that name only what was typed, exit codes, and
//! failing writes.

use fenk::builder::PossibleValuesParser;
use fenk::error::ErrorKind;
use fenk::{Arg, ArgAction, Command};

/// A grep-like tool with a subcommand set apart in `with_subcommands`.
fn grep() -> Command {
    Command::new("grep")
        .arg(
            Arg::new("max-count")
                .short('m')
                .long("max-count")
                .value_parser(fenk::value_parser!(u32)),
        )
        .arg(
            Arg::new("color")
                .long("color")
                .value_name("WHEN")
                .value_parser(PossibleValuesParser::new(["always", "auto", "never"])),
        )
        .arg(
            Arg::new("quiet")
                .short('q')
                .long("quiet")
                .action(ArgAction::SetTrue),
        )
        .arg(Arg::new("verbose").short('v').action(ArgAction::Count))
        .arg(
            Arg::new("secret-mode")
                .long("secret-mode")
                .hide(true)
                .action(ArgAction::SetTrue),
        )
        .arg(Arg::new("pattern"))
}

fn with_subcommands() -> Command {
    Command::new("git")
        .arg(
            Arg::new("quiet")
                .short('q')
                .long("quiet")
                .action(ArgAction::SetTrue),
        )
        .subcommand(Command::new("commit"))
        .subcommand(Command::new("checkout").visible_alias("switch"))
        .subcommand(Command::new("stash"))
}

/// The error text up to the usage line, which help rendering owns.
fn message(cmd: &Command, args: &[&str]) -> (ErrorKind, String) {
    let argv = std::iter::once(cmd.get_name().to_owned()).chain(args.iter().map(|s| s.to_string()));
    let e = cmd.clone().try_get_matches_from(argv).unwrap_err();
    let text = e.to_string();
    let head = text.split("\n\nUsage: ").next().unwrap().to_owned();
    (e.kind(), head)
}

/// A command, a command line, and the error it must give.
type ErrorCase = (
    fn() -> Command,
    &'static [&'static str],
    ErrorKind,
    &'static str,
);

/// Each case's command line gives its error kind and text.
#[track_caller]
fn assert_errors(cases: &[ErrorCase]) {
    for (cmd, argv, kind, text) in cases {
        assert_eq!(
            message(&cmd(), argv),
            (*kind, text.to_string()),
            "argv {argv:?}"
        );
    }
}

#[test]
fn near_misses_get_a_tip() {
    let cases: &[ErrorCase] = &[
        (
            grep,
            &["pat", "--max-cont", "3"],
            ErrorKind::UnknownArgument,
            "error: unexpected argument '--max-cont' found\n\n  \
             tip: a similar argument exists: '--max-count'",
        ),
        (
            grep,
            &["pat", "--colr=auto"],
            ErrorKind::UnknownArgument,
            "error: unexpected argument '--colr=auto' found\n\n  \
             tip: a similar argument exists: '--color'",
        ),
        (
            grep,
            &["pat", "--hlep"],
            ErrorKind::UnknownArgument,
            "error: unexpected argument '--hlep' found\n\n  \
             tip: a similar argument exists: '--help'",
        ),
        // Hidden arguments are never suggested.
        (
            grep,
            &["pat", "--secret-mod"],
            ErrorKind::UnknownArgument,
            "error: unexpected argument '--secret-mod' found",
        ),
        (
            grep,
            &["--color", "alwys"],
            ErrorKind::InvalidValue,
            "error: invalid value 'alwys' for '--color <WHEN>'\n  \
             [possible values: always, auto, never]\n\n  \
             tip: a similar value exists: 'always'",
        ),
        (
            grep,
            &["--color", "sometimes"],
            ErrorKind::InvalidValue,
            "error: invalid value 'sometimes' for '--color <WHEN>'\n  \
             [possible values: always, auto, never]",
        ),
        (
            with_subcommands,
            &["comit"],
            ErrorKind::InvalidSubcommand,
            "error: unrecognized subcommand 'comit'\n\n  \
             tip: a similar subcommand exists: 'commit'",
        ),
        (
            with_subcommands,
            &["swich"],
            ErrorKind::InvalidSubcommand,
            "error: unrecognized subcommand 'swich'\n\n  \
             tip: a similar subcommand exists: 'switch'",
        ),
        (
            with_subcommands,
            &["help", "comit"],
            ErrorKind::InvalidSubcommand,
            "error: unrecognized subcommand 'comit'\n\n  \
             tip: a similar subcommand exists: 'commit'",
        ),
        (
            with_subcommands,
            &["frobnicate"],
            ErrorKind::InvalidSubcommand,
            "error: unrecognized subcommand 'frobnicate'",
        ),
        (
            with_subcommands,
            &["--quite"],
            ErrorKind::UnknownArgument,
            "error: unexpected argument '--quite' found\n\n  \
             tip: a similar argument exists: '--quiet'",
        ),
    ];
    assert_errors(cases);
}

#[test]
fn option_like_values_get_the_dash_dash_tip() {
    let cases: &[(&[&str], &str)] = &[
        (
            &["-x"],
            "error: unexpected argument '-x' found\n\n  \
             tip: to pass '-x' as a value, use '-- -x'",
        ),
        (
            &["--what"],
            "error: unexpected argument '--what' found\n\n  \
             tip: to pass '--what' as a value, use '-- --what'",
        ),
        // A near miss is the likelier mistake: its tip alone.
        (
            &["--quite"],
            "error: unexpected argument '--quite' found\n\n  \
             tip: a similar argument exists: '--quiet'",
        ),
        // No positional left to take it: no tip.
        (&["pat", "-x"], "error: unexpected argument '-x' found"),
    ];
    let after_dash_dash =
        || Command::new("run").arg(Arg::new("args").action(ArgAction::Append).last(true));
    assert_eq!(
        message(&after_dash_dash(), &["a"]),
        (
            ErrorKind::UnknownArgument,
            "error: unexpected argument 'a' found\n\n  tip: to pass 'a' as a value, use '-- a'"
                .to_owned()
        ),
        "a plain value meant for a `last(true)` positional"
    );
    for (argv, text) in cases {
        assert_eq!(
            message(&grep(), argv),
            (ErrorKind::UnknownArgument, text.to_string()),
            "argv {argv:?}"
        );
    }
    let m = grep().try_get_matches_from(["grep", "--", "-x"]).unwrap();
    assert_eq!(
        m.get_one::<String>("pattern").map(String::as_str),
        Some("-x")
    );
}

#[test]
fn messages_name_only_what_was_typed() {
    let cases: &[(&[&str], ErrorKind, &str)] = &[
        (
            &["-q="],
            ErrorKind::TooManyValues,
            // Named as usage names it, with only the value typed.
            "error: unexpected value '' for '--quiet' found; no more were expected",
        ),
        (
            &["-vq=x"],
            ErrorKind::TooManyValues,
            "error: unexpected value 'x' for '--quiet' found; no more were expected",
        ),
        (
            &["-vvv-"],
            ErrorKind::UnknownArgument,
            "error: unexpected argument '-' in '-vvv-' found",
        ),
        (
            &["-vz"],
            ErrorKind::UnknownArgument,
            "error: unexpected argument 'z' in '-vz' found",
        ),
        (
            &["pat", "-z"],
            ErrorKind::UnknownArgument,
            "error: unexpected argument '-z' found",
        ),
        (
            &["-m"],
            ErrorKind::InvalidValue,
            "error: a value is required for '--max-count <MAX-COUNT>' but none was supplied",
        ),
    ];
    for (argv, kind, text) in cases {
        assert_eq!(
            message(&grep(), argv),
            (*kind, text.to_string()),
            "argv {argv:?}"
        );
    }
}

/// A converter whose arguments take every shape a message names: an
/// optional positional, attached and paired values, possible values with a
/// blank, a name that is only an alias.
fn shapes() -> Command {
    Command::new("conv")
        .arg(Arg::new("input").required(true))
        .arg(Arg::new("size").value_parser(fenk::value_parser!(u32)))
        .arg(
            Arg::new("context")
                .short('C')
                .long("context")
                .require_equals(true),
        )
        .arg(
            Arg::new("num")
                .long("num")
                .require_equals(true)
                .num_args(0..=1)
                .value_parser(fenk::value_parser!(u8)),
        )
        .arg(Arg::new("at").long("at").value_names(["X", "Y"]))
        .arg(
            Arg::new("sep")
                .long("sep")
                .value_parser(PossibleValuesParser::new(["tab", "a b", " "])),
        )
        .arg(
            Arg::new("all")
                .long("all")
                .action(ArgAction::SetTrue)
                .conflicts_with("size"),
        )
        .arg(Arg::new("dpi").long("dpi").requires("size"))
        .arg(Arg::new("key").short_alias('k'))
}

#[test]
fn arguments_are_named_as_usage_names_them() {
    let cases: &[ErrorCase] = &[
        (
            shapes,
            &["in", "big"],
            ErrorKind::ValueValidation,
            "error: invalid value 'big' for '[SIZE]': invalid digit found in string",
        ),
        (
            shapes,
            &["in", "3", "--all"],
            ErrorKind::ArgumentConflict,
            "error: the argument '--all' cannot be used with '[SIZE]'",
        ),
        // Where it is missing, an optional positional is required.
        (
            shapes,
            &["in", "--dpi", "300"],
            ErrorKind::MissingRequiredArgument,
            "error: the following required arguments were not provided:\n  <SIZE>",
        ),
        (
            shapes,
            &[],
            ErrorKind::MissingRequiredArgument,
            "error: the following required arguments were not provided:\n  <INPUT>",
        ),
        (
            shapes,
            &["in", "--context", "3"],
            ErrorKind::NoEquals,
            "error: equal sign is needed when assigning values to '--context=<CONTEXT>'",
        ),
        (
            shapes,
            &["in", "--num=x"],
            ErrorKind::ValueValidation,
            "error: invalid value 'x' for '--num[=<NUM>]': invalid digit found in string",
        ),
        (
            shapes,
            &["in", "--at", "1"],
            ErrorKind::WrongNumberOfValues,
            "error: 2 values required for '--at <X> <Y>' but 1 was provided",
        ),
        // Named by its alias when it has no name of its own.
        (
            shapes,
            &["in", "-k"],
            ErrorKind::InvalidValue,
            "error: a value is required for '-k <KEY>' but none was supplied",
        ),
        // Possible values are quoted as defaults are.
        (
            shapes,
            &["in", "--sep", "ab"],
            ErrorKind::InvalidValue,
            "error: invalid value 'ab' for '--sep <SEP>'\n  \
             [possible values: tab, \"a b\", \" \"]",
        ),
    ];
    assert_errors(cases);
}

#[test]
fn exit_codes() {
    let cmd = grep().version("1.0");
    let cases: &[(&[&str], i32, bool)] = &[
        (&["--help"], 0, false),
        (&["-h"], 0, false),
        (&["--version"], 0, false),
        (&["--nope"], 2, true),
        (&["--color", "x"], 2, true),
    ];
    for (argv, code, stderr) in cases {
        let e = cmd
            .clone()
            .try_get_matches_from(std::iter::once(&"grep").chain(argv.iter()))
            .unwrap_err();
        assert_eq!(
            (e.exit_code(), e.use_stderr()),
            (*code, *stderr),
            "{argv:?}"
        );
    }
}

/// The example program, built by `cargo test` next to the test binaries.
fn demo_binary() -> Option<std::path::PathBuf> {
    let exe = std::env::current_exe().ok()?;
    let path = exe.parent()?.parent()?.join("examples").join("demo");
    path.exists().then_some(path)
}

#[test]
fn a_text_that_cannot_be_written_is_a_failure() {
    let Some(demo) = demo_binary() else {
        eprintln!("skipped: the demo example is not built (a plain `cargo test` builds it)");
        return;
    };
    let full = || {
        std::fs::OpenOptions::new()
            .write(true)
            .open("/dev/full")
            .unwrap()
    };
    let run = |args: &[&str], to_full_stdout: bool| {
        let mut child = std::process::Command::new(&demo);
        child.args(args).stderr(std::process::Stdio::null());
        if to_full_stdout {
            child.stdout(full());
        } else {
            child.stdout(std::process::Stdio::null());
        }
        child.status().unwrap().code()
    };
    assert_eq!(run(&["--help"], false), Some(0));
    assert_eq!(run(&["--help"], true), Some(1));
    assert_eq!(run(&["--version"], true), Some(1));
    let to_full_stderr = std::process::Command::new(&demo)
        .arg("--no-such-flag")
        .stdout(std::process::Stdio::null())
        .stderr(full())
        .status()
        .unwrap()
        .code();
    assert_eq!(to_full_stderr, Some(2));
}

/// Whatever the user types, parsing answers with matches or an error, never
/// a panic: random command lines over the tokens that reach the new paths.
#[test]
fn user_input_never_panics() {
    let cmd = Command::new("tool")
        .version("1")
        .infer_subcommands(true)
        .allow_missing_positional(true)
        .args_conflicts_with_subcommands(true)
        .arg(
            Arg::new("v")
                .short('v')
                .action(ArgAction::Count)
                .overrides_with("v"),
        )
        .arg(
            Arg::new("q")
                .short('q')
                .long("quiet")
                .action(ArgAction::SetTrue)
                .exclusive(true),
        )
        .arg(Arg::new("one").short('1').action(ArgAction::SetTrue))
        .arg(
            Arg::new("n")
                .long("num")
                .allow_negative_numbers(true)
                .require_equals(true)
                .num_args(0..=1)
                .default_missing_value("0"),
        )
        .arg(
            Arg::new("mode")
                .long("mode")
                .value_parser(PossibleValuesParser::new(["fast", "slow"]))
                .ignore_case(true),
        )
        .arg(
            Arg::new("lvl")
                .long("lvl")
                .default_value_if("mode", "slow", "9"),
        )
        .arg(Arg::new("first"))
        .arg(
            Arg::new("second")
                .required(true)
                .allow_negative_numbers(true),
        )
        .arg(
            Arg::new("rest")
                .action(ArgAction::Append)
                .num_args(1..)
                .trailing_var_arg(true),
        )
        .subcommand(Command::new("commit"))
        .subcommand(Command::new("config").alias("cfg"));
    let vocabulary = [
        "-v",
        "-vvv",
        "-vvv-",
        "-q",
        "-q=",
        "-q=x",
        "--quiet",
        "--quiet=",
        "-1",
        "-1.5",
        "--num",
        "--num=",
        "--num=-3",
        "--mode",
        "--mode=FAST",
        "--mode=sl",
        "--lvl",
        "--",
        "-",
        "co",
        "com",
        "cfg",
        "c",
        "help",
        "x",
        "y",
        "--nope",
        "-z",
        "-=",
        "--=",
        "=",
        "-h",
        "-V",
        "--version",
        "é",
        "-é",
    ];
    let mut state: u64 = 0x2545_f491_4f6c_dd1d;
    let mut next = || {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        state
    };
    for _ in 0..3000 {
        let len = (next() % 7) as usize;
        let argv: Vec<&str> = std::iter::once("tool")
            .chain((0..len).map(|_| vocabulary[(next() % vocabulary.len() as u64) as usize]))
            .collect();
        let outcome = std::panic::catch_unwind(std::panic::AssertUnwindSafe(|| {
            cmd.clone().try_get_matches_from(&argv)
        }));
        assert!(outcome.is_ok(), "argv {argv:?} panicked");
    }
}
