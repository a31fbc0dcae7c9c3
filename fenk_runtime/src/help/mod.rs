//! Help, usage and version texts.
//!
//! Help reads the built command and the commands above it (for the global
//! arguments, the propagated version and the names in the usage line); it
//! never calls back into parsing. The layout:
//!
//! - before-help, about, `Usage: ...`, then the sections "Commands" (or the
//!   `subcommand_help_heading`), "Arguments", "Options" and each custom
//!   heading in the order it first appears, then after-help; `--help` takes
//!   the long texts where given.
//! - `-h` gives each item one row, its help beside it, aligned per section
//!   and wrapped there; an item wider than two fifths of the width, or one
//!   with `next_line_help`, gets its help on the lines below, indented by
//!   ten columns. Notes (`[aliases: ..]`, `[env: ..]`, `[default: ..]`,
//!   `[possible values: ..]`) follow the help and are never broken.
//! - `--help` gives each argument a block: the item, then indented by ten
//!   columns its help, its notes one per line, and its possible values one
//!   per line with their help when any has one; blocks are parted by blank
//!   lines. The subcommand list keeps its rows, with each short about.
//! - Everything is wrapped at spaces to the width `width::help_width` finds.

mod usage;
mod width;

pub(crate) use usage::{arg_display, command_path_name, render_usage, required_display};

use crate::builder::{Arg, ArgAction, Command, Str};
use crate::parse;
use usage::{positional_usage, usage_line, value_suffix};
use width::{display_width, help_width, wrap, wrap_with_atoms};

const HELP_HELP: &str = "Print help";
const VERSION_HELP: &str = "Print version";
const HELP_SUBCOMMAND_HELP: &str = "Print this message or the help of the given subcommand(s)";
const HELP_SUBCOMMAND_ARG_HELP: &str = "Print help for the subcommand(s)";

/// The column help texts start at when they go below their argument, and
/// where the paragraphs of long help start.
const NEXT_LINE_INDENT: usize = 10;

/// The command at the end of a path, with what it takes from the commands
/// above it.
struct View<'c> {
    path: &'c [&'c Command],
    cmd: &'c Command,
    /// Its own arguments, then the global arguments of the commands above it
    /// that it does not shadow by id (as the parser sees them).
    args: Vec<&'c Arg>,
    /// How many of `args` are its own.
    own: usize,
    /// Its version, or the one a command above propagates.
    version: Option<&'c str>,
}

impl<'c> View<'c> {
    fn of(path: &'c [&'c Command]) -> Self {
        let cmd = *path.last().expect("a command path is never empty");
        let mut inherited: Vec<&Arg> = Vec::new();
        let mut propagated: Option<&str> = None;
        let mut args = Vec::new();
        let mut version = None;
        for level in path {
            args = parse::visible_args(level, &inherited);
            version = level.version.as_deref().or(propagated);
            if level.propagate_version && level.version.is_some() {
                propagated = level.version.as_deref();
            }
            inherited = parse::globals_of(&args);
        }
        View {
            path,
            cmd,
            args,
            own: cmd.args.len(),
            version,
        }
    }
}

/// One item of a help section.
#[derive(Default)]
struct Row {
    left: String,
    help: String,
    /// `[aliases: ..]`, `[env: ..]`, `[default: ..]`, `[possible values: ..]`.
    notes: Vec<String>,
    /// Possible values with their help texts; only long help lists them.
    values: Vec<(String, Option<String>)>,
    /// Set by the argument's `next_line_help`.
    next_line: bool,
}

impl Row {
    fn plain(left: String, help: &str) -> Self {
        Row {
            left,
            help: help.to_owned(),
            ..Row::default()
        }
    }

    /// The help followed by its notes, wrapped to `width` for a row of
    /// short help; a note is not broken.
    fn inline_lines(&self, width: usize) -> Vec<String> {
        wrap_with_atoms(&self.help, &self.notes, width)
    }
}

struct Section {
    title: String,
    rows: Vec<Row>,
    /// Long help gives each row a paragraph block; the list of subcommands
    /// keeps its rows.
    blocks: bool,
}

