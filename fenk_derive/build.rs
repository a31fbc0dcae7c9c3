//! Compiles the C++ core (`core/src/**/*.cpp`) into `libfenk_core.a` and links it.
//!
//! Only the standard library: the host C++ compiler (`CXX`, else `c++`) and archiver (`AR`,
//! else `ar`), one compiler process per available core, optimised in every Cargo profile.
//! An object is rebuilt only when its source or a header it includes (from the compiler's
//! dependency file) is newer than it, or when the compile command changed.

use std::env;
use std::ffi::OsString;
use std::fs;
use std::path::{Path, PathBuf};
use std::process::Command;
use std::sync::atomic::{AtomicUsize, Ordering};
use std::sync::Mutex;
use std::thread;
use std::time::SystemTime;

const CXX_FLAGS: &[&str] = &["-std=c++20", "-O2", "-fPIC", "-DNDEBUG"];

struct Unit {
    source: PathBuf,
    object: PathBuf,
    depfile: PathBuf,
}

fn main() {
    let manifest = PathBuf::from(env::var_os("CARGO_MANIFEST_DIR").expect("CARGO_MANIFEST_DIR"));
    let out = PathBuf::from(env::var_os("OUT_DIR").expect("OUT_DIR"));
    let src = manifest.join("core").join("src");
    let obj_dir = out.join("obj");
    fs::create_dir_all(&obj_dir).expect("create OUT_DIR/obj");

    let mut sources = Vec::new();
    let mut headers = Vec::new();
    let mut dirs = Vec::new();
    walk(&src, &mut sources, &mut headers, &mut dirs);
    sources.sort();

    println!("cargo:rerun-if-env-changed=CXX");
    println!("cargo:rerun-if-env-changed=AR");
    for path in dirs.iter().chain(&sources).chain(&headers) {
        println!("cargo:rerun-if-changed={}", path.display());
    }

    let (cxx, cxx_args) = tool("CXX", "c++");
    let (ar, ar_args) = tool("AR", "ar");

    // A changed compiler or flag list invalidates every object.
    let stamp = obj_dir.join("command.txt");
    let command = format!(
        "{:?} {:?} {:?} -I{}",
        cxx,
        cxx_args,
        CXX_FLAGS,
        src.display()
    );
    let command_changed = fs::read_to_string(&stamp).map_or(true, |old| old != command);

    let units: Vec<Unit> = sources
        .iter()
        .map(|source| {
            let rel = source.strip_prefix(&src).unwrap_or(source);
            let name: Vec<String> = rel
                .iter()
                .map(|c| c.to_string_lossy().into_owned())
                .collect();
            let base = obj_dir.join(name.join("."));
            Unit {
                source: source.clone(),
                object: base.with_extension("o"),
                depfile: base.with_extension("d"),
            }
        })
        .collect();

    let next = AtomicUsize::new(0);
    let failures = Mutex::new(Vec::new());
    let threads = thread::available_parallelism()
        .map(|n| n.get())
        .unwrap_or(4)
        .clamp(1, units.len().max(1));
    thread::scope(|scope| {
        for _ in 0..threads {
            scope.spawn(|| loop {
                let i = next.fetch_add(1, Ordering::Relaxed);
                let Some(unit) = units.get(i) else { break };
                if !command_changed && up_to_date(unit) {
                    continue;
                }
                let result = Command::new(&cxx)
                    .args(&cxx_args)
                    .args(CXX_FLAGS)
                    .arg(format!("-I{}", src.display()))
                    .arg("-MMD")
                    .arg("-MF")
                    .arg(&unit.depfile)
                    .arg("-c")
                    .arg(&unit.source)
                    .arg("-o")
                    .arg(&unit.object)
                    .output();
                let failure = match result {
                    Ok(o) if o.status.success() => continue,
                    Ok(o) => format!(
                        "{} failed on {}:\n{}{}",
                        cxx.to_string_lossy(),
                        unit.source.display(),
                        String::from_utf8_lossy(&o.stdout),
                        String::from_utf8_lossy(&o.stderr)
                    ),
                    Err(e) => format!("cannot run the C++ compiler {}: {e}", cxx.to_string_lossy()),
                };
                let _ = fs::remove_file(&unit.object);
                failures
                    .lock()
                    .unwrap_or_else(|e| e.into_inner())
                    .push(failure);
            });
        }
    });
    let failures = failures.into_inner().unwrap_or_else(|e| e.into_inner());
    if !failures.is_empty() {
        panic!("compiling the fenk core failed:\n{}", failures.join("\n"));
    }
    fs::write(&stamp, &command).expect("write the command stamp");

    let lib = out.join("libfenk_core.a");
    let _ = fs::remove_file(&lib);
    let status = Command::new(&ar)
        .args(&ar_args)
        .arg("crs")
        .arg(&lib)
        .args(units.iter().map(|u| &u.object))
        .status()
        .unwrap_or_else(|e| panic!("cannot run the archiver {}: {e}", ar.to_string_lossy()));
    assert!(
        status.success(),
        "{} failed to build {}",
        ar.to_string_lossy(),
        lib.display()
    );

    println!("cargo:rustc-link-search=native={}", out.display());
    println!("cargo:rustc-link-lib=static=fenk_core");
    let target_os = env::var("CARGO_CFG_TARGET_OS").unwrap_or_default();
    let cxx_std = if target_os == "macos" || target_os == "ios" {
        "c++"
    } else {
        "stdc++"
    };
    println!("cargo:rustc-link-lib={cxx_std}");
}

/// The program named by `var` (its first word) and any arguments after it, else `default`.
fn tool(var: &str, default: &str) -> (OsString, Vec<String>) {
    if let Some(value) = env::var_os(var) {
        if let Some(text) = value.to_str() {
            let mut words = text.split_whitespace();
            if let Some(program) = words.next() {
                return (program.into(), words.map(String::from).collect());
            }
        } else if !value.is_empty() {
            return (value, Vec::new());
        }
    }
    (default.into(), Vec::new())
}

fn walk(
    dir: &Path,
    sources: &mut Vec<PathBuf>,
    headers: &mut Vec<PathBuf>,
    dirs: &mut Vec<PathBuf>,
) {
    dirs.push(dir.to_path_buf());
    let entries =
        fs::read_dir(dir).unwrap_or_else(|e| panic!("cannot read {}: {e}", dir.display()));
    for entry in entries {
        let path = entry.expect("directory entry").path();
        if path.is_dir() {
            walk(&path, sources, headers, dirs);
        } else {
            match path.extension().and_then(|e| e.to_str()) {
                Some("cpp") => sources.push(path),
                Some("h") => headers.push(path),
                _ => {}
            }
        }
    }
}

fn modified(path: &Path) -> Option<SystemTime> {
    fs::metadata(path).and_then(|m| m.modified()).ok()
}

/// The object exists and is no older than its source and every header its dependency file
/// lists.
fn up_to_date(unit: &Unit) -> bool {
    let Some(built) = modified(&unit.object) else {
        return false;
    };
    let Ok(deps) = fs::read_to_string(&unit.depfile) else {
        return false;
    };
    // `object: dep dep \` lines; a space inside a path is written `\ `.
    let Some((_, list)) = deps.split_once(": ") else {
        return false;
    };
    let list = list.replace("\\\n", " ").replace("\\ ", "\u{0}");
    list.split_whitespace()
        .map(|dep| PathBuf::from(dep.replace('\u{0}', " ")))
        .chain(std::iter::once(unit.source.clone()))
        .all(|dep| modified(&dep).is_some_and(|t| t <= built))
}
