//! Usage lines, and how arguments and commands are named in help and
//! messages.

use super::View;
use crate::builder::{Arg, ArgGroup, Command};
use crate::parse;

/// The placeholders of the values of `arg`: its value names, else its id in
/// upper case.
fn value_names(arg: &Arg) -> Vec<String> {
    match arg.get_value_names() {
        Some(names) if !names.is_empty() => {
            let mut owned = Vec::with_capacity(names.len());
            for name in names {
                owned.push((*name).to_owned());
            }
            owned
        }
        _ => vec![arg.value_name_text()],
    }
}

/// The placeholders of one occurrence: one per value name, or the single
/// name repeated up to the minimum number of values; and whether more
/// values may follow (shown as `...`).
fn placeholders(arg: &Arg) -> (Vec<String>, bool) {
    let range = arg.range();
    let names = value_names(arg);
    let shown = match names.as_slice() {
        [one] => vec![one.clone(); range.min_values().max(1)],
        _ => names,
    };
    let more = range.is_multiple() && shown.len() < range.max_values();
    (shown, more)
}

/// ` <NAME>`, ` [<NAME>]`, ` <NAME>...`, ` <A> <B>`, or nothing for flags;
/// with `require_equals` the first blank is `=` (`=<NAME>`, `[=<NAME>]`), as
/// the value must be attached.
pub(super) fn value_suffix(arg: &Arg) -> String {
    if !arg.range().takes_values() {
        return String::new();
    }
    let (names, more) = placeholders(arg);
    // With `require_equals` the value is attached: `=` before the first.
    let mut text = String::new();
    for name in &names {
        text.push(if text.is_empty() && arg.require_equals {
            '='
        } else {
            ' '
        });
        text.push('<');
        text.push_str(name);
        text.push('>');
    }
    if more {
        text.push_str("...");
    }
    if arg.range().min_values() == 0 {
        text = match arg.require_equals {
            true => format!("[{text}]"),
            false => format!(" [{}]", &text[1..]),
        };
    }
    text
}

/// A positional as it takes values: `<NAME>`, `<A> <B>`, `<NAME>...`.
fn positional_display(arg: &Arg) -> String {
    positional_placeholders(arg, '<', '>')
}

/// A positional in usage lines and help listings: `<NAME>` when required,
/// `[NAME]` otherwise.
pub(super) fn positional_usage(arg: &Arg) -> String {
    match arg.required {
        true => positional_display(arg),
        false => positional_placeholders(arg, '[', ']'),
    }
}

/// Each placeholder of `arg` between `open` and `close`, blank-separated,
/// with `...` after the last when more values may follow.
fn positional_placeholders(arg: &Arg, open: char, close: char) -> String {
    let (names, more) = placeholders(arg);
    let mut text = String::new();
    for (i, name) in names.iter().enumerate() {
        if i > 0 {
            text.push(' ');
        }
        text.push(open);
        text.push_str(name);
        text.push(close);
    }
    if more {
        text.push_str("...");
    }
    text
}

/// How an argument is shown in messages, as the usage line shows it:
/// `--name <NAME>`, `--name=<NAME>`, `-v`, `<FILE>...`, `[FILE]`.
pub(crate) fn arg_display(arg: &Arg) -> String {
    if arg.is_positional() {
        return positional_usage(arg);
    }
    required_display(arg)
}

/// How an argument is shown where it is required (the list of missing
/// arguments, a required group): a positional as `<NAME>` even when it is
/// optional by itself.
pub(crate) fn required_display(arg: &Arg) -> String {
    if arg.is_positional() {
        return positional_display(arg);
    }
    let mut shown = match (arg.long, arg.short) {
        (Some(l), _) => format!("--{l}"),
        (None, Some(s)) => format!("-{s}"),
        (None, None) => match (arg.aliases.first(), arg.short_aliases.first()) {
            (Some(alias), _) => format!("--{}", alias.0),
            (None, Some(alias)) => format!("-{}", alias.0),
            (None, None) => return arg.id.to_string(),
        },
    };
    shown.push_str(&value_suffix(arg));
    shown
}

/// The names of the commands on `path`, as typed: `prog sub`. The first is
/// its `bin_name`, else the program name it was invoked by, else its name; a
/// subcommand with a `bin_name` replaces all names before it.
pub(crate) fn command_path_name(path: &[&Command]) -> String {
    let mut names = String::new();
    let mut count = 0;
    for (i, cmd) in path.iter().enumerate() {
        let name: &str = match (&cmd.bin_name, &cmd.invoked_name) {
            (Some(bin), _) => {
                names.clear();
                count = 0;
                bin
            }
            (None, Some(invoked)) if i == 0 => invoked,
            (None, _) => cmd.get_name(),
        };
        if count > 0 {
            names.push(' ');
        }
        names.push_str(name);
        count += 1;
    }
    names
}

/// "Usage: " and the usage line of the last command of `path`.
pub(crate) fn render_usage(path: &[&Command]) -> String {
    format!("Usage: {}", usage_line(&View::of(path)))
}

fn in_required_group(groups: &[&ArgGroup], arg: &Arg) -> bool {
    for group in groups {
        if group.args.contains(&arg.id) {
            return true;
        }
    }
    false
}

/// The usage line without its heading: the `override_usage` text, or the
/// command path, `[OPTIONS]` when there are optional options, the required
/// options, the required groups as `<a|b>`, the positionals and the
/// subcommand placeholder.
pub(super) fn usage_line(view: &View<'_>) -> String {
    let cmd = view.cmd;
    if let Some(text) = &cmd.override_usage {
        return text.to_string();
    }
    let mut usage = command_path_name(view.path);
    let mut groups: Vec<&ArgGroup> = Vec::new();
    for group in &cmd.groups {
        if group.required {
            groups.push(group);
        }
    }
    // Members of a required group show in the group's item, not as options.
    let mut optional_options = false;
    for a in &view.args {
        if !a.is_positional() && !a.required && !a.hide && !in_required_group(&groups, a) {
            optional_options = true;
            break;
        }
    }
    if optional_options {
        usage.push_str(" [OPTIONS]");
    }
    for arg in &cmd.args {
        if !arg.is_positional() && arg.required && !arg.hide && !in_required_group(&groups, arg) {
            usage.push(' ');
            usage.push_str(&arg_display(arg));
        }
    }
    for group in &groups {
        let mut members = String::new();
        for id in &group.args {
            let Some(a) = parse::find_arg(&view.args, id) else {
                continue;
            };
            if !a.hide {
                members.push(if members.is_empty() { '<' } else { '|' });
                members.push_str(&required_display(a));
            }
        }
        if !members.is_empty() {
            usage.push(' ');
            usage.push_str(&members);
            usage.push('>');
        }
    }
    for &arg in &parse::positionals(cmd) {
        if arg.hide || in_required_group(&groups, arg) {
            continue;
        }
        let item = positional_usage(arg);
        match (arg.last, arg.required) {
            (true, true) => usage.push_str(&format!(" -- {item}")),
            (true, false) => usage.push_str(&format!(" [-- {item}]")),
            (false, _) => {
                usage.push(' ');
                usage.push_str(&item);
            }
        }
    }
    if cmd.has_subcommands() || cmd.external_value_parser.is_some() {
        let name = cmd.subcommand_value_name.as_deref().unwrap_or("COMMAND");
        usage.push_str(&if cmd.subcommand_required {
            format!(" <{name}>")
        } else {
            format!(" [{name}]")
        });
    }
    usage
}
