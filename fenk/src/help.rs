//! Help, usage and version texts.
//!
//! A plain listing: about, usage line, then sections for subcommands,
//! positionals, options and each custom heading, one line per item with the
//! help texts aligned in a column. No wrapping to the terminal width.

use crate::builder::{Arg, Command};
use crate::parse;

const HELP_HELP: &str = "Print help";
const VERSION_HELP: &str = "Print version";
const HELP_SUBCOMMAND_HELP: &str = "Print this message or the help of the given subcommand(s)";

/// The help of the last command of `path` (the outer commands give the
/// names in the usage line); `long` for `--help`.
pub(crate) fn render_help(path: &[&Command], long: bool) -> String {
    let cmd = *path.last().expect("a command path is never empty");
    let mut out = String::new();
    if let Some(text) = &cmd.before_help {
        out.push_str(text);
        out.push_str("\n\n");
    }
    let about = if long {
        cmd.long_about.as_ref().or(cmd.about.as_ref())
    } else {
        cmd.about.as_ref()
    };
    if let Some(about) = about {
        out.push_str(about);
        out.push_str("\n\n");
    }
    out.push_str(&render_usage(path));
    out.push('\n');

    let mut sections: Vec<(String, Vec<(String, String)>)> = Vec::new();
    let mut commands: Vec<(Option<usize>, usize, String, String)> = cmd
        .subcommands
        .iter()
        .enumerate()
        .filter(|(_, s)| !s.hide)
        .map(|(i, s)| {
            let mut help = if long {
                s.long_about.as_ref().or(s.about.as_ref())
            } else {
                s.about.as_ref()
            }
            .map(|t| t.to_string())
            .unwrap_or_default();
            let visible: Vec<&str> = s.aliases.iter().filter(|a| a.1).map(|a| &*a.0).collect();
            if !visible.is_empty() {
                append_note(&mut help, &format!("[aliases: {}]", visible.join(", ")));
            }
            (s.display_order, i, s.get_name().to_owned(), help)
        })
        .collect();
    commands.sort_by_key(|c| (c.0.unwrap_or(usize::MAX), c.1));
    let mut command_rows: Vec<(String, String)> =
        commands.into_iter().map(|c| (c.2, c.3)).collect();
    if has_help_subcommand(cmd) {
        command_rows.push(("help".to_owned(), HELP_SUBCOMMAND_HELP.to_owned()));
    }
    if !command_rows.is_empty() {
        sections.push(("Commands".to_owned(), command_rows));
    }

    let mut args: Vec<(usize, &Arg)> = cmd
        .args
        .iter()
        .enumerate()
        .filter(|(_, a)| !a.hide)
        .collect();
    args.sort_by_key(|(i, a)| (a.display_order.unwrap_or(usize::MAX), *i));
    let positionals = parse::positionals(cmd);
    let mut positional_rows = Vec::new();
    for arg in positionals
        .iter()
        .filter(|a| !a.hide && a.get_help_heading().is_none())
    {
        positional_rows.push((positional_usage(arg), arg_help(arg, long)));
    }
    if !positional_rows.is_empty() {
        sections.push(("Arguments".to_owned(), positional_rows));
    }
    let mut option_rows = Vec::new();
    let mut custom: Vec<(String, Vec<(String, String)>)> = Vec::new();
    for (_, arg) in &args {
        if arg.is_positional() && arg.get_help_heading().is_none() {
            continue;
        }
        let row = (option_left(arg), arg_help(arg, long));
        match arg.get_help_heading() {
            None => option_rows.push(row),
            Some(heading) => match custom.iter_mut().find(|(h, _)| h == heading) {
                Some((_, rows)) => rows.push(row),
                None => custom.push((heading.to_owned(), vec![row])),
            },
        }
    }
    if !cmd.disable_help_flag {
        if let Some(left) = auto_flag_left(cmd, 'h', "help") {
            option_rows.push((left, HELP_HELP.to_owned()));
        }
    }
    if cmd.version.is_some() && !cmd.disable_version_flag {
        if let Some(left) = auto_flag_left(cmd, 'V', "version") {
            option_rows.push((left, VERSION_HELP.to_owned()));
        }
    }
    if !option_rows.is_empty() {
        sections.push(("Options".to_owned(), option_rows));
    }
    sections.extend(custom);

    for (title, rows) in &sections {
        out.push('\n');
        out.push_str(title);
        out.push_str(":\n");
        let width = rows.iter().map(|r| r.0.chars().count()).max().unwrap_or(0);
        for (left, help) in rows {
            push_row(&mut out, left, help, width);
        }
    }
    if let Some(text) = &cmd.after_help {
        out.push('\n');
        out.push_str(text);
        out.push('\n');
    }
    out
}

