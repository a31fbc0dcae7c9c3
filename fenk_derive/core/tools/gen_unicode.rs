//! Writes `src/syntax/unicode_tables.cpp`: the Unicode properties and full case mappings the
//! core's case converter uses, taken from the `char` and `str` methods of the Rust toolchain
//! that compiles this program, so the core sees exactly what Rust users see.
//!
//! Standalone, no dependencies. From `fenk_derive/core`:
//!
//!     rustc -O tools/gen_unicode.rs -o /tmp/gen_unicode
//!     /tmp/gen_unicode src/syntax/unicode_tables.cpp
//!
//! Cased and Case_Ignorable have no `char` method, so they are read off the final-sigma rule of
//! `str::to_lowercase`, which lowercases a capital sigma to a final sigma exactly when, skipping
//! Case_Ignorable characters in both directions, a Cased character comes before it and none
//! comes after it. Hence, for a character c:
//!   - "cΣ" ends in a final sigma  <=>  c is Cased and not Case_Ignorable;
//!   - "AcΣ" ends in a final sigma <=>  c is Case_Ignorable, or c is Cased (the first probe
//!     already catches a Cased character that is not Case_Ignorable).
//! So the second probe on the characters the first one rejects gives Case_Ignorable exactly.
//! Cased is by definition Lowercase + Uppercase + Lt; no Lt character is Case_Ignorable, so
//! Cased = Lowercase + Uppercase + (first probe). The program asserts what it can of this and
//! replays the final-sigma rule over the derived tables against `str::to_lowercase` for every
//! character before writing anything.

use std::fmt::Write as _;

const SIGMA: char = '\u{3a3}';
const FINAL_SIGMA: char = '\u{3c2}';
const SMALL_SIGMA: char = '\u{3c3}';

fn all_chars() -> impl Iterator<Item = char> {
    (0..=0x10ffffu32).filter_map(char::from_u32)
}

fn lowercases_to_final_sigma(text: String) -> bool {
    text.to_lowercase().ends_with(FINAL_SIGMA)
}

fn cased_not_ignorable(c: char) -> bool {
    lowercases_to_final_sigma(format!("{c}{SIGMA}"))
}

fn case_ignorable(c: char) -> bool {
    !cased_not_ignorable(c) && lowercases_to_final_sigma(format!("A{c}{SIGMA}"))
}

fn cased(c: char) -> bool {
    c.is_lowercase() || c.is_uppercase() || cased_not_ignorable(c)
}

/// Inclusive ranges of the code points where `has` holds.
fn ranges(has: impl Fn(char) -> bool) -> Vec<(u32, u32)> {
    let mut out: Vec<(u32, u32)> = Vec::new();
    for c in all_chars().filter(|&c| has(c)) {
        let cp = c as u32;
        match out.last_mut() {
            Some(last) if last.1 + 1 == cp => last.1 = cp,
            _ => out.push((cp, cp)),
        }
    }
    out
}

/// The characters whose mapping is not the character itself, with what they map to.
fn mapping(map: impl Fn(char) -> Vec<char>) -> Vec<(u32, Vec<u32>)> {
    all_chars()
        .filter_map(|c| {
            let to = map(c);
            assert!(
                !to.is_empty() && to.len() <= 3,
                "mapping of U+{:04X} too long",
                c as u32
            );
            (to != [c]).then(|| (c as u32, to.into_iter().map(|m| m as u32).collect()))
        })
        .collect()
}

/// `str::to_lowercase` rebuilt from per-character mappings and the derived tables.
fn model_to_lowercase(
    text: &str,
    is_cased: &dyn Fn(char) -> bool,
    is_ignorable: &dyn Fn(char) -> bool,
) -> String {
    let chars: Vec<char> = text.chars().collect();
    let cased_beyond = |mut it: Box<dyn Iterator<Item = &char> + '_>| {
        it.find(|&&c| !is_ignorable(c))
            .map_or(false, |&c| is_cased(c))
    };
    let mut out = String::new();
    for (i, &c) in chars.iter().enumerate() {
        if c == SIGMA {
            let final_position = cased_beyond(Box::new(chars[..i].iter().rev()))
                && !cased_beyond(Box::new(chars[i + 1..].iter()));
            out.push(if final_position {
                FINAL_SIGMA
            } else {
                SMALL_SIGMA
            });
        } else {
            out.extend(c.to_lowercase());
        }
    }
    out
}

fn check_final_sigma_model(is_cased: &dyn Fn(char) -> bool, is_ignorable: &dyn Fn(char) -> bool) {
    for c in all_chars() {
        assert!(
            !(c.is_lowercase() || c.is_uppercase()) || cased_not_ignorable(c) || is_ignorable(c),
            "U+{:04X} is Lowercase or Uppercase but the probes find it neither Cased nor Case_Ignorable",
            c as u32
        );
        let probes = [
            format!("{c}{SIGMA}"),
            format!("A{c}{SIGMA}"),
            format!("{c}{c}{SIGMA}"),
            format!("A{SIGMA}{c}"),
            format!("A{SIGMA}{c}a"),
            format!("A{c}{SIGMA}{c}"),
            format!("{SIGMA}{c}"),
            format!("{c}{SIGMA}{c}{c}"),
        ];
        for probe in probes {
            assert_eq!(
                model_to_lowercase(&probe, is_cased, is_ignorable),
                probe.to_lowercase(),
                "final-sigma model disagrees on {probe:?}"
            );
        }
    }
}

