//! The definition check: mistakes in how a command was built, found before
//! the first parse (debug builds) or by `Command::debug_assert`.
//!
//! A mistake here is the program's, not the user's: without the check it
//! would surface as a confusing error on every command line (a missing
//! argument that cannot be given, a name that silently goes to the first of
//! two arguments).

use std::ffi::OsStr;

use super::action::ArgAction;
use super::arg::{Arg, ArgPredicate};
use super::command::Command;
use super::value_parser::AnyValueId;
use crate::id::Id;
use crate::parse::{self, MAX_DEPTH};

/// The first mistake in `cmd` or its subcommands, as a message naming the
/// clash and both parties.
pub(crate) fn check_definition(cmd: &Command) -> Result<(), String> {
    check_command(cmd, &[], 0)
}

fn check_command(cmd: &Command, inherited: &[&Arg], depth: usize) -> Result<(), String> {
    // The parser rejects paths this deep, so nothing below can be reached.
    if depth > MAX_DEPTH {
        return Ok(());
    }
    // What the parser sees at this level.
    let visible = parse::visible_args(cmd, inherited);
    check_ids(cmd)?;
    for arg in &cmd.args {
        check_names(arg)?;
        check_action_type(arg)?;
        check_defaults(arg)?;
        check_value_names(arg)?;
    }
    check_name_clashes(&visible)?;
    check_references(cmd, &visible)?;
    check_positionals(cmd)?;
    check_subcommand_names(cmd)?;
    let globals: Vec<&Arg> = visible.iter().copied().filter(|a| a.global).collect();
    for sub in &cmd.subcommands {
        check_command(sub, &globals, depth + 1)
            .map_err(|problem| format!("in subcommand `{}`: {problem}", sub.name))?;
    }
    Ok(())
}

/// How an argument is named in these messages: its id and its flag form.
fn party(arg: &Arg) -> String {
    match (arg.long, arg.short) {
        (Some(long), _) => format!("`{}` (--{long})", arg.id),
        (None, Some(short)) => format!("`{}` (-{short})", arg.id),
        _ => format!("`{}`", arg.id),
    }
}

fn check_ids(cmd: &Command) -> Result<(), String> {
    for (i, arg) in cmd.args.iter().enumerate() {
        if let Some(first) = cmd.args[..i].iter().find(|a| a.id == arg.id) {
            return Err(format!(
                "the id `{}` is used by two arguments: {} and {}",
                arg.id,
                party(first),
                party(arg)
            ));
        }
        if let Some(group) = cmd.find_group(&arg.id) {
            return Err(format!(
                "the id `{}` is used by both an argument, {}, and a group of {} members",
                group.id,
                party(arg),
                group.args.len()
            ));
        }
    }
    Ok(())
}

fn check_names(arg: &Arg) -> Result<(), String> {
    let longs = arg.long.into_iter().chain(arg.aliases.iter().map(|a| a.0));
    for long in longs {
        if long.is_empty() || long.contains(|c: char| c.is_whitespace() || c == '=') {
            return Err(format!(
                "argument `{}` has the long name {long:?}, which is empty or holds a blank or `=`",
                arg.id
            ));
        }
    }
    let shorts = arg
        .short
        .into_iter()
        .chain(arg.short_aliases.iter().map(|a| a.0));
    for short in shorts {
        if short == '-' || short == '=' || short.is_whitespace() {
            return Err(format!(
                "argument `{}` has the short name {short:?}, which cannot be told apart on a command line",
                arg.id
            ));
        }
    }
    if let Some(var) = arg.env {
        if var.is_empty() || var.contains(['=', '\0']) {
            return Err(format!(
                "argument `{}` reads the environment variable {var:?}, whose name is empty or holds `=` or NUL",
                arg.id
            ));
        }
    }
    Ok(())
}

