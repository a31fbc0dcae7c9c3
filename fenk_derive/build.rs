//! Compiles the C++ core (`core/src/**/*.cpp`) into `libfenk_core.a` and links it.
//!
//! Only the standard library: the host C++ compiler (`CXX`, else `c++`) and archiver (`AR`,
//! else `ar`), warnings on and passed to cargo, optimised in every Cargo profile: the core runs
//! in every derive call. The sources listed in `core/hot_sources.txt` (the token layer and the
//! entry, where a derive call spends its time) are compiled at `-O1`, which gives nearly all of
//! `-O2`'s speed there for a third less compile time; the rest (parsing, the item model, the
//! generators: code that runs once or a few times a call) at `-Og`, which compiles in about two
//! thirds of `-O1`'s time for a few percent of a call.
//!
//! The sources are compiled as a few unity units written to `OUT_DIR`, each including a run of
//! neighbouring sources of one level (so mostly one layer), because parsing the standard headers
//! and instantiating the same templates once per source cost more than compiling the core's own
//! code. One unit per job cargo grants (`NUM_JOBS`), up to `MAX_UNITS`, and at least one per
//! level, balanced by size; when cargo passes its jobserver, every compiler beyond the first
//! waits for a token. A unit is rebuilt only when its text, a file it includes (from the
//! compiler's dependency file) or the compile command changed.

use std::env;
use std::ffi::OsString;
use std::fmt::Write as _;
use std::fs::{self, File};
use std::io::{Read, Write};
use std::path::{Path, PathBuf};
use std::process::{self, Command, Output};
use std::sync::atomic::{AtomicBool, AtomicUsize, Ordering};
use std::sync::Mutex;
use std::thread;
use std::time::SystemTime;

const CXX_FLAGS: &[&str] = &["-std=c++20", "-fPIC", "-DNDEBUG", "-Wall", "-Wextra"];

/// The level of the sources `core/hot_sources.txt` lists, and of all the others.
const HOT_LEVEL: &str = "-O1";
const COLD_LEVEL: &str = "-Og";

/// What a cold source costs to compile against a hot one of the same weight, in sixteenths
/// (`-Og` against `-O1`, timed over the whole core).
const COLD_COST: u64 = 11;

/// More units only repeat the header and template work for a wall time no longer shorter: the
/// largest sources alone take about a unit's time (timed at 8, 10 and 12 units: 10 cut the
/// slowest unit by an eighth against 8, and 12 no further).
const MAX_UNITS: usize = 10;

struct Unit {
    level: &'static str,
    source: PathBuf,
    object: PathBuf,
    depfile: PathBuf,
}

