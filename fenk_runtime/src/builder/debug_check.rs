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
    let globals = parse::globals_of(&visible);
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
    for &long in &arg.longs() {
        if long.is_empty() || long.contains(|c: char| c.is_whitespace() || c == '=') {
            return Err(format!(
                "argument `{}` has the long name {long:?}, which is empty or holds a blank or `=`",
                arg.id
            ));
        }
    }
    for &short in &arg.shorts() {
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
    let mut defaults: Vec<&OsStr> = Vec::new();
    for default in arg.default_values.iter().chain(&arg.default_missing_values) {
        defaults.push(default);
    }
    for (_, _, default) in &arg.default_value_ifs {
        if let Some(default) = default {
            defaults.push(OsStr::new(&**default));
        }
    }
    for &default in &defaults {
        let mut values = Vec::new();
        parse::split_value(arg.value_delimiter, default, &mut values);
        for value in &values {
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
        for &long in &arg.longs() {
            if let Some(other) = visible[..i].iter().find(|o| o.matches_long(long)) {
                return Err(format!(
                    "the long name `--{long}` is used by both {} and {}",
                    party(other),
                    party(arg)
                ));
            }
        }
        for &short in &arg.shorts() {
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
    let known = |id: &Id| parse::find_arg(visible, id).is_some() || cmd.find_group(id).is_some();
    for arg in &cmd.args {
        // Each id the argument names, with the call that named it, in the
        // order the message should report the first unknown one.
        let mut named: Vec<(&str, &Id)> = Vec::new();
        for id in &arg.conflicts_with {
            named.push(("conflicts_with", id));
        }
        for id in &arg.requires {
            named.push(("requires", id));
        }
        for id in &arg.overrides_with {
            named.push(("overrides_with", id));
        }
        for id in arg
            .required_unless_any
            .iter()
            .chain(&arg.required_unless_all)
        {
            named.push(("required_unless_present", id));
        }
        for (id, _) in &arg.required_if_eq {
            named.push(("required_if_eq", id));
        }
        for (_, id) in &arg.requires_if {
            named.push(("requires_if", id));
        }
        for (id, _, _) in &arg.default_value_ifs {
            named.push(("default_value_if", id));
        }
        for &(call, id) in &named {
            if !known(id) {
                return Err(format!(
                    "argument `{}` names `{id}` in `{call}`, but no argument or group has that id",
                    arg.id
                ));
            }
        }
        for (id, predicate, _) in &arg.default_value_ifs {
            if *predicate != ArgPredicate::IsPresent && cmd.find_group(id).is_some() {
                return Err(format!(
                    "argument `{}` compares the value of the group `{id}` in `default_value_if`; a group has no values to compare",
                    arg.id
                ));
            }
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
            for id in ids {
                if !known(id) {
                    return Err(format!(
                        "group `{}` names `{id}` in `{call}`, but no argument or group has that id",
                        group.id
                    ));
                }
            }
        }
    }
    Ok(())
}

/// Positionals whose values could not be told apart.
fn check_positionals(cmd: &Command) -> Result<(), String> {
    let positionals = parse::positionals(cmd);
    let mut lasts: Vec<&Arg> = Vec::new();
    let mut ordinary: Vec<&Arg> = Vec::new();
    for arg in &positionals {
        if arg.last {
            lasts.push(arg);
        } else {
            ordinary.push(arg);
        }
    }
    if let [first, second, ..] = lasts[..] {
        return Err(format!(
            "positionals `{}` and `{}` both take the values after `--` (`last(true)`)",
            first.id, second.id
        ));
    }
    if let Some(last) = lasts.first() {
        let mut at = 0;
        while positionals[at].id != last.id {
            at += 1;
        }
        if let Some(after) = positionals[at + 1..].first() {
            return Err(format!(
                "positional `{}` comes after `{}`, which takes the values after `--` (`last(true)`)",
                after.id, last.id
            ));
        }
    }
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
    for arg in &cmd.args {
        if arg.trailing_var_arg && !arg.is_positional() {
            return Err(format!(
                "argument {} has `trailing_var_arg(true)` but is not a positional",
                party(arg)
            ));
        }
    }
    Ok(())
}

fn check_subcommand_names(cmd: &Command) -> Result<(), String> {
    let mut seen: Vec<(&str, &str)> = Vec::new();
    for sub in &cmd.subcommands {
        for &name in &sub.names() {
            for (seen_name, owner) in &seen {
                if *seen_name == name {
                    return Err(format!(
                        "the subcommand name `{name}` is used by both `{owner}` and `{}`",
                        sub.name
                    ));
                }
            }
            seen.push((name, &sub.name));
        }
    }
    Ok(())
}
