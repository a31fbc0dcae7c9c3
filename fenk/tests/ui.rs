//! Diagnostics: every `tests/ui/<case>.rs` is a library crate that must fail to compile. Its
//! errors, as `line:col: message` of their primary span (line breaks in a message written
//! `\n`), one per line in rustc's order, must equal `tests/ui/<case>.stderr.txt`.
//! `FENK_BLESS=1` rewrites the expectation files from what rustc says; `FENK_UI=<text>` keeps
//! only the cases whose file name contains the text.
//!
//! Each case is compiled by `rustc` (or `$RUSTC`) against the `fenk` rlib that cargo built
//! for this test, found beside the test executable. rustc inherits this test's environment,
//! so the derives read the `fenk` package's `CARGO_PKG_*` variables.

use std::collections::BTreeMap;
use std::path::{Path, PathBuf};

mod common;
use common::BuiltFenk;
use std::sync::atomic::{AtomicUsize, Ordering};
use std::sync::Mutex;
use std::{env, fs, thread};

#[test]
fn ui_cases_report_exactly_their_expected_errors() {
    let ui_dir = Path::new(env!("CARGO_MANIFEST_DIR"))
        .join("tests")
        .join("ui");
    let mut cases: Vec<PathBuf> = fs::read_dir(&ui_dir)
        .map(|entries| entries.filter_map(|e| e.ok().map(|e| e.path())).collect())
        .unwrap_or_default();
    let only = env::var("FENK_UI").unwrap_or_default();
    cases.retain(|p| {
        p.extension().is_some_and(|e| e == "rs")
            && p.file_name()
                .is_some_and(|n| n.to_string_lossy().contains(only.as_str()))
    });
    cases.sort();
    assert!(!cases.is_empty(), "no cases in {}", ui_dir.display());

    let fenk = BuiltFenk::locate();
    let out_dir = env::temp_dir().join(format!("fenk-ui-{}", std::process::id()));
    fs::create_dir_all(&out_dir).expect("create the output directory");
    let bless = env::var_os("FENK_BLESS").is_some_and(|v| v == "1");

    let next = AtomicUsize::new(0);
    let failures = Mutex::new(BTreeMap::new());
    let threads = thread::available_parallelism()
        .map_or(4, |n| n.get())
        .min(8)
        .min(cases.len());
    thread::scope(|scope| {
        for _ in 0..threads {
            scope.spawn(|| loop {
                let i = next.fetch_add(1, Ordering::Relaxed);
                let Some(case) = cases.get(i) else { break };
                if let Err(why) = check_case(case, &fenk, &out_dir, bless) {
                    failures
                        .lock()
                        .unwrap()
                        .insert(case.display().to_string(), why);
                }
            });
        }
    });
    let _ = fs::remove_dir_all(&out_dir);
    let failures = failures.into_inner().unwrap();
    if !failures.is_empty() {
        let report: Vec<String> = failures
            .iter()
            .map(|(case, why)| format!("--- {case}\n{why}"))
            .collect();
        panic!(
            "{} of {} ui cases failed:\n{}",
            failures.len(),
            cases.len(),
            report.join("\n")
        );
    }
}

