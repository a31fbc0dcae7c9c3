//! `Error` and `ErrorKind`: what parsing, or reading matches back, reports.

use std::fmt;
use std::io::{self, Write};

/// The kind of an `Error`.
#[derive(Clone, Copy, Debug, PartialEq, Eq, Hash)]
#[non_exhaustive]
pub enum ErrorKind {
    /// A value outside the possible values, or not a `bool` where one is needed.
    InvalidValue,
    /// An option or flag the command does not know, or a positional too many.
    UnknownArgument,
    /// A subcommand the command does not know.
    InvalidSubcommand,
    /// An option with `require_equals(true)` given its value without `=`.
    NoEquals,
    /// A value its parser rejected (a `FromStr` or user-function error).
    ValueValidation,
    /// More values than the argument takes.
    TooManyValues,
    /// Fewer values than the argument takes.
    TooFewValues,
    /// Not the exact number of values the argument takes.
    WrongNumberOfValues,
    /// Two arguments given that may not be given together.
    ArgumentConflict,
    /// A required argument, or a member of a required group, not given.
    MissingRequiredArgument,
    /// A required subcommand not given.
    MissingSubcommand,
    /// A value that is not UTF-8 where text is needed.
    InvalidUtf8,
    /// `-h` or `--help`: the message is the help (exit code 0, standard output).
    DisplayHelp,
    /// Nothing on a command line whose command has `arg_required_else_help`:
    /// the message is the help (exit code 2, standard error).
    DisplayHelpOnMissingArgumentOrSubcommand,
    /// `-V` or `--version`: the message is the version line.
    DisplayVersion,
    /// An input or output failure.
    Io,
    /// A formatting failure.
    Format,
}

impl ErrorKind {
    /// A short description of the kind.
    pub fn as_str(self) -> &'static str {
        match self {
            ErrorKind::InvalidValue => "a value is invalid",
            ErrorKind::UnknownArgument => "an argument was not expected",
            ErrorKind::InvalidSubcommand => "a subcommand was not recognized",
            ErrorKind::NoEquals => "an equal sign is required",
            ErrorKind::ValueValidation => "a value failed validation",
            ErrorKind::TooManyValues => "an argument got too many values",
            ErrorKind::TooFewValues => "an argument got too few values",
            ErrorKind::WrongNumberOfValues => "an argument got the wrong number of values",
            ErrorKind::ArgumentConflict => "two arguments conflict",
            ErrorKind::MissingRequiredArgument => "a required argument was not provided",
            ErrorKind::MissingSubcommand => "a subcommand is required",
            ErrorKind::InvalidUtf8 => "invalid UTF-8 was found",
            ErrorKind::DisplayHelp => "help was requested",
            ErrorKind::DisplayHelpOnMissingArgumentOrSubcommand => {
                "help shown for a missing argument or subcommand"
            }
            ErrorKind::DisplayVersion => "the version was requested",
            ErrorKind::Io => "an input or output failure",
            ErrorKind::Format => "a formatting failure",
        }
    }

    fn shows_text_only(self) -> bool {
        matches!(
            self,
            ErrorKind::DisplayHelp
                | ErrorKind::DisplayVersion
                | ErrorKind::DisplayHelpOnMissingArgumentOrSubcommand
        )
    }
}

impl fmt::Display for ErrorKind {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        f.write_str(self.as_str())
    }
}

/// A parse failure, or a help or version request.
///
/// Generated `from_arg_matches` returns
/// `fenk::Error::raw(fenk::error::ErrorKind::MissingRequiredArgument, ..)` and
/// the subcommand errors through it.
pub struct Error {
    inner: Box<Inner>,
}

struct Inner {
    kind: ErrorKind,
    message: String,
    /// Shown after the message, each as "  tip: ...".
    tips: Vec<String>,
    usage: Option<String>,
}

impl Error {
    /// An error of `kind` with `message` as its whole text (for help and
    /// version kinds, the text shown).
    pub fn raw(kind: ErrorKind, message: impl fmt::Display) -> Self {
        Error::with_message(kind, message.to_string())
    }

    /// `raw` past the formatting, one copy for every message type.
    fn with_message(kind: ErrorKind, message: String) -> Self {
        Error {
            inner: Box::new(Inner {
                kind,
                message,
                tips: Vec::new(),
                usage: None,
            }),
        }
    }

    /// An error of `kind` described by the kind alone.
    pub fn new(kind: ErrorKind) -> Self {
        Error::raw(kind, kind.as_str())
    }

    /// The kind.
    pub fn kind(&self) -> ErrorKind {
        self.inner.kind
    }

    /// Adds the usage line of `cmd` unless the error has one (or is a help or
    /// version text); `Parser::try_parse_from` does this for the errors of
    /// `from_arg_matches`.
    pub fn format(self, cmd: &crate::Command) -> Self {
        if self.inner.usage.is_some() || self.kind().shows_text_only() {
            self
        } else {
            self.with_usage(cmd.render_usage())
        }
    }

