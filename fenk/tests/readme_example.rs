//! The README's example is `examples/readme.rs`, word for word: this test checks that the two
//! agree and runs the example's command line.

mod readme {
    #![allow(dead_code)]

    include!("../examples/readme.rs");

    /// The example's `name` and `count` for `args`, parsed by its own `Cli`.
    pub fn parse(args: &[&str]) -> Result<(String, u8), fenk::Error> {
        let cli = Cli::try_parse_from(args.iter().copied())?;
        Ok((cli.name, cli.count))
    }
}

#[test]
fn the_readme_shows_the_example_file_verbatim() {
    let readme = include_str!("../../README.md");
    let example = include_str!("../examples/readme.rs");
    let block = format!("```rust\n{example}```\n");
    assert!(
        readme.contains(&block),
        "README.md must hold examples/readme.rs in a ```rust block, unchanged"
    );
}

#[test]
fn the_readme_example_parses_its_command_line() {
    use fenk::error::ErrorKind;

    let given: &[(&[&str], (&str, u8))] = &[
        (&["hello", "--name", "Ann"], ("Ann", 1)),
        (&["hello", "-n", "Bo", "-c", "3"], ("Bo", 3)),
    ];
    for (args, (name, count)) in given {
        assert_eq!(
            readme::parse(args).unwrap(),
            (name.to_string(), *count),
            "{args:?}"
        );
    }
    let refused: &[(&[&str], ErrorKind)] = &[
        (&["hello"], ErrorKind::MissingRequiredArgument),
        (
            &["hello", "-n", "Ann", "-c", "256"],
            ErrorKind::ValueValidation,
        ),
        (&["hello", "--version"], ErrorKind::DisplayVersion),
    ];
    for (args, kind) in refused {
        assert_eq!(readme::parse(args).unwrap_err().kind(), *kind, "{args:?}");
    }
}
