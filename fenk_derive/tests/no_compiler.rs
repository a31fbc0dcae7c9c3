//! Building the derive crate without a runnable C++ compiler fails with one message that says
//! what to set and what to install, and no panic.

use std::path::Path;
use std::process::Command;

#[test]
fn a_missing_compiler_is_one_clear_error() {
    let target = Path::new(env!("CARGO_TARGET_TMPDIR")).join("no-compiler");
    let _ = std::fs::remove_dir_all(&target);
    let out = Command::new(env!("CARGO"))
        .args(["build", "--offline", "--quiet", "--manifest-path"])
        .arg(Path::new(env!("CARGO_MANIFEST_DIR")).join("Cargo.toml"))
        .arg("--target-dir")
        .arg(&target)
        .env("CXX", "no-such-c++")
        .env_remove("RUSTFLAGS")
        .output()
        .expect("run cargo");
    let stderr = String::from_utf8_lossy(&out.stderr);
    assert!(!out.status.success(), "the build succeeded:\n{stderr}");
    let message =
        "fenk_derive needs a C++20 compiler to build its core, and `no-such-c++` (named by \
                   the CXX environment variable) could not be run";
    assert_eq!(stderr.matches(message).count(), 1, "{stderr}");
    for part in ["set the CXX environment variable", "apt-get install g++"] {
        assert!(stderr.contains(part), "no `{part}` in:\n{stderr}");
    }
    assert!(!stderr.contains("panicked"), "{stderr}");
    assert!(!stderr.contains("cargo:rerun-if"), "{stderr}");
}