fn main() {
    let manifest = PathBuf::from(env::var_os("CARGO_MANIFEST_DIR").expect("CARGO_MANIFEST_DIR"));
    let out = PathBuf::from(env::var_os("OUT_DIR").expect("OUT_DIR"));
    let src = manifest.join("core").join("src");
    let obj_dir = out.join("unity");
    fs::create_dir_all(&obj_dir)
        .unwrap_or_else(|e| fail(&format!("cannot create {}: {e}", obj_dir.display())));

    let mut sources = Vec::new();
    walk(&src, &mut sources);
    sources.sort();
    let hot_list = manifest.join("core").join("hot_sources.txt");
    let hot = hot_sources(&hot_list, &src, &sources);

    let (cxx, cxx_args) = tool("CXX", "c++");
    let (ar, ar_args) = tool("AR", "ar");
    let jobs = env::var("NUM_JOBS")
        .ok()
        .and_then(|n| n.parse::<usize>().ok())
        .unwrap_or(1)
        .max(1);

    // A changed compiler or flag list invalidates every object.
    let stamp = obj_dir.join("command.txt");
    let command = format!(
        "{cxx:?} {cxx_args:?} {CXX_FLAGS:?} {HOT_LEVEL} {COLD_LEVEL} -I{}",
        src.display()
    );
    let command_changed = fs::read_to_string(&stamp).map_or(true, |old| old != command);

    let units = plan_units(&sources, &hot, jobs.min(MAX_UNITS), &obj_dir);
    let jobserver = Jobserver::from_env();
    let next = AtomicUsize::new(0);
    let stop = AtomicBool::new(false);
    let cannot_run = Mutex::new(None);
    let failures = Mutex::new(Vec::new());
    let warnings = Mutex::new(Vec::new());
    let compile = |unit: &Unit| {
        Command::new(&cxx)
            .args(&cxx_args)
            .args(CXX_FLAGS)
            .arg(unit.level)
            .arg(format!("-I{}", src.display()))
            .arg("-MMD")
            .arg("-MF")
            .arg(&unit.depfile)
            .arg("-c")
            .arg(&unit.source)
            .arg("-o")
            .arg(&unit.object)
            .output()
    };
    let threads = jobs.min(units.len()).max(1);
    thread::scope(|scope| {
        for worker in 0..threads {
            let (next, stop, units, jobserver) = (&next, &stop, &units, &jobserver);
            let (cannot_run, failures, warnings, compile) =
                (&cannot_run, &failures, &warnings, &compile);
            scope.spawn(move || loop {
                let i = next.fetch_add(1, Ordering::Relaxed);
                let Some(unit) = units.get(i) else { break };
                if stop.load(Ordering::Relaxed) {
                    break;
                }
                if !command_changed && up_to_date(unit) {
                    continue;
                }
                // The first worker runs on the token cargo gave this build script.
                let _token = if worker == 0 {
                    None
                } else {
                    jobserver.as_ref().and_then(Jobserver::acquire)
                };
                match compile(unit) {
                    Ok(o) if o.status.success() => {
                        if !o.stderr.is_empty() {
                            lock(warnings).push(String::from_utf8_lossy(&o.stderr).into_owned());
                        }
                    }
                    Ok(o) => {
                        let _ = fs::remove_file(&unit.object);
                        lock(failures).push(compiler_output(&o));
                    }
                    Err(e) => {
                        stop.store(true, Ordering::Relaxed);
                        lock(cannot_run).get_or_insert(e);
                    }
                }
            });
        }
    });

    if let Some(e) = cannot_run.into_inner().unwrap_or_else(|e| e.into_inner()) {
        let given = env::var_os("CXX").is_some();
        fail(&no_compiler_message(&cxx.to_string_lossy(), &e, given));
    }
    for text in warnings.into_inner().unwrap_or_else(|e| e.into_inner()) {
        for line in text.lines() {
            println!("cargo:warning={line}");
        }
    }
    let failures = failures.into_inner().unwrap_or_else(|e| e.into_inner());
    if !failures.is_empty() {
        fail(&format!(
            "compiling the fenk core with {} failed:\n{}",
            cxx.to_string_lossy(),
            failures.join("\n")
        ));
    }
    fs::write(&stamp, &command)
        .unwrap_or_else(|e| fail(&format!("cannot write {}: {e}", stamp.display())));

    let lib = out.join("libfenk_core.a");
    let _ = fs::remove_file(&lib);
    match Command::new(&ar)
        .args(&ar_args)
        .arg("crs")
        .arg(&lib)
        .args(units.iter().map(|u| &u.object))
        .output()
    {
        Ok(o) if o.status.success() => {}
        Ok(o) => fail(&format!(
            "{} failed to build {}:\n{}",
            ar.to_string_lossy(),
            lib.display(),
            compiler_output(&o)
        )),
        Err(e) => fail(&format!(
            "cannot run the archiver `{}` ({e}).\n\
             Install binutils (it comes with a C++ toolchain), or set the AR environment \
             variable to an archiver, for example AR=llvm-ar.",
            ar.to_string_lossy()
        )),
    }

    // Printed only once the build succeeded, so that a failure shows its message alone (a
    // failed build script runs again anyway). Cargo scans a directory for any change.
    println!("cargo:rerun-if-env-changed=CXX");
    println!("cargo:rerun-if-env-changed=AR");
    println!("cargo:rerun-if-changed={}", src.display());
    println!("cargo:rerun-if-changed={}", hot_list.display());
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

/// Prints `message` as cargo shows a build script's error and ends the build script: a
/// message, not a panic and its backtrace hint.
fn fail(message: &str) -> ! {
    eprintln!("error: {message}");
    process::exit(1);
}

fn no_compiler_message(cxx: &str, error: &std::io::Error, given: bool) -> String {
    let named = if given {
        "named by the CXX environment variable"
    } else {
        "the default, as CXX is not set"
    };
    format!(
        "fenk_derive needs a C++20 compiler to build its core, and `{cxx}` ({named}) could \
         not be run: {error}.\n\
         Install one (Debian or Ubuntu: `apt-get install g++`; Fedora: `dnf install gcc-c++`; \
         macOS: `xcode-select --install`), or set the CXX environment variable to a C++20 \
         compiler, for example CXX=clang++."
    )
}

fn compiler_output(o: &Output) -> String {
    format!(
        "{}{}",
        String::from_utf8_lossy(&o.stdout),
        String::from_utf8_lossy(&o.stderr)
    )
}

fn lock<T>(m: &Mutex<T>) -> std::sync::MutexGuard<'_, T> {
    m.lock().unwrap_or_else(|e| e.into_inner())
}

