//! Display widths, the width help is wrapped to, and word wrapping.

use crate::builder::Command;

/// The width used when neither `COLUMNS` nor the terminal tells one.
const FALLBACK_WIDTH: usize = 100;

/// The columns `c` takes on a terminal: none for combining marks and
/// zero-width characters, two for wide East Asian characters and emoji, one
/// otherwise.
pub(crate) fn char_width(c: char) -> usize {
    let code = u32::from(c);
    if code < 0x300 {
        return usize::from(!c.is_control());
    }
    const ZERO: &[(u32, u32)] = &[
        (0x0300, 0x036F),
        (0x0483, 0x0489),
        (0x0591, 0x05BD),
        (0x0610, 0x061A),
        (0x064B, 0x065F),
        (0x0E31, 0x0E31),
        (0x0E34, 0x0E3A),
        (0x1AB0, 0x1AFF),
        (0x1DC0, 0x1DFF),
        (0x200B, 0x200F),
        (0x20D0, 0x20FF),
        (0xFE00, 0xFE0F),
        (0xFE20, 0xFE2F),
        (0xFEFF, 0xFEFF),
    ];
    const WIDE: &[(u32, u32)] = &[
        (0x1100, 0x115F),
        (0x2E80, 0x303E),
        (0x3041, 0x33FF),
        (0x3400, 0x4DBF),
        (0x4E00, 0x9FFF),
        (0xA000, 0xA4CF),
        (0xAC00, 0xD7A3),
        (0xF900, 0xFAFF),
        (0xFE30, 0xFE4F),
        (0xFF00, 0xFF60),
        (0xFFE0, 0xFFE6),
        (0x1F300, 0x1F64F),
        (0x1F900, 0x1F9FF),
        (0x20000, 0x3FFFD),
    ];
    let within = |table: &[(u32, u32)]| {
        for &(lo, hi) in table {
            if lo <= code && code <= hi {
                return true;
            }
        }
        false
    };
    if within(ZERO) {
        0
    } else if within(WIDE) {
        2
    } else {
        1
    }
}

/// The columns `text` takes on one terminal line.
pub(crate) fn display_width(text: &str) -> usize {
    text.chars().map(char_width).sum()
}

/// The width the help of the last command of `path` is wrapped to: the
/// nearest `term_width` on the path (`0`: no wrapping), else the detected
/// width capped by the nearest `max_term_width`.
pub(crate) fn help_width(path: &[&Command]) -> usize {
    let nearest = |get: fn(&Command) -> Option<usize>| path.iter().rev().find_map(|c| get(c));
    match nearest(|c| c.term_width) {
        Some(0) => usize::MAX,
        Some(width) => width,
        None => {
            let detected = detected_width().unwrap_or(FALLBACK_WIDTH);
            match nearest(|c| c.max_term_width) {
                Some(cap) if cap > 0 => detected.min(cap),
                _ => detected,
            }
        }
    }
}

/// `COLUMNS` when it holds a positive number, else the width of the terminal
/// on standard output or standard error.
fn detected_width() -> Option<usize> {
    let from_env = std::env::var("COLUMNS")
        .ok()
        .and_then(|v| v.trim().parse::<usize>().ok())
        .filter(|w| *w > 0);
    from_env.or_else(terminal::width)
}

#[cfg(any(target_os = "linux", target_os = "macos"))]
mod terminal {
    use std::os::raw::{c_int, c_ulong};

    #[repr(C)]
    #[derive(Default)]
    struct WinSize {
        rows: u16,
        columns: u16,
        x_pixels: u16,
        y_pixels: u16,
    }

    #[cfg(target_os = "linux")]
    const TIOCGWINSZ: c_ulong = 0x5413;
    #[cfg(target_os = "macos")]
    const TIOCGWINSZ: c_ulong = 0x4008_7468;

    extern "C" {
        fn ioctl(fd: c_int, request: c_ulong, ...) -> c_int;
    }

    /// The columns of the terminal on standard output, else standard error.
    pub(super) fn width() -> Option<usize> {
        [1, 2].into_iter().find_map(|fd| {
            let mut size = WinSize::default();
            // SAFETY: TIOCGWINSZ writes one `struct winsize` (four u16, which
            // `WinSize` mirrors) through the pointer, which is valid for the
            // call; on a descriptor that is no terminal the call fails and
            // writes nothing.
            let status = unsafe { ioctl(fd, TIOCGWINSZ, &mut size as *mut WinSize) };
            (status == 0 && size.columns > 0).then_some(usize::from(size.columns))
        })
    }
}

#[cfg(not(any(target_os = "linux", target_os = "macos")))]
mod terminal {
    pub(super) fn width() -> Option<usize> {
        None
    }
}

