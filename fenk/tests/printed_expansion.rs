//! What rustc prints as a crate's expansion (`-Zunpretty=expanded`, the way the README shows)
//! compiles again against `fenk` alone: every path in it, including those `value_parser!`
//! writes through `$crate`, names a crate the user depends on.

use std::{env, fs};

mod common;
use common::BuiltFenk;

/// Doc comments only, no helper attributes: those stay in a printed expansion and would need
/// the derive again.
const USER_CRATE: &str = r#"
use std::path::PathBuf;

/// Copies files.
#[derive(fenk::Parser)]
pub struct Cli {
    /// Where to copy from
    pub source: PathBuf,
    /// How many copies
    pub count: Option<u16>,
    /// Labels to attach
    pub labels: Vec<String>,
    /// How to copy
    pub mode: Option<Mode>,
}

/// How a file is copied.
#[derive(fenk::ValueEnum, Clone)]
pub enum Mode {
    /// Byte for byte
    Plain,
    /// With a checksum
    Checked,
}
"#;

#[test]
fn a_printed_expansion_compiles_against_fenk_alone() {
    // Printing the expansion is an unstable flag, and the printed crate opens with the
    // prelude feature: both need the toolchain's bootstrap switch.
    env::set_var("RUSTC_BOOTSTRAP", "1");
    let fenk = BuiltFenk::locate();
    let dir = env::temp_dir().join(format!("fenk-printed-expansion-{}", std::process::id()));
    fs::create_dir_all(&dir).expect("create the work folder");
    let source = dir.join("user.rs");
    fs::write(&source, USER_CRATE).expect("write the user crate");

    let printed = fenk
        .check_lib(&source, "user", &dir, &["-Zunpretty=expanded"])
        .unwrap_or_else(|why| panic!("{why}"));
    assert!(
        printed.status.success(),
        "printing the expansion failed:\n{}",
        String::from_utf8_lossy(&printed.stderr)
    );
    let expanded = String::from_utf8(printed.stdout).expect("the expansion is text");
    assert!(
        expanded.contains("::fenk::"),
        "no fenk path in:\n{expanded}"
    );

    let again = dir.join("expanded.rs");
    fs::write(&again, &expanded).expect("write the expansion");
    let checked = fenk
        .check_lib(&again, "expanded", &dir, &[])
        .unwrap_or_else(|why| panic!("{why}"));
    let _ = fs::remove_dir_all(&dir);
    assert!(
        checked.status.success(),
        "the printed expansion does not compile against fenk alone:\n{}",
        String::from_utf8_lossy(&checked.stderr)
    );
}