/// The sources `list` names (one path under `src` a line; `#` starts a comment line), each
/// checked to be one of `sources`, so that a renamed source cannot silently fall to the cold
/// level.
fn hot_sources(list: &Path, src: &Path, sources: &[PathBuf]) -> Vec<PathBuf> {
    let text = fs::read_to_string(list)
        .unwrap_or_else(|e| fail(&format!("cannot read {}: {e}", list.display())));
    let mut hot = Vec::new();
    for line in text.lines().map(str::trim) {
        if line.is_empty() || line.starts_with('#') {
            continue;
        }
        let path = src.join(line);
        if !sources.contains(&path) {
            fail(&format!(
                "{} names `{line}`, which is not a source of the core",
                list.display()
            ));
        }
        hot.push(path);
    }
    hot
}

/// Splits `sources` (sorted, so neighbours share a layer) into at most `count` units of about
/// equal cost, but one per level at least: the `hot` ones apart from the others and first (the
/// first holds the entry, so a linker that loads the archive's objects as it needs them keeps
/// the hot copies of the templates both levels instantiate). Sources of two levels never share
/// a unit, so the plan for one job shows every clash of file-local names any plan can meet.
/// Writes each unit's file into `dir`, only when its text changed so that an unchanged unit
/// keeps its object.
fn plan_units(sources: &[PathBuf], hot: &[PathBuf], count: usize, dir: &Path) -> Vec<Unit> {
    let (hot, cold): (Vec<&PathBuf>, Vec<&PathBuf>) = sources.iter().partition(|s| hot.contains(s));
    let cost = |run: &[&PathBuf], sixteenths: u64| -> Vec<u64> {
        run.iter().map(|s| weight(s) * sixteenths).collect()
    };
    let (hot_costs, cold_costs) = (cost(&hot, 16), cost(&cold, COLD_COST));
    let (hot_total, cold_total) = (
        hot_costs.iter().sum::<u64>(),
        cold_costs.iter().sum::<u64>(),
    );
    // Each level's share of the units follows its share of the cost, one at least.
    let count = count.max(usize::from(!hot.is_empty()) + usize::from(!cold.is_empty()));
    let hot_count = if cold.is_empty() {
        count
    } else if hot.is_empty() {
        0
    } else {
        let share = (hot_total * count as u64 + (hot_total + cold_total) / 2)
            / (hot_total + cold_total).max(1);
        (share as usize).clamp(1, count - 1)
    };
    let mut runs = split(&hot, &hot_costs, hot_count)
        .into_iter()
        .map(|run| (HOT_LEVEL, run))
        .collect::<Vec<_>>();
    runs.extend(
        split(&cold, &cold_costs, count - hot_count)
            .into_iter()
            .map(|run| (COLD_LEVEL, run)),
    );
    let mut units = Vec::new();
    for (i, (level, run)) in runs.iter().enumerate() {
        let mut text = format!(
            "// Generated by fenk_derive's build.rs: one unity unit of the core, at {level}.\n"
        );
        for source in run {
            let _ = writeln!(text, "#include \"{}\"", source.display());
        }
        let source = dir.join(format!("unit{i}.cpp"));
        if fs::read_to_string(&source).map_or(true, |old| old != text) {
            fs::write(&source, &text)
                .unwrap_or_else(|e| fail(&format!("cannot write {}: {e}", source.display())));
        }
        units.push(Unit {
            level,
            object: source.with_extension("o"),
            depfile: source.with_extension("d"),
            source,
        });
    }
    units
}

/// Cuts `sources` into at most `count` runs of neighbours of about equal total `costs`; none
/// when there are no sources.
fn split<'a>(sources: &[&'a PathBuf], costs: &[u64], count: usize) -> Vec<Vec<&'a PathBuf>> {
    if sources.is_empty() {
        return Vec::new();
    }
    let total: u64 = costs.iter().sum::<u64>().max(1);
    let count = count.clamp(1, sources.len()) as u64;
    let mut runs: Vec<Vec<&PathBuf>> = vec![Vec::new()];
    let mut done = 0u64;
    for (source, w) in sources.iter().zip(costs) {
        // Cut where the running cost passes the next equal share, on whichever side of the
        // boundary the source's middle falls.
        let k = runs.len() as u64;
        if !runs[runs.len() - 1].is_empty() && k < count && (done + w / 2) * count >= total * k {
            runs.push(Vec::new());
        }
        let last = runs.len() - 1;
        runs[last].push(source);
        done += w;
    }
    runs
}