/// Breaks `text` into lines of at most `width` columns, at spaces. Each line
/// of `text` is wrapped on its own; a line that fits stays as written, and
/// the lines wrapped from it keep its leading spaces. A word wider than
/// `width` gets a line of its own rather than being cut.
pub(crate) fn wrap(text: &str, width: usize) -> Vec<String> {
    let mut out = Vec::new();
    for line in text.split('\n') {
        let line = line.trim_end();
        if display_width(line) <= width {
            out.push(line.to_owned());
            continue;
        }
        let indent = &line[..line.len() - line.trim_start().len()];
        let mut lines = Lines::new(indent, width);
        for word in line.split(' ') {
            if !word.is_empty() {
                lines.push(word);
            }
        }
        out.extend(lines.finish());
    }
    out
}

/// `text` wrapped as by `wrap`, followed by `atoms` on its last line or on
/// lines of their own; an atom is never broken at its spaces.
pub(crate) fn wrap_with_atoms(text: &str, atoms: &[String], width: usize) -> Vec<String> {
    let mut out = if text.is_empty() {
        Vec::new()
    } else {
        wrap(text, width)
    };
    let mut lines = Lines::new("", width);
    if let Some(last) = out.pop() {
        lines.current_width = display_width(&last);
        lines.current = last;
    }
    for atom in atoms {
        lines.push(atom);
    }
    out.extend(lines.finish());
    out
}

/// Lines being filled word by word.
struct Lines<'a> {
    indent: &'a str,
    width: usize,
    done: Vec<String>,
    current: String,
    current_width: usize,
}

impl<'a> Lines<'a> {
    fn new(indent: &'a str, width: usize) -> Self {
        Lines {
            indent,
            width,
            done: Vec::new(),
            current: indent.to_owned(),
            current_width: display_width(indent),
        }
    }

    fn push(&mut self, word: &str) {
        let word_width = display_width(word);
        let empty = self.current.len() == self.indent.len();
        if !empty && self.current_width + 1 + word_width > self.width {
            let full = std::mem::replace(&mut self.current, self.indent.to_owned());
            self.done.push(full);
            self.current_width = display_width(self.indent);
        } else if !empty {
            self.current.push(' ');
            self.current_width += 1;
        }
        self.current.push_str(word);
        self.current_width += word_width;
    }

    fn finish(mut self) -> Vec<String> {
        if self.current.len() > self.indent.len() {
            self.done.push(self.current);
        }
        self.done
    }
}

#[cfg(test)]
mod tests {
    use super::*;

    #[test]
    fn widths_of_ascii_combining_and_wide_text() {
        let cases = [
            ("plain", 5),
            ("", 0),
            ("e\u{301}t\u{e9}", 3),
            ("日本語", 6),
            ("a\u{200b}b", 2),
            ("\u{1F600}!", 3),
            ("\t", 0),
        ];
        for (text, width) in cases {
            assert_eq!(display_width(text), width, "{text:?}");
        }
    }

    #[test]
    fn wrapping_breaks_at_spaces_and_keeps_what_fits() {
        let cases: &[(&str, usize, &[&str])] = &[
            ("short", 10, &["short"]),
            ("one two three four", 9, &["one two", "three", "four"]),
            ("a\n\nb  c", 4, &["a", "", "b  c"]),
            ("b  c", 3, &["b c"]),
            ("  code line here", 10, &["  code", "  line", "  here"]),
            ("tiny enormousword x", 5, &["tiny", "enormousword", "x"]),
            ("日本 日本 日本", 10, &["日本 日本", "日本"]),
            ("trailing   ", 8, &["trailing"]),
        ];
        for (text, width, lines) in cases {
            assert_eq!(wrap(text, *width), *lines, "{text:?} at {width}");
        }
    }

    #[test]
    fn atoms_follow_the_text_unbroken() {
        let atoms = ["[env: A_VARIABLE]".to_owned(), "[default: x y]".to_owned()];
        let cases: &[(&str, usize, &[&str])] = &[
            ("Help", 60, &["Help [env: A_VARIABLE] [default: x y]"]),
            ("Help", 30, &["Help [env: A_VARIABLE]", "[default: x y]"]),
            (
                "Some help text",
                16,
                &["Some help text", "[env: A_VARIABLE]", "[default: x y]"],
            ),
            ("", 40, &["[env: A_VARIABLE] [default: x y]"]),
            ("a\nb", 40, &["a", "b [env: A_VARIABLE] [default: x y]"]),
        ];
        for (text, width, lines) in cases {
            assert_eq!(
                wrap_with_atoms(text, &atoms, *width),
                *lines,
                "{text:?} at {width}"
            );
        }
    }
}