/// A flag's action makes its value itself; a value parser of another type
/// means the field reading it back expects a type the action never stores.
fn check_action_type(arg: &Arg) -> Result<(), String> {
    let Some(parser) = &arg.value_parser else {
        return Ok(());
    };
    let (stored, name) = match arg.get_action() {
        ArgAction::SetTrue | ArgAction::SetFalse => (AnyValueId::of::<bool>(), "bool"),
        ArgAction::Count => (AnyValueId::of::<u8>(), "u8"),
        _ => return Ok(()),
    };
    if parser.value_type() != stored {
        return Err(format!(
            "argument `{}` has the action {:?}, which stores a `{name}`, but its value parser reads `{}`",
            arg.id,
            arg.get_action(),
            parser.type_name()
        ));
    }
    Ok(())
}

/// Value names beyond the most values an occurrence takes would name
/// placeholders no command line can fill.
fn check_value_names(arg: &Arg) -> Result<(), String> {
    let (Some(range), true) = (arg.num_args, arg.value_names.len() > 1) else {
        return Ok(());
    };
    if arg.value_names.len() > range.max_values() {
        return Err(format!(
            "argument `{}` has {} value names but takes at most {} values",
            arg.id,
            arg.value_names.len(),
            range.max_values()
        ));
    }
    Ok(())
}

/// A default its own parser rejects would fail every command line that
/// leaves the argument out.
fn check_defaults(arg: &Arg) -> Result<(), String> {
    let parser = parse::parser_of(arg);
    let conditional = arg
        .default_value_ifs
        .iter()
        .filter_map(|(_, _, d)| d.as_deref().map(OsStr::new));
    let defaults = arg
        .default_values
        .iter()
        .chain(&arg.default_missing_values)
        .map(|d| &**d)
        .chain(conditional);
    for default in defaults {
        for value in parse::split_values(arg, [default]) {
            if let Err(e) = parser.parse(Some(arg), &value) {
                return Err(format!(
                    "argument `{}` has the default {:?}, which its value parser rejects{}{}",
                    arg.id,
                    value,
                    if e.message().is_empty() { "" } else { ": " },
                    e.message()
                ));
            }
        }
    }
    Ok(())
}

fn check_name_clashes(visible: &[&Arg]) -> Result<(), String> {
    for (i, arg) in visible.iter().enumerate() {
        let longs = arg.long.into_iter().chain(arg.aliases.iter().map(|a| a.0));
        let shorts = arg
            .short
            .into_iter()
            .chain(arg.short_aliases.iter().map(|a| a.0));
        for long in longs {
            if let Some(other) = visible[..i].iter().find(|o| o.matches_long(long)) {
                return Err(format!(
                    "the long name `--{long}` is used by both {} and {}",
                    party(other),
                    party(arg)
                ));
            }
        }
        for short in shorts {
            if let Some(other) = visible[..i].iter().find(|o| o.matches_short(short)) {
                return Err(format!(
                    "the short name `-{short}` is used by both {} and {}",
                    party(other),
                    party(arg)
                ));
            }
        }
    }
    Ok(())
}