/// A rough compile cost: the calls and parameter lists (`(`) of a source outside comment
/// lines, plus a fixed cost per source (its templates instantiated for its own types). Timed
/// at -O1, this predicts a source's share of a unit within about 0.17 s, where counting
/// statements let one unit take twice another's time. Tables of data count for little.
fn weight(source: &Path) -> u64 {
    let text = fs::read_to_string(source)
        .unwrap_or_else(|e| fail(&format!("cannot read {}: {e}", source.display())));
    let calls: usize = text
        .lines()
        .filter(|line| !line.trim_start().starts_with("//"))
        .map(|line| line.matches('(').count())
        .sum();
    calls as u64 + 160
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

/// Every `.cpp` under `dir`.
fn walk(dir: &Path, sources: &mut Vec<PathBuf>) {
    let entries =
        fs::read_dir(dir).unwrap_or_else(|e| fail(&format!("cannot read {}: {e}", dir.display())));
    for entry in entries {
        let path = entry
            .unwrap_or_else(|e| fail(&format!("cannot read {}: {e}", dir.display())))
            .path();
        if path.is_dir() {
            walk(&path, sources);
        } else if path.extension().is_some_and(|e| e == "cpp") {
            sources.push(path);
        }
    }
}

fn modified(path: &Path) -> Option<SystemTime> {
    fs::metadata(path).and_then(|m| m.modified()).ok()
}

/// The object exists and is no older than its unity file and every file its dependency file
/// lists (the sources it includes and their headers).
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

/// The client side of cargo's jobserver (the protocol of make): one byte read from it is a
/// token to run one more process, written back when that process is done.
struct Jobserver {
    read: File,
    write: File,
}

/// A held token; dropping it gives the token back.
struct Token<'a> {
    server: &'a Jobserver,
    byte: u8,
}

impl Jobserver {
    /// The jobserver named in `CARGO_MAKEFLAGS` (`--jobserver-auth=fifo:PATH`, or `R,W` file
    /// descriptors inherited from cargo), or None when there is none that can be opened.
    fn from_env() -> Option<Jobserver> {
        let flags = env::var("CARGO_MAKEFLAGS").ok()?;
        let auth = flags
            .split_whitespace()
            .filter_map(|f| {
                f.strip_prefix("--jobserver-auth=")
                    .or_else(|| f.strip_prefix("--jobserver-fds="))
            })
            .last()?;
        if let Some(path) = auth.strip_prefix("fifo:") {
            let read = File::options().read(true).write(true).open(path).ok()?;
            let write = read.try_clone().ok()?;
            return Some(Jobserver { read, write });
        }
        Self::from_fds(auth)
    }

    #[cfg(unix)]
    fn from_fds(auth: &str) -> Option<Jobserver> {
        use std::os::unix::fs::FileTypeExt;
        use std::os::unix::io::{BorrowedFd, RawFd};
        let (r, w) = auth.split_once(',')?;
        let (r, w): (RawFd, RawFd) = (r.parse().ok()?, w.parse().ok()?);
        // Only descriptors that are open here and are a pipe are cargo's; anything else means
        // the variable was inherited without them.
        for fd in [r, w] {
            if fd < 0
                || !fs::metadata(format!("/dev/fd/{fd}"))
                    .ok()?
                    .file_type()
                    .is_fifo()
            {
                return None;
            }
        }
        // SAFETY: both descriptors were just checked to be open; they are duplicated, so the
        // originals stay cargo's and stay open.
        let dup = |fd: RawFd| {
            unsafe { BorrowedFd::borrow_raw(fd) }
                .try_clone_to_owned()
                .ok()
        };
        Some(Jobserver {
            read: File::from(dup(r)?),
            write: File::from(dup(w)?),
        })
    }

    #[cfg(not(unix))]
    fn from_fds(_auth: &str) -> Option<Jobserver> {
        None
    }

    /// Waits for a token; None when the jobserver fails, and the caller then runs without one.
    fn acquire(&self) -> Option<Token<'_>> {
        let mut byte = [0u8];
        loop {
            match (&self.read).read(&mut byte) {
                Ok(1) => {
                    return Some(Token {
                        server: self,
                        byte: byte[0],
                    })
                }
                Ok(_) => return None,
                Err(e) if e.kind() == std::io::ErrorKind::Interrupted => {}
                // A descriptor left non-blocking by its owner: poll.
                Err(e) if e.kind() == std::io::ErrorKind::WouldBlock => {
                    thread::sleep(std::time::Duration::from_millis(2))
                }
                Err(_) => return None,
            }
        }
    }
}

impl Drop for Token<'_> {
    fn drop(&mut self) {
        let _ = (&self.server.write).write_all(&[self.byte]);
    }
}
