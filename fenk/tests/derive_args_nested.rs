//! Flattened groups (plain and optional), subcommand fields (plain and optional) and
//! `from_global` fields of derived structs.

#![deny(warnings)]

use fenk::error::ErrorKind;
use fenk::{Args, Parser, Subcommand};

#[derive(Args, Debug, PartialEq)]
struct Net {
    #[arg(long)]
    host: Option<String>,
    #[arg(long, default_value_t = 80)]
    port: u16,
}

#[derive(Args, Debug, PartialEq)]
struct Auth {
    #[arg(long)]
    user: Option<String>,
    #[arg(long, default_value = "main")]
    realm: String,
}

#[derive(Parser, Debug, PartialEq)]
#[command(name = "nested")]
struct Flattened {
    #[arg(long)]
    name: Option<String>,
    #[command(flatten)]
    net: Net,
    #[command(flatten)]
    auth: Option<Auth>,
}

#[test]
fn flattened_groups_read_their_own_arguments() {
    let net = |host: Option<&str>, port| Net {
        host: host.map(Into::into),
        port,
    };
    let auth = |user: Option<&str>, realm: &str| Auth {
        user: user.map(Into::into),
        realm: realm.into(),
    };
    let cases: Vec<(&[&str], Flattened)> = vec![
        (
            &[],
            Flattened {
                name: None,
                net: net(None, 80),
                auth: None,
            },
        ),
        // The optional group stays `None` while only its defaults and other groups speak.
        (
            &["--host", "h", "--port", "1"],
            Flattened {
                name: None,
                net: net(Some("h"), 1),
                auth: None,
            },
        ),
        (
            &["--name", "n"],
            Flattened {
                name: Some("n".into()),
                net: net(None, 80),
                auth: None,
            },
        ),
        // One of its arguments makes it `Some`, with its defaults filled in.
        (
            &["--user", "ann"],
            Flattened {
                name: None,
                net: net(None, 80),
                auth: Some(auth(Some("ann"), "main")),
            },
        ),
        (
            &["--realm", "r"],
            Flattened {
                name: None,
                net: net(None, 80),
                auth: Some(auth(None, "r")),
            },
        ),
    ];
    for (line, expected) in cases {
        let argv = std::iter::once("nested").chain(line.iter().copied());
        assert_eq!(
            Flattened::try_parse_from(argv).unwrap(),
            expected,
            "{line:?}"
        );
    }
    assert_eq!(
        Flattened::try_parse_from(["nested", "--port", "x"])
            .unwrap_err()
            .kind(),
        ErrorKind::ValueValidation
    );
}

#[test]
fn a_flattened_group_claims_no_members_but_registers_its_arguments() {
    let cmd = <Flattened as fenk::CommandFactory>::command();
    let ids: Vec<&str> = cmd.get_arguments().map(|a| a.get_id().as_str()).collect();
    for id in ["name", "host", "port", "user", "realm"] {
        assert!(ids.contains(&id), "{id} in {ids:?}");
    }
    assert_eq!(
        <Flattened as Args>::group_id().map(|id| id.as_str().to_owned()),
        Some("Flattened".into())
    );
    assert_eq!(
        <Auth as Args>::group_id().map(|id| id.as_str().to_owned()),
        Some("Auth".into())
    );
}

#[derive(Subcommand, Debug, PartialEq)]
enum Action {
    Run {
        #[arg(long)]
        fast: bool,
        #[arg(from_global)]
        verbose: bool,
    },
    Stop,
}

#[derive(Parser, Debug, PartialEq)]
#[command(name = "tool")]
struct Required {
    #[arg(short, long, global = true)]
    verbose: bool,
    #[command(subcommand)]
    action: Action,
}

#[derive(Parser, Debug, PartialEq)]
#[command(name = "tool")]
struct Optional {
    #[arg(long)]
    dry: bool,
    // What `Action::Run` reads with `from_global`.
    #[arg(short, long, global = true)]
    verbose: bool,
    #[command(subcommand)]
    action: Option<Action>,
}