    pub(crate) fn with_usage(mut self, usage: String) -> Self {
        self.inner.usage = Some(usage);
        self
    }

    pub(crate) fn with_tip(mut self, tip: String) -> Self {
        self.inner.tips.push(tip);
        self
    }

    pub(crate) fn message(&self) -> &str {
        &self.inner.message
    }

    /// Whether the text goes to standard error (all kinds but help and
    /// version requests).
    pub fn use_stderr(&self) -> bool {
        !matches!(
            self.kind(),
            ErrorKind::DisplayHelp | ErrorKind::DisplayVersion
        )
    }

    /// The process exit code: 0 for help and version requests, 2 otherwise.
    pub fn exit_code(&self) -> i32 {
        if self.use_stderr() {
            2
        } else {
            0
        }
    }

    /// The text as printed, ending in one line feed.
    pub fn render(&self) -> String {
        let mut text = self.to_string();
        text.push('\n');
        text
    }

    /// Prints the text to standard output or standard error and flushes
    /// it; a closed or full stream is an error.
    pub fn print(&self) -> io::Result<()> {
        let text = self.render();
        if self.use_stderr() {
            let mut err = io::stderr().lock();
            err.write_all(text.as_bytes())?;
            err.flush()
        } else {
            let mut out = io::stdout().lock();
            out.write_all(text.as_bytes())?;
            out.flush()
        }
    }

    /// Prints the text and ends the process with `exit_code()`; when the
    /// text cannot be written, help and version requests exit with 1 (not
    /// 0), since what was asked for did not reach the user.
    pub fn exit(&self) -> ! {
        let code = match self.print() {
            Ok(()) => self.exit_code(),
            Err(_) => self.exit_code().max(1),
        };
        std::process::exit(code)
    }
}

impl fmt::Display for Error {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        if self.kind().shows_text_only() {
            return f.write_str(self.inner.message.trim_end_matches('\n'));
        }
        write!(f, "error: {}", self.inner.message.trim_end_matches('\n'))?;
        for tip in &self.inner.tips {
            write!(f, "\n\n  tip: {tip}")?;
        }
        if let Some(usage) = &self.inner.usage {
            write!(f, "\n\n{usage}\n\nFor more information, try '--help'.")?;
        }
        Ok(())
    }
}

impl fmt::Debug for Error {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        f.debug_struct("Error")
            .field("kind", &self.inner.kind)
            .field("message", &self.inner.message)
            .finish()
    }
}

impl std::error::Error for Error {}

impl From<io::Error> for Error {
    fn from(e: io::Error) -> Self {
        Error::raw(ErrorKind::Io, e)
    }
}

impl From<fmt::Error> for Error {
    fn from(e: fmt::Error) -> Self {
        Error::raw(ErrorKind::Format, e)
    }
}

/// The candidate closest to `typed`, when it is close enough to be the
/// name that was meant: Jaro-Winkler similarity above 0.8, the first of
/// equally close ones.
pub(crate) fn similar<'a>(typed: &str, candidates: &[&'a str]) -> Option<&'a str> {
    let mut best: Option<(f64, &'a str)> = None;
    for &candidate in candidates {
        let score = jaro_winkler(typed, candidate);
        if score > 0.8 && best.is_none_or(|(b, _)| score > b) {
            best = Some((score, candidate));
        }
    }
    best.map(|(_, name)| name)
}

fn jaro_winkler(a: &str, b: &str) -> f64 {
    let a: Vec<char> = a.chars().collect();
    let b: Vec<char> = b.chars().collect();
    if a.is_empty() || b.is_empty() {
        return if a == b { 1.0 } else { 0.0 };
    }
    let window = (a.len().max(b.len()) / 2).saturating_sub(1);
    let mut b_used = vec![false; b.len()];
    let mut a_matched = Vec::new();
    for (i, ca) in a.iter().enumerate() {
        let lo = i.saturating_sub(window);
        let hi = (i + window + 1).min(b.len());
        for j in lo..hi {
            if !b_used[j] && b[j] == *ca {
                b_used[j] = true;
                a_matched.push(*ca);
                break;
            }
        }
    }
    if a_matched.is_empty() {
        return 0.0;
    }
    // The matched characters of `b`, in its order, against those of `a`.
    let mut transposed = 0;
    let mut k = 0;
    for (cb, used) in b.iter().zip(&b_used) {
        if *used {
            if a_matched[k] != *cb {
                transposed += 1;
            }
            k += 1;
        }
    }
    let m = a_matched.len() as f64;
    let jaro = (m / a.len() as f64 + m / b.len() as f64 + (m - transposed as f64 / 2.0) / m) / 3.0;
    let mut prefix = 0;
    while prefix < 4 && prefix < a.len() && prefix < b.len() && a[prefix] == b[prefix] {
        prefix += 1;
    }
    jaro + prefix as f64 * 0.1 * (1.0 - jaro)
}