fn push_row(out: &mut String, left: &str, help: &str, width: usize) {
    let mut lines = help.lines();
    let first = lines.next().unwrap_or("");
    let line = format!("  {left:<width$}  {first}");
    out.push_str(line.trim_end());
    out.push('\n');
    for rest in lines {
        if rest.is_empty() {
            out.push('\n');
        } else {
            out.push_str(&" ".repeat(width + 4));
            out.push_str(rest);
            out.push('\n');
        }
    }
}

fn append_note(help: &mut String, note: &str) {
    if !help.is_empty() {
        help.push(' ');
    }
    help.push_str(note);
}

fn has_help_subcommand(cmd: &Command) -> bool {
    cmd.has_subcommands() && !cmd.disable_help_subcommand && cmd.find_subcommand("help").is_none()
}

/// The left column of the automatic help or version flag, leaving out a
/// name that an argument of the command took.
fn auto_flag_left(cmd: &Command, short: char, long: &str) -> Option<String> {
    let short_free = !cmd.args.iter().any(|a| a.matches_short(short));
    let long_free = !cmd.args.iter().any(|a| a.matches_long(long));
    match (short_free, long_free) {
        (true, true) => Some(format!("-{short}, --{long}")),
        (false, true) => Some(format!("    --{long}")),
        (true, false) => Some(format!("-{short}")),
        (false, false) => None,
    }
}

fn arg_help(arg: &Arg, long: bool) -> String {
    let mut help = if long {
        arg.long_help.as_ref().or(arg.help.as_ref())
    } else {
        arg.help.as_ref()
    }
    .map(|t| t.to_string())
    .unwrap_or_default();
    let visible: Vec<String> = arg
        .aliases
        .iter()
        .filter(|a| a.1)
        .map(|a| format!("--{}", a.0))
        .collect();
    if !visible.is_empty() {
        append_note(&mut help, &format!("[aliases: {}]", visible.join(", ")));
    }
    if let Some(var) = arg.env {
        append_note(&mut help, &format!("[env: {var}]"));
    }
    if arg.get_action().takes_values() && !arg.default_values.is_empty() && !arg.hide_default_value
    {
        let shown: Vec<String> = arg
            .default_values
            .iter()
            .map(|v| v.to_string_lossy().into_owned())
            .collect();
        append_note(&mut help, &format!("[default: {}]", shown.join(", ")));
    }
    if !arg.hide_possible_values {
        let possible = arg.get_possible_values();
        let names: Vec<&str> = possible
            .iter()
            .filter(|p| !p.is_hide_set())
            .map(|p| p.get_name())
            .collect();
        if !names.is_empty() && arg.get_action().takes_values() {
            append_note(
                &mut help,
                &format!("[possible values: {}]", names.join(", ")),
            );
        }
    }
    help
}

fn option_left(arg: &Arg) -> String {
    let mut left = match (arg.short, arg.long) {
        (Some(s), Some(l)) => format!("-{s}, --{l}"),
        (Some(s), None) => format!("-{s}"),
        (None, Some(l)) => format!("    --{l}"),
        (None, None) if arg.is_positional() => return positional_usage(arg),
        (None, None) => match arg.aliases.first() {
            Some(alias) => format!("    --{}", alias.0),
            None => arg.id.to_string(),
        },
    };
    left.push_str(&value_suffix(arg));
    left
}