#[test]
fn a_subcommand_field_reads_the_chosen_subcommand() {
    let run = |fast, verbose| Action::Run { fast, verbose };
    let cases: Vec<(&[&str], Required)> = vec![
        (
            &["stop"],
            Required {
                verbose: false,
                action: Action::Stop,
            },
        ),
        (
            &["run"],
            Required {
                verbose: false,
                action: run(false, false),
            },
        ),
        (
            &["run", "--fast"],
            Required {
                verbose: false,
                action: run(true, false),
            },
        ),
        // A global flag given before or after the subcommand reaches its `from_global` field.
        (
            &["-v", "run"],
            Required {
                verbose: true,
                action: run(false, true),
            },
        ),
        (
            &["run", "--verbose"],
            Required {
                verbose: true,
                action: run(false, true),
            },
        ),
    ];
    for (line, expected) in cases {
        let argv = std::iter::once("tool").chain(line.iter().copied());
        assert_eq!(
            Required::try_parse_from(argv).unwrap(),
            expected,
            "{line:?}"
        );
    }
    let errors: &[(&[&str], ErrorKind)] = &[
        (&[], ErrorKind::DisplayHelpOnMissingArgumentOrSubcommand),
        (&["-v"], ErrorKind::MissingSubcommand),
        (&["walk"], ErrorKind::InvalidSubcommand),
        (&["stop", "--fast"], ErrorKind::UnknownArgument),
    ];
    for (line, kind) in errors {
        let argv = std::iter::once("tool").chain(line.iter().copied());
        assert_eq!(
            Required::try_parse_from(argv).unwrap_err().kind(),
            *kind,
            "{line:?}"
        );
    }
}

#[test]
fn an_optional_subcommand_field_is_none_without_one() {
    assert_eq!(
        Optional::try_parse_from(["tool"]).unwrap(),
        Optional {
            dry: false,
            verbose: false,
            action: None
        }
    );
    assert_eq!(
        Optional::try_parse_from(["tool", "--dry", "stop"]).unwrap(),
        Optional {
            dry: true,
            verbose: false,
            action: Some(Action::Stop)
        }
    );
}

#[test]
fn update_changes_only_what_the_new_line_gives() {
    let mut cli =
        Flattened::try_parse_from(["nested", "--name", "n", "--host", "h", "--port", "9"]).unwrap();
    cli.try_update_from(["nested", "--host", "other"]).unwrap();
    assert_eq!(cli.name.as_deref(), Some("n"));
    assert_eq!(cli.net.host.as_deref(), Some("other"));
    assert_eq!(cli.auth, None);

    // An optional group that is `None` becomes `Some` on an update that gives one of its
    // arguments, and is updated in place once it is `Some`.
    cli.try_update_from(["nested", "--user", "bo"]).unwrap();
    assert_eq!(
        cli.auth,
        Some(Auth {
            user: Some("bo".into()),
            realm: "main".into()
        })
    );
    cli.try_update_from(["nested", "--realm", "r"]).unwrap();
    assert_eq!(
        cli.auth,
        Some(Auth {
            user: Some("bo".into()),
            realm: "r".into()
        })
    );

    let mut required = Required::try_parse_from(["tool", "run", "--fast"]).unwrap();
    required.try_update_from(["tool", "-v"]).unwrap();
    assert_eq!(
        required,
        Required {
            verbose: true,
            action: Action::Run {
                fast: true,
                verbose: false
            }
        }
    );
    required.try_update_from(["tool", "stop"]).unwrap();
    assert_eq!(required.action, Action::Stop);

    // An optional subcommand that is `None` stays so on a line without a subcommand (building
    // one would need it), and is built from a line that names one.
    let mut optional = Optional::try_parse_from(["tool"]).unwrap();
    optional.try_update_from(["tool", "--dry"]).unwrap();
    assert_eq!(
        optional,
        Optional {
            dry: true,
            verbose: false,
            action: None
        }
    );
    optional.try_update_from(["tool", "run", "--fast"]).unwrap();
    assert_eq!(
        optional.action,
        Some(Action::Run {
            fast: true,
            verbose: false
        })
    );
}