fn check_references(cmd: &Command, visible: &[&Arg]) -> Result<(), String> {
    let known =
        |id: &Id| visible.iter().any(|a| a.id == *id) || cmd.groups.iter().any(|g| g.id == *id);
    for arg in &cmd.args {
        let named: [(&str, Vec<&Id>); 7] = [
            ("conflicts_with", arg.conflicts_with.iter().collect()),
            ("requires", arg.requires.iter().collect()),
            ("overrides_with", arg.overrides_with.iter().collect()),
            (
                "required_unless_present",
                arg.required_unless_any
                    .iter()
                    .chain(&arg.required_unless_all)
                    .collect(),
            ),
            (
                "required_if_eq",
                arg.required_if_eq.iter().map(|p| &p.0).collect(),
            ),
            (
                "requires_if",
                arg.requires_if.iter().map(|p| &p.1).collect(),
            ),
            (
                "default_value_if",
                arg.default_value_ifs.iter().map(|p| &p.0).collect(),
            ),
        ];
        for (call, ids) in named {
            if let Some(id) = ids.into_iter().find(|id| !known(id)) {
                return Err(format!(
                    "argument `{}` names `{id}` in `{call}`, but no argument or group has that id",
                    arg.id
                ));
            }
        }
        if let Some((id, _, _)) = arg.default_value_ifs.iter().find(|(id, p, _)| {
            *p != ArgPredicate::IsPresent && cmd.groups.iter().any(|g| g.id == *id)
        }) {
            return Err(format!(
                "argument `{}` compares the value of the group `{id}` in `default_value_if`; a group has no values to compare",
                arg.id
            ));
        }
    }
    for group in &cmd.groups {
        if group.required && group.args.is_empty() {
            return Err(format!(
                "group `{}` is required but has no members, so no command line can satisfy it",
                group.id
            ));
        }
        let named: [(&str, &[Id]); 3] = [
            ("args", &group.args),
            ("conflicts_with", &group.conflicts_with),
            ("requires", &group.requires),
        ];
        for (call, ids) in named {
            if let Some(id) = ids.iter().find(|id| !known(id)) {
                return Err(format!(
                    "group `{}` names `{id}` in `{call}`, but no argument or group has that id",
                    group.id
                ));
            }
        }
    }
    Ok(())
}

/// Positionals whose values could not be told apart.
fn check_positionals(cmd: &Command) -> Result<(), String> {
    let positionals = parse::positionals(cmd);
    let lasts: Vec<&&Arg> = positionals.iter().filter(|a| a.last).collect();
    if let [first, second, ..] = lasts[..] {
        return Err(format!(
            "positionals `{}` and `{}` both take the values after `--` (`last(true)`)",
            first.id, second.id
        ));
    }
    if let Some(last) = lasts.first() {
        let at = positionals
            .iter()
            .position(|a| a.id == last.id)
            .expect("listed");
        if let Some(after) = positionals[at + 1..].first() {
            return Err(format!(
                "positional `{}` comes after `{}`, which takes the values after `--` (`last(true)`)",
                after.id, last.id
            ));
        }
    }
    let ordinary: Vec<&&Arg> = positionals.iter().filter(|a| !a.last).collect();
    for (i, arg) in ordinary.iter().enumerate() {
        let Some(next) = ordinary.get(i + 1) else {
            break;
        };
        let range = arg.range();
        if range.is_multiple() && !range.is_exact() {
            return Err(format!(
                "positional `{}` takes a varying number of values, so `{}` after it could not get its values",
                arg.id, next.id
            ));
        }
        if arg.trailing_var_arg {
            return Err(format!(
                "positional `{}` has `trailing_var_arg(true)` but `{}` comes after it",
                arg.id, next.id
            ));
        }
        if !arg.required && next.required && !cmd.allow_missing_positional {
            return Err(format!(
                "optional positional `{}` comes before the required positional `{}` \
                 (`allow_missing_positional(true)` allows this)",
                arg.id, next.id
            ));
        }
    }
    if let Some(arg) = cmd
        .args
        .iter()
        .find(|a| a.trailing_var_arg && !a.is_positional())
    {
        return Err(format!(
            "argument {} has `trailing_var_arg(true)` but is not a positional",
            party(arg)
        ));
    }
    Ok(())
}

fn check_subcommand_names(cmd: &Command) -> Result<(), String> {
    let mut seen: Vec<(&str, &str)> = Vec::new();
    for sub in &cmd.subcommands {
        for name in sub.names() {
            if let Some((_, owner)) = seen.iter().find(|(n, _)| *n == name) {
                return Err(format!(
                    "the subcommand name `{name}` is used by both `{owner}` and `{}`",
                    sub.name
                ));
            }
            seen.push((name, &sub.name));
        }
    }
    Ok(())
}