/// ` <NAME>`, ` [<NAME>]`, ` <NAME>...` or nothing for flags.
fn value_suffix(arg: &Arg) -> String {
    let range = arg.range();
    if !range.takes_values() {
        return String::new();
    }
    let name = arg.value_name_text();
    let many = if range.is_multiple() { "..." } else { "" };
    if range.min_values() == 0 {
        format!(" [<{name}>{many}]")
    } else {
        format!(" <{name}>{many}")
    }
}

fn positional_display(arg: &Arg) -> String {
    let name = arg.value_name_text();
    let many = if arg.range().is_multiple() { "..." } else { "" };
    format!("<{name}>{many}")
}

/// A positional in usage lines and help listings: `<NAME>` when required,
/// `[NAME]` otherwise.
fn positional_usage(arg: &Arg) -> String {
    if arg.required {
        return positional_display(arg);
    }
    let name = arg.value_name_text();
    let many = if arg.range().is_multiple() { "..." } else { "" };
    format!("[{name}]{many}")
}

/// How an argument is shown in messages: `--name <NAME>`, `-v`, `<FILE>...`.
pub(crate) fn arg_display(arg: &Arg) -> String {
    if arg.is_positional() {
        return positional_display(arg);
    }
    let mut shown = match (arg.long, arg.short) {
        (Some(l), _) => format!("--{l}"),
        (None, Some(s)) => format!("-{s}"),
        (None, None) => match arg.aliases.first() {
            Some(alias) => format!("--{}", alias.0),
            None => return arg.id.to_string(),
        },
    };
    shown.push_str(&value_suffix(arg));
    shown
}

/// The names of the commands on `path`, as typed: `prog sub`.
pub(crate) fn command_path_name(path: &[&Command]) -> String {
    let mut names: Vec<&str> = Vec::with_capacity(path.len());
    for (i, cmd) in path.iter().enumerate() {
        match (&cmd.bin_name, i) {
            (Some(bin), _) => {
                names.clear();
                names.push(bin);
            }
            (None, _) => names.push(cmd.get_name()),
        }
    }
    names.join(" ")
}

/// "Usage: " and the usage line of the last command of `path`.
pub(crate) fn render_usage(path: &[&Command]) -> String {
    let cmd = *path.last().expect("a command path is never empty");
    let mut usage = format!("Usage: {}", command_path_name(path));
    if cmd
        .args
        .iter()
        .any(|a| !a.is_positional() && !a.required && !a.hide)
    {
        usage.push_str(" [OPTIONS]");
    }
    for arg in cmd
        .args
        .iter()
        .filter(|a| !a.is_positional() && a.required && !a.hide)
    {
        usage.push(' ');
        usage.push_str(&arg_display(arg));
    }
    let positionals = parse::positionals(cmd);
    for arg in positionals.iter().filter(|a| !a.hide) {
        let item = positional_usage(arg);
        if arg.last {
            usage.push_str(&format!(" [-- {item}]"));
        } else {
            usage.push(' ');
            usage.push_str(&item);
        }
    }
    if cmd.has_subcommands() || cmd.external_value_parser.is_some() {
        usage.push_str(if cmd.subcommand_required {
            " <COMMAND>"
        } else {
            " [COMMAND]"
        });
    }
    usage
}

/// The version line: the display name (or name), the version, a line feed.
pub(crate) fn render_version(cmd: &Command, version: &str, long: bool) -> String {
    let name = cmd.display_name.as_deref().unwrap_or(cmd.get_name());
    let version = if long {
        cmd.long_version.as_deref().unwrap_or(version)
    } else {
        version
    };
    format!("{name} {version}\n")
}