/// The emitted file: arrays in an anonymous namespace, then the accessors that unicode.h declares.
#[derive(Default)]
struct Tables {
    arrays: String,
    accessors: String,
}

impl Tables {
    fn add_ranges(&mut self, array: &str, accessor: &str, ranges: &[(u32, u32)]) {
        writeln!(self.arrays, "constexpr CodePointRange {array}[] = {{").unwrap();
        write_items(
            &mut self.arrays,
            ranges
                .iter()
                .map(|(first, last)| format!("{{0x{first:x}, 0x{last:x}}}")),
        );
        writeln!(self.arrays, "}};\n").unwrap();
        writeln!(
            self.accessors,
            "std::span<const CodePointRange> {accessor}() {{ return {array}; }}"
        )
        .unwrap();
    }

    /// A one-code-point target is stored in the entry; a longer one as the index of its
    /// zero-padded triple, tagged with kMultiCaseMapping.
    fn add_mapping(&mut self, name: &str, accessor: &str, mapping: &[(u32, Vec<u32>)]) {
        let mut multi: Vec<[u32; 3]> = Vec::new();
        let mut entries: Vec<String> = Vec::new();
        for (from, to) in mapping {
            let target = if to.len() == 1 {
                to[0]
            } else {
                let mut code_points = [0u32; 3];
                code_points[..to.len()].copy_from_slice(to);
                multi.push(code_points);
                0x8000_0000 | (multi.len() as u32 - 1)
            };
            entries.push(format!("{{0x{from:x}, 0x{target:x}}}"));
        }
        writeln!(self.arrays, "constexpr CaseMapEntry k{name}Entries[] = {{").unwrap();
        write_items(&mut self.arrays, entries.into_iter());
        writeln!(self.arrays, "}};\n").unwrap();
        writeln!(
            self.arrays,
            "constexpr MultiCaseMapping k{name}Multi[] = {{"
        )
        .unwrap();
        write_items(
            &mut self.arrays,
            multi
                .iter()
                .map(|m| format!("{{{{0x{:x}, 0x{:x}, 0x{:x}}}}}", m[0], m[1], m[2])),
        );
        writeln!(self.arrays, "}};\n").unwrap();
        writeln!(
            self.accessors,
            "CaseMapTable {accessor}() {{ return {{k{name}Entries, k{name}Multi}}; }}"
        )
        .unwrap();
    }
}

fn write_items(out: &mut String, items: impl Iterator<Item = String>) {
    let mut line = String::new();
    for item in items {
        if !line.is_empty() && line.len() + item.len() + 2 > 98 {
            writeln!(out, "    {}", line.trim_end()).unwrap();
            line.clear();
        }
        line.push_str(&item);
        line.push_str(", ");
    }
    if !line.is_empty() {
        writeln!(out, "    {}", line.trim_end()).unwrap();
    }
}

fn main() {
    let path = std::env::args().nth(1);

    check_final_sigma_model(&cased, &case_ignorable);

    let mut tables = Tables::default();
    tables.add_ranges(
        "kAlphabetic",
        "alphabetic_ranges",
        &ranges(char::is_alphabetic),
    );
    tables.add_ranges("kNumeric", "numeric_ranges", &ranges(char::is_numeric));
    tables.add_ranges(
        "kLowercase",
        "lowercase_ranges",
        &ranges(char::is_lowercase),
    );
    tables.add_ranges(
        "kUppercase",
        "uppercase_ranges",
        &ranges(char::is_uppercase),
    );
    tables.add_ranges("kCased", "cased_ranges", &ranges(cased));
    tables.add_ranges(
        "kCaseIgnorable",
        "case_ignorable_ranges",
        &ranges(case_ignorable),
    );
    tables.add_ranges(
        "kWhiteSpace",
        "white_space_ranges",
        &ranges(char::is_whitespace),
    );
    tables.add_mapping(
        "Lower",
        "lowercase_mapping",
        &mapping(|c| c.to_lowercase().collect()),
    );
    tables.add_mapping(
        "Upper",
        "uppercase_mapping",
        &mapping(|c| c.to_uppercase().collect()),
    );

    let (major, minor, update) = char::UNICODE_VERSION;
    let out = format!(
        "// Generated by tools/gen_unicode.rs from the Rust toolchain's char methods \
         (Unicode {major}.{minor}.{update}).\n\
         // Do not edit. To regenerate, from fenk_derive/core:\n\
         //   rustc -O tools/gen_unicode.rs -o /tmp/gen_unicode\n\
         //   /tmp/gen_unicode src/syntax/unicode_tables.cpp\n\
         // clang-format off\n\
         \n\
         #include \"syntax/unicode.h\"\n\
         \n\
         namespace fenk::syntax::detail {{\n\
         namespace {{\n\
         \n\
         {arrays}\
         }}  // namespace\n\
         \n\
         {accessors}\
         \n\
         }}  // namespace fenk::syntax::detail\n",
        arrays = tables.arrays,
        accessors = tables.accessors,
    );

    match path {
        Some(path) => {
            if let Err(error) = std::fs::write(&path, out) {
                eprintln!("cannot write {path}: {error}");
                std::process::exit(1);
            }
        }
        None => print!("{out}"),
    }
}