/// The help of the last command of `path` (the outer commands give the
/// names in the usage line and the global arguments); `long` for `--help`.
pub(crate) fn render_help(path: &[&Command], long: bool) -> String {
    let view = View::of(path);
    let cmd = view.cmd;
    let width = help_width(path);
    let mut out = String::new();
    let pick = |short: &Option<Str>, long_text: &Option<Str>| {
        if long {
            long_text.clone().or_else(|| short.clone())
        } else {
            short.clone()
        }
    };
    if let Some(text) = pick(&cmd.before_help, &cmd.before_long_help) {
        push_wrapped(&mut out, &text, width);
        out.push('\n');
    }
    if let Some(about) = pick(&cmd.about, &cmd.long_about) {
        push_wrapped(&mut out, &about, width);
        out.push('\n');
    }
    out.push_str("Usage: ");
    out.push_str(&usage_line(&view));
    out.push('\n');

    let mut next_line_all = false;
    for cmd in path {
        next_line_all |= cmd.next_line_help;
    }
    for section in sections(&view, long) {
        out.push('\n');
        out.push_str(&section.title);
        out.push_str(":\n");
        if long && section.blocks {
            push_blocks(&mut out, &section.rows, width);
        } else {
            push_rows(&mut out, &section.rows, width, next_line_all);
        }
    }
    if let Some(text) = pick(&cmd.after_help, &cmd.after_long_help) {
        out.push('\n');
        push_wrapped(&mut out, &text, width);
    }
    out
}

/// `text` wrapped to `width`, each line ending in a line feed.
fn push_wrapped(out: &mut String, text: &str, width: usize) {
    for line in wrap(text, width) {
        out.push_str(&line);
        out.push('\n');
    }
}

fn sections(view: &View<'_>, long: bool) -> Vec<Section> {
    let cmd = view.cmd;
    let mut sections = Vec::new();

    let mut subs: Vec<&Command> = Vec::new();
    for sub in &cmd.subcommands {
        if !sub.hide {
            subs.push(sub);
        }
    }
    parse::order_by(&mut subs, |s| s.display_order);
    let mut command_rows: Vec<Row> = Vec::with_capacity(subs.len() + 1);
    for &sub in &subs {
        // The list shows the short about only: a long about is the
        // subcommand's own help.
        let mut row = Row::plain(
            sub.get_name().to_owned(),
            sub.about.as_deref().unwrap_or(""),
        );
        let mut aliases = String::new();
        for (alias, visible) in &sub.aliases {
            if *visible {
                aliases.push_str(if aliases.is_empty() {
                    "[aliases: "
                } else {
                    ", "
                });
                aliases.push_str(alias);
            }
        }
        if !aliases.is_empty() {
            aliases.push(']');
            row.notes.push(aliases);
        }
        command_rows.push(row);
    }
    if has_help_subcommand(cmd) {
        command_rows.push(Row::plain("help".to_owned(), HELP_SUBCOMMAND_HELP));
    }
    if !command_rows.is_empty() {
        sections.push(Section {
            title: cmd
                .subcommand_help_heading
                .as_deref()
                .unwrap_or("Commands")
                .to_owned(),
            rows: command_rows,
            blocks: false,
        });
    }

    let hidden_here = |arg: &Arg| {
        if long {
            arg.hide_long_help
        } else {
            arg.hide_short_help
        }
    };
    let shown = |arg: &Arg| !arg.hide && !hidden_here(arg);
    let mut positional_rows: Vec<Row> = Vec::new();
    for &arg in &parse::positionals(cmd) {
        if shown(arg) && arg.get_help_heading().is_none() {
            positional_rows.push(arg_row(arg, long));
        }
    }
    if !positional_rows.is_empty() {
        sections.push(Section {
            title: "Arguments".to_owned(),
            rows: positional_rows,
            blocks: true,
        });
    }

    // Own arguments in display order, then the inherited globals in theirs.
    let mut in_order: Vec<&Arg> = view.args.to_vec();
    parse::order_by(&mut in_order[..view.own], |a| a.display_order);
    parse::order_by(&mut in_order[view.own..], |a| a.display_order);
    let mut option_rows = Vec::new();
    let mut custom: Vec<Section> = Vec::new();
    for &arg in &in_order {
        if !shown(arg) || (arg.is_positional() && arg.get_help_heading().is_none()) {
            continue;
        }
        let row = arg_row(arg, long);
        match arg.get_help_heading() {
            None => option_rows.push(row),
            Some(heading) => match custom.iter_mut().find(|s| s.title == heading) {
                Some(section) => section.rows.push(row),
                None => custom.push(Section {
                    title: heading.to_owned(),
                    rows: vec![row],
                    blocks: true,
                }),
            },
        }
    }
    if !cmd.disable_help_flag {
        if let Some(left) = auto_flag_left(view, 'h', "help") {
            option_rows.push(Row::plain(left, HELP_HELP));
        }
    }
    if view.version.is_some() && !cmd.disable_version_flag {
        if let Some(left) = auto_flag_left(view, 'V', "version") {
            option_rows.push(Row::plain(left, VERSION_HELP));
        }
    }
    if !option_rows.is_empty() {
        sections.push(Section {
            title: "Options".to_owned(),
            rows: option_rows,
            blocks: true,
        });
    }
    sections.extend(custom);
    sections
}