/// Compiles one case and compares its errors with the expectation file beside it (or writes
/// that file when blessing).
fn check_case(case: &Path, fenk: &BuiltFenk, out_dir: &Path, bless: bool) -> Result<(), String> {
    let stem = case
        .file_stem()
        .unwrap_or_default()
        .to_string_lossy()
        .into_owned();
    let output = fenk.check_lib(
        case,
        &stem.replace('-', "_"),
        out_dir,
        &["--error-format=json"],
    )?;
    let stderr = String::from_utf8_lossy(&output.stderr);
    if output.status.success() {
        return Err("the case compiled, but every ui case must fail to compile".into());
    }
    let mut errors = Vec::new();
    for line in stderr.lines().filter(|l| l.starts_with('{')) {
        let diagnostic =
            Json::parse(line).map_err(|why| format!("rustc printed bad JSON ({why}): {line}"))?;
        if let Some(error) = error_line(&diagnostic) {
            errors.push(error);
        }
    }
    if errors.is_empty() {
        return Err(format!(
            "rustc failed without an error diagnostic:\n{stderr}"
        ));
    }
    let actual = errors.join("\n") + "\n";
    let expectation = case.with_extension("stderr.txt");
    if bless {
        return fs::write(&expectation, &actual)
            .map_err(|e| format!("cannot write {}: {e}", expectation.display()));
    }
    let expected = fs::read_to_string(&expectation).map_err(|_| {
        format!(
            "no {} (run with FENK_BLESS=1 to write it); rustc said:\n{actual}",
            expectation.display()
        )
    })?;
    if expected != actual {
        return Err(format!("expected:\n{expected}actual:\n{actual}"));
    }
    Ok(())
}

/// `line:col: message` of an error diagnostic, none for other levels and for the closing
/// "aborting due to ..." summary.
fn error_line(diagnostic: &Json) -> Option<String> {
    if diagnostic.get("level")?.as_str()? != "error" {
        return None;
    }
    let message = diagnostic.get("message")?.as_str()?;
    if message.starts_with("aborting due to") {
        return None;
    }
    let spans = diagnostic
        .get("spans")
        .and_then(Json::as_array)
        .unwrap_or(&[]);
    let primary = spans
        .iter()
        .find(|s| s.get("is_primary").and_then(Json::as_bool) == Some(true));
    let at = match primary {
        Some(span) => format!(
            "{}:{}",
            span.get("line_start")
                .and_then(Json::as_number)
                .unwrap_or(0.0),
            span.get("column_start")
                .and_then(Json::as_number)
                .unwrap_or(0.0)
        ),
        None => "-".to_string(),
    };
    Some(format!("{at}: {}", message.replace('\n', "\\n")))
}

/// Just enough JSON to read rustc's diagnostics.
enum Json {
    Null,
    Bool(bool),
    Number(f64),
    String(String),
    Array(Vec<Json>),
    Object(Vec<(String, Json)>),
}

impl Json {
    fn parse(text: &str) -> Result<Json, String> {
        let mut p = JsonParser {
            bytes: text.as_bytes(),
            pos: 0,
        };
        let value = p.value(0)?;
        p.skip_ws();
        if p.pos != p.bytes.len() {
            return Err(format!("trailing text at byte {}", p.pos));
        }
        Ok(value)
    }

    fn get(&self, key: &str) -> Option<&Json> {
        match self {
            Json::Object(fields) => fields.iter().find(|(k, _)| k == key).map(|(_, v)| v),
            _ => None,
        }
    }
    fn as_str(&self) -> Option<&str> {
        if let Json::String(s) = self {
            Some(s)
        } else {
            None
        }
    }
    fn as_array(&self) -> Option<&[Json]> {
        if let Json::Array(a) = self {
            Some(a)
        } else {
            None
        }
    }
    fn as_bool(&self) -> Option<bool> {
        if let Json::Bool(b) = self {
            Some(*b)
        } else {
            None
        }
    }
    fn as_number(&self) -> Option<f64> {
        if let Json::Number(n) = self {
            Some(*n)
        } else {
            None
        }
    }
}

struct JsonParser<'a> {
    bytes: &'a [u8],
    pos: usize,
}

