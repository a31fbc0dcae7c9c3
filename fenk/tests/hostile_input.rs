//! Input a user can write that once crashed the compiler or was refused: macro_rules fragments
//! (in invisible groups) expand as their unwrapped forms do; nesting up to 1,000 levels
//! compiles, and nesting past the derive's limit fails with one error that names it, never
//! with a signal. The deep crates are written at run time and compiled by `rustc` (or
//! `$RUSTC`) against the `fenk` rlib that cargo built for this test.

use std::path::Path;

mod common;
use common::BuiltFenk;
use std::{env, fs};

use fenk::{CommandFactory, Parser, ValueEnum};

macro_rules! with_fragments {
    ($name:ident, $l:lifetime, $n:literal, $c:literal, $doc:literal) => {
        #[doc = $doc]
        #[derive(Parser, Debug)]
        #[command(name = "tool", rename_all = $c)]
        struct $name<$l, const N: usize = $n> {
            #[arg(long, default_value_t = $n)]
            some_count: usize,
            #[arg(skip)]
            borrowed: Option<&$l()>,
        }
    };
}
with_fragments!(Fragments, 'a, 3, "SCREAMING_SNAKE_CASE", "Counts things.");

/// Counts things.
#[derive(Parser, Debug)]
#[command(name = "tool", rename_all = "SCREAMING_SNAKE_CASE")]
struct Unwrapped<'a, const N: usize = 3> {
    #[arg(long, default_value_t = 3)]
    some_count: usize,
    #[arg(skip)]
    borrowed: Option<&'a ()>,
}

macro_rules! value_enum_with {
    ($name:ident, $c:literal) => {
        #[derive(ValueEnum, Clone, Copy, Debug, PartialEq)]
        #[value(rename_all = $c)]
        enum $name {
            ReadOnly,
            ReadWrite,
        }
    };
}
value_enum_with!(FragmentMode, "kebab-case");

#[derive(ValueEnum, Clone, Copy, Debug, PartialEq)]
#[value(rename_all = "kebab-case")]
enum UnwrappedMode {
    ReadOnly,
    ReadWrite,
}

#[test]
fn fragments_expand_as_their_unwrapped_forms() {
    assert_eq!(
        Fragments::<'static, 3>::command().render_help(),
        Unwrapped::<'static, 3>::command().render_help()
    );
    assert!(Unwrapped::<'static, 3>::command()
        .render_help()
        .contains("--SOME_COUNT"));
    let fragments = Fragments::<'static, 3>::try_parse_from(["tool", "--SOME_COUNT", "7"]).unwrap();
    let unwrapped = Unwrapped::<'static, 3>::try_parse_from(["tool", "--SOME_COUNT", "7"]).unwrap();
    assert_eq!(
        (fragments.some_count, fragments.borrowed),
        (unwrapped.some_count, unwrapped.borrowed)
    );
    assert_eq!(
        Fragments::<'static, 3>::try_parse_from(["tool"])
            .unwrap()
            .some_count,
        3
    );

    let names = |values: Vec<Option<fenk::builder::PossibleValue>>| -> Vec<String> {
        values
            .into_iter()
            .map(|v| v.map(|v| v.get_name().to_string()).unwrap_or_default())
            .collect()
    };
    assert_eq!(
        names(
            FragmentMode::value_variants()
                .iter()
                .map(|v| v.to_possible_value())
                .collect()
        ),
        names(
            UnwrappedMode::value_variants()
                .iter()
                .map(|v| v.to_possible_value())
                .collect()
        )
    );
    assert_eq!(
        FragmentMode::from_str("read-write", false),
        Ok(FragmentMode::ReadWrite)
    );
}

/// `Option<` `depth` times around `u8`.
fn options(depth: usize) -> String {
    format!("{}u8{}", "Option<".repeat(depth), ">".repeat(depth))
}

/// `f::<A<A<..u8> = u8> = u8>()`: associated-type bindings nested `depth` deep.
fn bindings(depth: usize) -> String {
    format!("f::<{}u8{}>()", "A<".repeat(depth), "> = u8".repeat(depth))
}

struct DeepCase {
    name: &'static str,
    source: String,
    /// None: the crate compiles; Some(text): it fails, with the text in an error.
    error: Option<&'static str>,
}

/// rustc's own trait-solving limit (128 by default) would end the deep types before the
/// derive's does.
const RUSTC_LIMITS: &str = "#![recursion_limit = \"4096\"]";

const LIMIT: &str = "too deeply nested (more than 2048 levels)";

#[test]
fn deep_nesting_compiles_or_fails_with_the_limit_never_a_signal() {
    let cases = [
        DeepCase {
            name: "options_128",
            source: format!(
                "{RUSTC_LIMITS} #[derive(fenk::Args)] pub struct S {{ #[arg(skip)] pub a: {} }}",
                options(128)
            ),
            error: None,
        },
        DeepCase {
            name: "options_1000",
            source: format!(
                "{RUSTC_LIMITS} #[derive(fenk::Args)] pub struct S {{ #[arg(skip)] pub a: {} }}",
                options(1000)
            ),
            error: None,
        },
        DeepCase {
            name: "bindings_20000",
            source: format!(
                "#[derive(fenk::Args)] pub struct S {{ #[arg(long, default_value_t = {})] pub a: u8 }}",
                bindings(20000)
            ),
            error: Some(LIMIT),
        },
        DeepCase {
            name: "group_skip_bindings_20000",
            source: format!(
                "#[derive(fenk::Args)] #[group(skip = {})] pub struct S {{ #[arg(long)] pub a: u8 }}",
                bindings(20000)
            ),
            error: Some(LIMIT),
        },
    ];

    let fenk = BuiltFenk::locate();
    let dir = env::temp_dir().join(format!("fenk-hostile-{}", std::process::id()));
    fs::create_dir_all(&dir).expect("create the output directory");
    let mut failures = Vec::new();
    for case in &cases {
        if let Err(why) = compile(case, &dir, &fenk) {
            failures.push(format!("{}: {why}", case.name));
        }
    }
    let _ = fs::remove_dir_all(&dir);
    assert!(failures.is_empty(), "{}", failures.join("\n"));
}

fn compile(case: &DeepCase, dir: &Path, fenk: &BuiltFenk) -> Result<(), String> {
    let file = dir.join(format!("{}.rs", case.name));
    fs::write(&file, &case.source).map_err(|e| format!("cannot write {}: {e}", file.display()))?;
    let output = fenk.check_lib(&file, case.name, dir, &[])?;
    let stderr = String::from_utf8_lossy(&output.stderr);
    if output.status.code().is_none() || stderr.contains("overflowed its stack") {
        return Err(format!("rustc died ({}):\n{stderr}", output.status));
    }
    match case.error {
        None if output.status.success() => Ok(()),
        None => Err(format!("expected the crate to compile:\n{stderr}")),
        Some(_) if output.status.success() => Err("expected the crate to fail".into()),
        Some(text) => {
            let errors: Vec<&str> = stderr.lines().filter(|l| l.starts_with("error")).collect();
            if errors.first().is_some_and(|e| e.contains(text)) {
                Ok(())
            } else {
                Err(format!("expected the error `{text}` first:\n{stderr}"))
            }
        }
    }
}