/// Rows with the help beside the left column, aligned in each section.
///
/// An item wider than two fifths of the width does not widen the column:
/// its help goes below it (indented to `NEXT_LINE_INDENT`), as does every
/// help when `next_line_help` asks for it. The others align after the widest
/// of them and wrap beside it; when only wide items are left, their help
/// stays beside them only where it fits.
fn push_rows(out: &mut String, rows: &[Row], width: usize, next_line_all: bool) {
    let crowded = |column: usize| column.saturating_mul(5) > width.saturating_mul(2);
    // The widest left column that is not crowded, else the widest of all.
    let mut narrow = None;
    let mut widest = None;
    for row in rows {
        if row.next_line || next_line_all {
            continue;
        }
        let w = display_width(&row.left);
        widest = widest.max(Some(w));
        if !crowded(w + 4) {
            narrow = narrow.max(Some(w));
        }
    }
    let left_width = narrow.or(widest).unwrap_or(0);
    let column = left_width + 4;
    for row in rows {
        out.push_str("  ");
        out.push_str(&row.left);
        if row.help.is_empty() && row.notes.is_empty() {
            out.push('\n');
            continue;
        }
        let room = width.saturating_sub(column);
        let beside = row.inline_lines(room.max(1));
        let fits = beside.len() == row.inline_lines(usize::MAX).len();
        let wider = display_width(&row.left) > left_width;
        if next_line_all || row.next_line || wider || room == 0 || (crowded(column) && !fits) {
            out.push('\n');
            let room = width.saturating_sub(NEXT_LINE_INDENT).max(1);
            push_indented(out, &row.inline_lines(room));
            continue;
        }
        out.push_str(&" ".repeat(left_width - display_width(&row.left) + 2));
        out.push_str(&beside[0]);
        out.push('\n');
        for line in &beside[1..] {
            if !line.is_empty() {
                out.push_str(&" ".repeat(column));
                out.push_str(line);
            }
            out.push('\n');
        }
    }
}

/// Each row as a block: the item, then its help, its notes one per line and
/// its possible values with their help, as paragraphs indented to
/// `NEXT_LINE_INDENT`; blocks are parted by a blank line.
fn push_blocks(out: &mut String, rows: &[Row], width: usize) {
    let room = width.saturating_sub(NEXT_LINE_INDENT).max(1);
    for (i, row) in rows.iter().enumerate() {
        if i > 0 {
            out.push('\n');
        }
        out.push_str("  ");
        out.push_str(&row.left);
        out.push('\n');
        let mut paragraphs: Vec<Vec<String>> = Vec::new();
        if !row.help.is_empty() {
            paragraphs.push(wrap(&row.help, room));
        }
        if !row.notes.is_empty() {
            let mut lines = Vec::new();
            for note in &row.notes {
                lines.extend(wrap(note, room));
            }
            paragraphs.push(lines);
        }
        if !row.values.is_empty() {
            let mut lines = vec!["Possible values:".to_owned()];
            for (name, help) in &row.values {
                let item = match help {
                    Some(help) => format!("- {name}: {help}"),
                    None => format!("- {name}"),
                };
                let wrapped = wrap(&item, room.saturating_sub(2).max(1));
                for (j, line) in wrapped.into_iter().enumerate() {
                    lines.push(if j == 0 { line } else { format!("  {line}") });
                }
            }
            paragraphs.push(lines);
        }
        for (j, lines) in paragraphs.iter().enumerate() {
            if j > 0 {
                out.push('\n');
            }
            push_indented(out, lines);
        }
    }
}

fn push_indented(out: &mut String, lines: &[String]) {
    for line in lines {
        if !line.is_empty() {
            out.push_str(&" ".repeat(NEXT_LINE_INDENT));
            out.push_str(line);
        }
        out.push('\n');
    }
}

/// Whether `cmd` answers to the automatic `help` subcommand.
pub(crate) fn has_help_subcommand(cmd: &Command) -> bool {
    cmd.has_subcommands() && !cmd.disable_help_subcommand && cmd.find_subcommand("help").is_none()
}

/// The left column of the automatic help or version flag, leaving out a
/// name that an argument the command recognises took.
fn auto_flag_left(view: &View<'_>, short: char, long: &str) -> Option<String> {
    let mut short_free = true;
    let mut long_free = true;
    for arg in &view.args {
        short_free &= !arg.matches_short(short);
        long_free &= !arg.matches_long(long);
    }
    match (short_free, long_free) {
        (true, true) => Some(format!("-{short}, --{long}")),
        (false, true) => Some(format!("    --{long}")),
        (true, false) => Some(format!("-{short}")),
        (false, false) => None,
    }
}

/// A default or possible value as shown: quoted when empty or holding
/// blanks.
pub(crate) fn shown_value(value: &str) -> String {
    if value.is_empty() || value.contains(char::is_whitespace) {
        format!("{value:?}")
    } else {
        value.to_owned()
    }
}