impl JsonParser<'_> {
    fn skip_ws(&mut self) {
        while self
            .bytes
            .get(self.pos)
            .is_some_and(|b| b.is_ascii_whitespace())
        {
            self.pos += 1;
        }
    }

    fn eat(&mut self, b: u8) -> bool {
        self.skip_ws();
        if self.bytes.get(self.pos) == Some(&b) {
            self.pos += 1;
            true
        } else {
            false
        }
    }

    fn value(&mut self, depth: usize) -> Result<Json, String> {
        if depth > 128 {
            return Err("nested too deeply".into());
        }
        self.skip_ws();
        match self.bytes.get(self.pos) {
            Some(b'{') => {
                self.pos += 1;
                let mut fields = Vec::new();
                if !self.eat(b'}') {
                    loop {
                        self.skip_ws();
                        let key = self.string()?;
                        if !self.eat(b':') {
                            return Err(format!("expected `:` at byte {}", self.pos));
                        }
                        fields.push((key, self.value(depth + 1)?));
                        if self.eat(b'}') {
                            break;
                        }
                        if !self.eat(b',') {
                            return Err(format!("expected `,` or `}}` at byte {}", self.pos));
                        }
                    }
                }
                Ok(Json::Object(fields))
            }
            Some(b'[') => {
                self.pos += 1;
                let mut items = Vec::new();
                if !self.eat(b']') {
                    loop {
                        items.push(self.value(depth + 1)?);
                        if self.eat(b']') {
                            break;
                        }
                        if !self.eat(b',') {
                            return Err(format!("expected `,` or `]` at byte {}", self.pos));
                        }
                    }
                }
                Ok(Json::Array(items))
            }
            Some(b'"') => Ok(Json::String(self.string()?)),
            Some(_) => {
                let start = self.pos;
                while self
                    .bytes
                    .get(self.pos)
                    .is_some_and(|b| !b",]} \t\r\n".contains(b))
                {
                    self.pos += 1;
                }
                let word =
                    std::str::from_utf8(&self.bytes[start..self.pos]).map_err(|e| e.to_string())?;
                match word {
                    "null" => Ok(Json::Null),
                    "true" => Ok(Json::Bool(true)),
                    "false" => Ok(Json::Bool(false)),
                    _ => word
                        .parse()
                        .map(Json::Number)
                        .map_err(|_| format!("bad value `{word}`")),
                }
            }
            None => Err("unexpected end".into()),
        }
    }

    fn string(&mut self) -> Result<String, String> {
        if self.bytes.get(self.pos) != Some(&b'"') {
            return Err(format!("expected a string at byte {}", self.pos));
        }
        self.pos += 1;
        let mut out = Vec::new();
        loop {
            let Some(&b) = self.bytes.get(self.pos) else {
                return Err("unterminated string".into());
            };
            self.pos += 1;
            match b {
                b'"' => break,
                b'\\' => {
                    let Some(&e) = self.bytes.get(self.pos) else {
                        return Err("unterminated escape".into());
                    };
                    self.pos += 1;
                    let c = match e {
                        b'n' => '\n',
                        b't' => '\t',
                        b'r' => '\r',
                        b'b' => '\u{8}',
                        b'f' => '\u{c}',
                        b'u' => {
                            let mut code = self.hex4()?;
                            if (0xD800..0xDC00).contains(&code)
                                && self.bytes.get(self.pos..self.pos + 2) == Some(b"\\u")
                            {
                                self.pos += 2;
                                let low = self.hex4()?;
                                code = 0x10000
                                    + ((code - 0xD800) << 10)
                                    + (low.wrapping_sub(0xDC00) & 0x3FF);
                            }
                            char::from_u32(code).unwrap_or('\u{FFFD}')
                        }
                        other => other as char,
                    };
                    let mut buf = [0u8; 4];
                    out.extend_from_slice(c.encode_utf8(&mut buf).as_bytes());
                }
                _ => out.push(b),
            }
        }
        String::from_utf8(out).map_err(|e| e.to_string())
    }

    fn hex4(&mut self) -> Result<u32, String> {
        let digits = self
            .bytes
            .get(self.pos..self.pos + 4)
            .ok_or("truncated \\u escape")?;
        self.pos += 4;
        let text = std::str::from_utf8(digits).map_err(|e| e.to_string())?;
        u32::from_str_radix(text, 16).map_err(|e| e.to_string())
    }
}
