//! Compiling small crates against the freshly built `fenk`, for the tests that need rustc's
//! own verdict on an input.

use std::env;
use std::ffi::OsString;
use std::fs;
use std::path::{Path, PathBuf};
use std::process::{Command, Output};

/// The `fenk` library this test run built, and the folder of its dependencies.
pub struct BuiltFenk {
    rlib: PathBuf,
    deps: PathBuf,
}

impl BuiltFenk {
    /// Finds the newest `libfenk-*.rlib` beside the running test executable.
    pub fn locate() -> Self {
        let deps = env::current_exe()
            .expect("test executable")
            .parent()
            .expect("deps dir")
            .to_path_buf();
        let rlib = newest_fenk_rlib(&deps);
        BuiltFenk { rlib, deps }
    }

    /// Checks `file` as a 2021-edition library crate named `crate_name` (metadata only, into
    /// `out_dir`), with `extra` arguments before the file; the output of rustc, or why it could
    /// not be run.
    pub fn check_lib(
        &self,
        file: &Path,
        crate_name: &str,
        out_dir: &Path,
        extra: &[&str],
    ) -> Result<Output, String> {
        let rustc: OsString = env::var_os("RUSTC").unwrap_or_else(|| "rustc".into());
        Command::new(&rustc)
            .args([
                "--edition",
                "2021",
                "--crate-type",
                "lib",
                "--emit=metadata",
            ])
            .args(extra)
            .arg("--crate-name")
            .arg(crate_name)
            .arg("--out-dir")
            .arg(out_dir)
            .arg("--extern")
            .arg(format!("fenk={}", self.rlib.display()))
            .arg("-L")
            .arg(format!("dependency={}", self.deps.display()))
            .arg(file)
            .output()
            .map_err(|e| format!("cannot run {}: {e}", rustc.to_string_lossy()))
    }
}

/// The `libfenk-*.rlib` most recently written into `deps`.
fn newest_fenk_rlib(deps: &Path) -> PathBuf {
    let mut rlibs: Vec<(std::time::SystemTime, PathBuf)> = fs::read_dir(deps)
        .expect("read the deps directory")
        .filter_map(|e| e.ok())
        .filter(|e| {
            let name = e.file_name();
            let name = name.to_string_lossy();
            name.starts_with("libfenk-") && name.ends_with(".rlib")
        })
        .filter_map(|e| Some((e.metadata().ok()?.modified().ok()?, e.path())))
        .collect();
    rlibs.sort();
    rlibs
        .pop()
        .map(|(_, path)| path)
        .unwrap_or_else(|| panic!("no libfenk-*.rlib in {}", deps.display()))
}