fn arg_row(arg: &Arg, long: bool) -> Row {
    let help = if long {
        arg.long_help.as_ref().or(arg.help.as_ref())
    } else {
        arg.help.as_ref()
    };
    let mut row = Row {
        left: if arg.is_positional() {
            positional_usage(arg)
        } else {
            option_left(arg)
        },
        help: help.map(|t| t.to_string()).unwrap_or_default(),
        next_line: arg.next_line_help,
        ..Row::default()
    };
    let mut visible = Vec::new();
    for &(short, shown) in &arg.short_aliases {
        if shown {
            visible.push(format!("-{short}"));
        }
    }
    for &(long, shown) in &arg.aliases {
        if shown {
            visible.push(format!("--{long}"));
        }
    }
    if !visible.is_empty() {
        row.notes.push(note("aliases", &visible));
    }
    if let Some(var) = arg.env {
        let value = (!arg.hide_env_values)
            .then(|| std::env::var_os(var))
            .flatten();
        row.notes.push(match value {
            Some(value) => format!("[env: {var}={}]", value.to_string_lossy()),
            None => format!("[env: {var}]"),
        });
    }
    let takes_values = arg.get_action().takes_values();
    if takes_values && !arg.default_values.is_empty() && !arg.hide_default_value {
        let mut shown = Vec::with_capacity(arg.default_values.len());
        for value in &arg.default_values {
            shown.push(shown_value(&value.to_string_lossy()));
        }
        row.notes.push(note("default", &shown));
    }
    if takes_values && !arg.hide_possible_values {
        let mut possible = arg.get_possible_values();
        possible.retain(|p| !p.is_hide_set());
        let mut any_help = false;
        for p in &possible {
            any_help |= p.get_help().is_some();
        }
        if long && any_help {
            for p in &possible {
                row.values
                    .push((shown_value(p.get_name()), p.get_help().map(str::to_owned)));
            }
        } else if !possible.is_empty() {
            let mut names = Vec::with_capacity(possible.len());
            for p in &possible {
                names.push(shown_value(p.get_name()));
            }
            row.notes.push(note("possible values", &names));
        }
    }
    row
}

/// `[label: a, b]`.
fn note(label: &str, items: &[String]) -> String {
    let mut note = String::from("[");
    note.push_str(label);
    note.push_str(": ");
    for (i, item) in items.iter().enumerate() {
        if i > 0 {
            note.push_str(", ");
        }
        note.push_str(item);
    }
    note.push(']');
    note
}

fn option_left(arg: &Arg) -> String {
    let mut left = match (arg.short, arg.long) {
        (Some(s), Some(l)) => format!("-{s}, --{l}"),
        (Some(s), None) => format!("-{s}"),
        (None, Some(l)) => format!("    --{l}"),
        (None, None) => match (arg.aliases.first(), arg.short_aliases.first()) {
            (Some(alias), _) => format!("    --{}", alias.0),
            (None, Some(alias)) => format!("-{}", alias.0),
            (None, None) => arg.id.to_string(),
        },
    };
    left.push_str(&value_suffix(arg));
    left
}

/// The automatic `help` subcommand of the last command of `path`, as a
/// command of its own, so that `help help` shows its help like any
/// subcommand's. It takes no options: the global arguments above it and the
/// version do not apply to it.
pub(crate) fn help_command(path: &[&Command]) -> Command {
    Command::new("help")
        .bin_name(format!("{} help", command_path_name(path)))
        .about(HELP_SUBCOMMAND_HELP)
        .disable_help_flag(true)
        .arg(
            Arg::new("subcommand")
                .action(ArgAction::Append)
                .value_name("COMMAND")
                .help(HELP_SUBCOMMAND_ARG_HELP),
        )
}

/// The version line of the last command of `path`: its display name, else
/// the names of the commands on the path (the first by its display name or
/// name), then the version and a line feed.
pub(crate) fn render_version_on_path(path: &[&Command], version: &str, long: bool) -> String {
    let cmd = *path.last().expect("a command path is never empty");
    let name = match &cmd.display_name {
        Some(name) => name.to_string(),
        None => {
            let root = path[0];
            let mut names = root
                .display_name
                .as_deref()
                .unwrap_or(root.get_name())
                .to_owned();
            for cmd in &path[1..] {
                names.push(' ');
                names.push_str(cmd.get_name());
            }
            names
        }
    };
    let version = if long {
        cmd.long_version.as_deref().unwrap_or(version)
    } else {
        version
    };
    format!("{name} {version}\n")
}

/// The version line of `cmd` on its own.
pub(crate) fn render_version(cmd: &Command, version: &str, long: bool) -> String {
    render_version_on_path(&[cmd], version, long)
}
