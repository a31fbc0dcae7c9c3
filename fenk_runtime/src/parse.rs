//! The command-line parser.
//!
//! Two phases: a scan walks the tokens, command by command down the
//! subcommand path, and records the raw values each argument was given; the
//! finish propagates global arguments along the path, parses the values,
//! fills in environment variables and defaults, and validates each command,
//! the outermost first.

use std::ffi::{OsStr, OsString};

use crate::builder::{
    AnyValue, AnyValueId, Arg, ArgAction, ArgPredicate, Command, IntValueParser, ValueParser,
};
use crate::error::{similar, Error, ErrorKind};
use crate::help;
use crate::id::Id;
use crate::matches::{ArgMatches, MatchedArg, ValueSource};

/// Subcommands nest at most this deep; deeper command lines are rejected.
pub(crate) const MAX_DEPTH: usize = 64;

/// Parses `argv` (program name first) against `cmd`.
pub(crate) fn parse(cmd: &Command, argv: &[OsString]) -> Result<ArgMatches, Error> {
    let tokens = argv.get(1..).unwrap_or(&[]);
    let mut levels = scan(cmd, tokens)?;
    propagate_globals(&mut levels);
    let cmds = commands_of(&levels);
    let mut built = Vec::with_capacity(levels.len());
    for (depth, level) in levels.iter().enumerate() {
        let has_subcommand = depth + 1 < levels.len() || level.external.is_some();
        built.push(finish_level(level, &cmds[..=depth], has_subcommand)?);
    }
    let mut matches = built.pop().expect("the root level is always scanned");
    if let Some(ext) = &levels.last().expect("non-empty").external {
        matches.set_subcommand(ext.name.clone(), ext.matches.clone());
    }
    for depth in (1..levels.len()).rev() {
        let mut parent = built.pop().expect("one built level per scanned level");
        parent.set_subcommand(levels[depth].cmd.name.to_string(), matches);
        matches = parent;
    }
    Ok(matches)
}

/// The positional arguments of `cmd` in the order they take values: those
/// with an index by index, then the others in the order they were added.
pub(crate) fn positionals(cmd: &Command) -> Vec<&Arg> {
    let mut list: Vec<&Arg> = Vec::new();
    for arg in &cmd.args {
        if arg.is_positional() {
            list.push(arg);
        }
    }
    order_by(&mut list, |a| a.index);
    list
}

/// Reorders `items` by `key`, smallest first and `None` after every number,
/// keeping the order of items with equal keys.
///
/// Every list is sorted as plain `(key, position)` pairs, so the crate holds
/// one copy of the sort rather than one per element type and key closure.
pub(crate) fn order_by<T: Copy>(items: &mut [T], key: fn(T) -> Option<usize>) {
    let mut keyed: Vec<(usize, usize)> = Vec::with_capacity(items.len());
    for (position, item) in items.iter().enumerate() {
        keyed.push((key(*item).unwrap_or(usize::MAX), position));
    }
    merge_sort(&mut keyed);
    let old = items.to_vec();
    for (slot, &(_, position)) in items.iter_mut().zip(&keyed) {
        *slot = old[position];
    }
}

/// The arguments `cmd` recognises: its own, then those of `inherited` (the
/// globals of its ancestors) that it does not redefine.
pub(crate) fn visible_args<'c>(cmd: &'c Command, inherited: &[&'c Arg]) -> Vec<&'c Arg> {
    let mut args: Vec<&'c Arg> = Vec::with_capacity(cmd.args.len() + inherited.len());
    for arg in &cmd.args {
        args.push(arg);
    }
    for global in inherited {
        if cmd.find_arg(&global.id).is_none() {
            args.push(global);
        }
    }
    args
}

/// The global arguments among `args`, which the subcommands below inherit.
pub(crate) fn globals_of<'c>(args: &[&'c Arg]) -> Vec<&'c Arg> {
    let mut globals = Vec::new();
    for arg in args {
        if arg.global {
            globals.push(*arg);
        }
    }
    globals
}

/// The argument of `args` with id `id`.
pub(crate) fn find_arg<'c>(args: &[&'c Arg], id: &Id) -> Option<&'c Arg> {
    for arg in args {
        if arg.id == *id {
            return Some(arg);
        }
    }
    None
}

/// Sorts `v` ascending. The lists are short (the arguments or subcommands
/// of one command), and this loop costs the crate a small fraction of the
/// code the standard library's sorts expand to.
fn merge_sort(v: &mut Vec<(usize, usize)>) {
    let n = v.len();
    let mut merged = v.clone();
    let mut run = 1;
    while run < n {
        let mut start = 0;
        while start < n {
            let mid = (start + run).min(n);
            let end = (start + 2 * run).min(n);
            let (mut a, mut b) = (start, mid);
            for slot in &mut merged[start..end] {
                if b >= end || (a < mid && v[a] <= v[b]) {
                    *slot = v[a];
                    a += 1;
                } else {
                    *slot = v[b];
                    b += 1;
                }
            }
            start = end;
        }
        std::mem::swap(v, &mut merged);
        run *= 2;
    }
}

/// The command of each level.
fn commands_of<'c>(levels: &[Level<'c>]) -> Vec<&'c Command> {
    let mut cmds = Vec::with_capacity(levels.len() + 1);
    for level in levels {
        cmds.push(level.cmd);
    }
    cmds
}

/// What one command on the path was given.
struct Level<'c> {
    cmd: &'c Command,
    /// The arguments this command recognises: its own, then the global
    /// arguments of its ancestors that it does not shadow.
    args: Vec<&'c Arg>,
    given: Vec<Given<'c>>,
    version: Option<&'c str>,
    external: Option<External>,
}

#[derive(Clone)]
struct Given<'c> {
    arg: &'c Arg,
    /// One entry per occurrence; flags have empty ones.
    occurrences: Vec<Vec<OsString>>,
    /// The token position after the latest occurrence; the later of two
    /// overriding arguments wins.
    last_seen: usize,
}

struct External {
    name: String,
    matches: ArgMatches,
}

/// What a long or short name denotes at one level.
enum Named<'c> {
    Arg(&'c Arg),
    Help,
    Version,
}

fn scan<'c>(root: &'c Command, tokens: &[OsString]) -> Result<Vec<Level<'c>>, Error> {
    let mut levels: Vec<Level<'c>> = Vec::new();
    let mut cmd = root;
    let mut start = 0;
    let mut inherited: Vec<&'c Arg> = Vec::new();
    let mut propagated: Option<&'c str> = None;
    loop {
        let args = visible_args(cmd, &inherited);
        let version = cmd.version.as_deref().or(propagated);
        if cmd.propagate_version && cmd.version.is_some() {
            propagated = cmd.version.as_deref();
        }
        inherited = globals_of(&args);
        let mut level = Level {
            cmd,
            args,
            given: Vec::new(),
            version,
            external: None,
        };
        let mut path = commands_of(&levels);
        path.push(cmd);
        let next = Scanner {
            level: &mut level,
            path: &path,
            tokens,
            pos: start,
        }
        .run()?;
        level.apply_overrides();
        levels.push(level);
        match next {
            Some((sub, resume)) if levels.len() < MAX_DEPTH => {
                cmd = sub;
                start = resume;
            }
            Some(_) => {
                return Err(Error::raw(
                    ErrorKind::UnknownArgument,
                    format!("subcommands nest deeper than {MAX_DEPTH} levels"),
                ))
            }
            None => return Ok(levels),
        }
    }
}

struct Scanner<'a, 'c> {
    level: &'a mut Level<'c>,
    path: &'a [&'c Command],
    tokens: &'a [OsString],
    pos: usize,
}

impl<'a, 'c> Scanner<'a, 'c> {
    /// Scans this level's tokens; returns the subcommand met, with the
    /// position after its name.
    fn run(mut self) -> Result<Option<(&'c Command, usize)>, Error> {
        let cmd = self.level.cmd;
        if self.pos == self.tokens.len() && cmd.arg_required_else_help {
            return Err(Error::raw(
                ErrorKind::DisplayHelpOnMissingArgumentOrSubcommand,
                help::render_help(self.path, false),
            ));
        }
        let positionals = positionals(cmd);
        let mut next_positional = 0;
        let mut trailing = false;
        // Set once a `trailing_var_arg` positional has its first value: it
        // takes every token that follows.
        let mut rest_to: Option<&'c Arg> = None;
        while self.pos < self.tokens.len() {
            let token = &self.tokens[self.pos];
            self.pos += 1;
            if let Some(arg) = rest_to.filter(|a| self.count_values(a) < a.range().max_values()) {
                self.record(arg, Some(token.clone()), true);
                continue;
            }
            let bytes = token.as_encoded_bytes();
            let hyphen_ok = self.hyphen_positional(&positionals, next_positional, trailing, bytes);
            if !trailing {
                if bytes == b"--" {
                    trailing = true;
                    continue;
                }
                if let Some(rest) = bytes.strip_prefix(b"--") {
                    let (name, inline) = split_long(rest);
                    match self.find_long(&name) {
                        Some(Named::Help) => return Err(self.help_error(true)),
                        Some(Named::Version) => return Err(self.version_error(true)),
                        Some(Named::Arg(arg)) => {
                            self.take_option(arg, inline, &format!("--{name}"))?;
                            continue;
                        }
                        None if hyphen_ok => {}
                        None => {
                            let open = self.positional_open(&positionals, next_positional);
                            return Err(self.unknown_long(token, &name, open));
                        }
                    }
                } else if bytes.len() > 1
                    && bytes[0] == b'-'
                    && !(is_number(bytes)
                        && self
                            .open_positional(&positionals, next_positional)
                            .is_some_and(|a| a.allow_negative_numbers))
                    && !self.is_free_number(bytes)
                {
                    let open = self.positional_open(&positionals, next_positional);
                    if self.take_shorts(token, hyphen_ok, open)? {
                        continue;
                    }
                }
                if let Some(sub) = self.subcommand_named(&token.to_string_lossy()) {
                    match self.own_arg_given() {
                        Some(given) => {
                            if self.positional_open(&positionals, next_positional) {
                                // The name is a value here: this command's
                                // arguments exclude its subcommands.
                            } else {
                                return Err(self.error(
                                    ErrorKind::ArgumentConflict,
                                    format!(
                                        "the subcommand '{}' cannot be used with '{given}'",
                                        sub.get_name()
                                    ),
                                ));
                            }
                        }
                        None => return Ok(Some((sub, self.pos))),
                    }
                } else if self.is_help_subcommand(token) {
                    return Err(self.help_subcommand());
                }
            }
            if let Some(arg) = self.positional_slot(&positionals, &mut next_positional, trailing) {
                self.record(arg, Some(token.clone()), true);
                if arg.trailing_var_arg {
                    rest_to = Some(arg);
                }
                continue;
            }
            if !trailing {
                if let Some(parser) = &cmd.external_value_parser {
                    return self.take_external(token, parser).map(|()| None);
                }
                if cmd.has_subcommands() {
                    return Err(self.unknown_subcommand(token));
                }
                // A `last(true)` positional with room takes it after `--`.
                let mut last_open = false;
                for a in &positionals {
                    last_open |= a.last && self.count_values(a) < a.range().max_values();
                }
                if last_open {
                    return Err(self.unexpected(token).with_tip(dash_dash_tip(token)));
                }
            }
            return Err(self.unexpected(token));
        }
        Ok(None)
    }

    /// The subcommand `name` names: by its name or an alias, else, with
    /// `infer_subcommands`, by a prefix that only one subcommand's names
    /// start with.
    fn subcommand_named(&self, name: &str) -> Option<&'c Command> {
        subcommand_of(self.level.cmd, name)
    }

    /// With `args_conflicts_with_subcommands`, the first of this command's
    /// own arguments given so far, as messages show it.
    fn own_arg_given(&self) -> Option<String> {
        let cmd = self.level.cmd;
        if !cmd.args_conflicts_with_subcommands {
            return None;
        }
        for given in &self.level.given {
            if cmd.args.iter().any(|a| std::ptr::eq(a, given.arg)) {
                return Some(help::arg_display(given.arg));
            }
        }
        None
    }

    /// Whether some positional could still take a value before `--`.
    fn positional_open(&self, positionals: &[&'c Arg], next: usize) -> bool {
        self.open_positional(positionals, next).is_some()
    }

    fn find_long(&self, name: &str) -> Option<Named<'c>> {
        for arg in &self.level.args {
            if arg.matches_long(name) {
                return Some(Named::Arg(arg));
            }
        }
        match name {
            "help" if !self.level.cmd.disable_help_flag => Some(Named::Help),
            "version" if self.has_version_flag() => Some(Named::Version),
            _ => None,
        }
    }

    fn find_short(&self, c: char) -> Option<Named<'c>> {
        for arg in &self.level.args {
            if arg.matches_short(c) {
                return Some(Named::Arg(arg));
            }
        }
        match c {
            'h' if !self.level.cmd.disable_help_flag => Some(Named::Help),
            'V' if self.has_version_flag() => Some(Named::Version),
            _ => None,
        }
    }

    fn has_version_flag(&self) -> bool {
        self.level.version.is_some() && !self.level.cmd.disable_version_flag
    }

    /// `-5` or `-1.5` where no argument has the short name `5` or `1`: a value.
    fn is_free_number(&self, bytes: &[u8]) -> bool {
        is_number(bytes) && self.find_short(bytes[1] as char).is_none()
    }

    /// Whether the positional that takes the next value accepts values that
    /// look like options.
    fn hyphen_positional(
        &self,
        positionals: &[&'c Arg],
        next: usize,
        trailing: bool,
        token: &[u8],
    ) -> bool {
        !trailing
            && self.open_positional(positionals, next).is_some_and(|a| {
                a.allow_hyphen_values || (a.allow_negative_numbers && is_number(token))
            })
    }

    /// The positional that takes the next value before `--`, if any.
    fn open_positional(&self, positionals: &[&'c Arg], next: usize) -> Option<&'c Arg> {
        for arg in &positionals[next.min(positionals.len())..] {
            if !arg.last && self.count_values(arg) < arg.range().max_values() {
                return Some(arg);
            }
        }
        None
    }

    /// Handles a token starting with one `-`. Returns false when it is to be
    /// taken as a positional value instead; `open` tells whether a positional
    /// could take it (for the tip of an unknown name).
    fn take_shorts(
        &mut self,
        token: &OsString,
        hyphen_ok: bool,
        open: bool,
    ) -> Result<bool, Error> {
        let bytes = token.as_encoded_bytes();
        let cluster = &bytes[1..];
        let valid = match std::str::from_utf8(cluster) {
            Ok(text) => text,
            Err(e) => std::str::from_utf8(&cluster[..e.valid_up_to()]).expect("valid prefix"),
        };
        for (offset, c) in valid.char_indices() {
            let arg = match self.find_short(c) {
                Some(Named::Help) => return Err(self.help_error(false)),
                Some(Named::Version) => return Err(self.version_error(false)),
                Some(Named::Arg(arg)) => arg,
                None if offset == 0 && hyphen_ok => return Ok(false),
                None if offset == 0 => {
                    let mut e = self.unexpected_text(&format!("-{c}"));
                    if open {
                        e = e.with_tip(dash_dash_tip(token));
                    }
                    return Err(e);
                }
                // Name only what was typed: the letter and the token it is in.
                None => {
                    return Err(self.error(
                        ErrorKind::UnknownArgument,
                        format!(
                            "unexpected argument '{c}' in '{}' found",
                            token.to_string_lossy()
                        ),
                    ))
                }
            };
            let after = &cluster[offset + c.len_utf8()..];
            if arg.get_action().is_flag() {
                if let [b'=', value @ ..] = after {
                    return Err(self.flag_value_error(arg, &os_from_bytes(value)));
                }
                self.take_flag(arg, &format!("-{c}"))?;
                continue;
            }
            let inline = match after {
                [] => None,
                [b'=', value @ ..] => Some(os_from_bytes(value)),
                value => Some(os_from_bytes(value)),
            };
            self.take_option(arg, inline, &format!("-{c}"))?;
            return Ok(true);
        }
        if valid.len() < cluster.len() {
            return Err(self.unexpected(token));
        }
        Ok(true)
    }

    /// A value attached to a flag (`--verbose=x`, `-v=x`).
    fn flag_value_error(&self, arg: &Arg, value: &OsStr) -> Error {
        self.error(
            ErrorKind::TooManyValues,
            format!(
                "unexpected value '{}' for '{}' found; no more were expected",
                value.to_string_lossy(),
                help::arg_display(arg)
            ),
        )
    }

    fn take_flag(&mut self, arg: &'c Arg, shown: &str) -> Result<(), Error> {
        match arg.get_action() {
            ArgAction::Help => Err(self.help_error(shown.starts_with("--"))),
            ArgAction::HelpShort => Err(self.help_error(false)),
            ArgAction::HelpLong => Err(self.help_error(true)),
            ArgAction::Version => Err(self.version_error(shown.starts_with("--"))),
            _ => {
                self.record(arg, None, false);
                Ok(())
            }
        }
    }

    /// Takes one occurrence of the option `arg`, with its inline value or the
    /// values that follow it.
    fn take_option(
        &mut self,
        arg: &'c Arg,
        inline: Option<OsString>,
        shown: &str,
    ) -> Result<(), Error> {
        if arg.get_action().is_flag() {
            if let Some(value) = inline {
                return Err(self.flag_value_error(arg, &value));
            }
            return self.take_flag(arg, shown);
        }
        let range = arg.range();
        let mut values = Vec::new();
        if let Some(value) = inline {
            values.push(value);
        } else if arg.require_equals {
            if range.min_values() > 0 {
                return Err(self.error(
                    ErrorKind::NoEquals,
                    format!(
                        "equal sign is needed when assigning values to '{}'",
                        help::arg_display(arg)
                    ),
                ));
            }
        } else {
            while values.len() < range.max_values() && self.pos < self.tokens.len() {
                let next = &self.tokens[self.pos];
                if !self.can_be_value(arg, next) {
                    break;
                }
                if values.len() >= range.min_values()
                    && self
                        .level
                        .cmd
                        .find_subcommand(&next.to_string_lossy())
                        .is_some()
                {
                    break;
                }
                values.push(next.clone());
                self.pos += 1;
            }
        }
        let given = self.level.given_mut(arg);
        given.occurrences.push(values);
        given.last_seen = self.pos;
        Ok(())
    }

    fn can_be_value(&self, arg: &Arg, token: &OsStr) -> bool {
        let bytes = token.as_encoded_bytes();
        if bytes == b"--" {
            return false;
        }
        if bytes.len() > 1 && bytes[0] == b'-' {
            return arg.allow_hyphen_values
                || (arg.allow_negative_numbers && is_number(bytes))
                || self.is_free_number(bytes);
        }
        true
    }

    /// The positional that takes the next value: after `--` a `last`
    /// positional when there is one, else the next one not yet full.
    fn positional_slot(
        &self,
        positionals: &[&'c Arg],
        next: &mut usize,
        trailing: bool,
    ) -> Option<&'c Arg> {
        if trailing {
            if let Some(last) = positionals.iter().find(|a| a.last) {
                return (self.count_values(last) < last.range().max_values()).then_some(*last);
            }
        }
        while let Some(arg) = positionals.get(*next) {
            if !arg.last
                && self.count_values(arg) < arg.range().max_values()
                && !self.skips_optional(positionals, *next)
            {
                return Some(arg);
            }
            *next += 1;
        }
        None
    }

    /// With `allow_missing_positional`, whether the optional positional at
    /// `at` gives way: the values left (this one included) are only enough
    /// for the required positionals after it.
    fn skips_optional(&self, positionals: &[&'c Arg], at: usize) -> bool {
        let arg = positionals[at];
        if !self.level.cmd.allow_missing_positional || arg.required || self.count_values(arg) > 0 {
            return false;
        }
        let mut needed = 0;
        for later in &positionals[at + 1..] {
            if later.required && !later.last {
                needed += later.range().min_values().max(1);
            }
        }
        if needed == 0 {
            return false;
        }
        // The values left before `--`: tokens that do not look like options.
        let mut left = 0;
        for token in &self.tokens[self.pos - 1..] {
            if token == "--" {
                break;
            }
            let bytes = token.as_encoded_bytes();
            if bytes.len() < 2 || bytes[0] != b'-' || is_number(bytes) {
                left += 1;
            }
        }
        left <= needed
    }

    fn count_values(&self, arg: &Arg) -> usize {
        let mut count = 0;
        if let Some(given) = self.level.given_of(&arg.id) {
            for occurrence in &given.occurrences {
                count += occurrence.len();
            }
        }
        count
    }

    /// Records a flag occurrence (`value` none) or a positional value, which
    /// all go into one occurrence.
    fn record(&mut self, arg: &'c Arg, value: Option<OsString>, positional: bool) {
        let given = self.level.given_mut(arg);
        given.last_seen = self.pos;
        match value {
            Some(value) if positional && !given.occurrences.is_empty() => {
                given.occurrences[0].push(value)
            }
            Some(value) => given.occurrences.push(vec![value]),
            None => given.occurrences.push(Vec::new()),
        }
    }

    fn take_external(&mut self, name: &OsString, parser: &ValueParser) -> Result<(), Error> {
        let Some(text) = name.to_str() else {
            return Err(self.error(ErrorKind::InvalidUtf8, INVALID_UTF8));
        };
        let mut values = Vec::new();
        for raw in &self.tokens[self.pos..] {
            let value = parser.parse(None, raw).map_err(|e| {
                self.with_usage(parsed_value_error(
                    e,
                    raw,
                    &format!("the subcommand '{text}'"),
                    None,
                ))
            })?;
            values.push(value);
        }
        self.pos = self.tokens.len();
        let mut matches = ArgMatches::default();
        matches.insert(
            Id::from(""),
            MatchedArg {
                source: ValueSource::CommandLine,
                value_type: parser.value_type(),
                occurrences: vec![values],
            },
        );
        self.level.external = Some(External {
            name: text.to_owned(),
            matches,
        });
        Ok(())
    }

    fn is_help_subcommand(&self, token: &OsStr) -> bool {
        let cmd = self.level.cmd;
        token == "help" && cmd.has_subcommands() && !cmd.disable_help_subcommand
    }

    /// `help` followed by a subcommand path: the long help of that
    /// subcommand; `help help` describes the help subcommand itself.
    fn help_subcommand(&self) -> Error {
        let mut path = self.path.to_vec();
        let names = &self.tokens[self.pos..];
        for (i, token) in names.iter().enumerate() {
            let current = *path.last().expect("non-empty path");
            let name = token.to_string_lossy();
            match subcommand_of(current, &name) {
                Some(sub) if path.len() < MAX_DEPTH => path.push(sub),
                None if name == "help" && help::has_help_subcommand(current) => {
                    if let Some(extra) = names.get(i + 1) {
                        return self.error(
                            ErrorKind::InvalidSubcommand,
                            format!("unrecognized subcommand '{}'", extra.to_string_lossy()),
                        );
                    }
                    let help_command = help::help_command(&path);
                    return Error::raw(
                        ErrorKind::DisplayHelp,
                        help::render_help(&[&help_command], true),
                    );
                }
                _ => return self.unknown_subcommand_of(current, &name),
            }
        }
        Error::raw(ErrorKind::DisplayHelp, help::render_help(&path, true))
    }

    fn help_error(&self, long: bool) -> Error {
        Error::raw(ErrorKind::DisplayHelp, help::render_help(self.path, long))
    }

    /// The version line names the whole path: `prog remote 1.0`.
    fn version_error(&self, long: bool) -> Error {
        let version = self.level.version.unwrap_or("");
        Error::raw(
            ErrorKind::DisplayVersion,
            help::render_version_on_path(self.path, version, long),
        )
    }

    fn unexpected(&self, token: &OsStr) -> Error {
        self.unexpected_text(&token.to_string_lossy())
    }

    /// `--name` that no argument has: a tip naming the closest long name,
    /// else, while a positional could take it, how to pass it as a value.
    fn unknown_long(&self, token: &OsStr, name: &str, open: bool) -> Error {
        let cmd = self.level.cmd;
        let mut names: Vec<&str> = Vec::new();
        for arg in &self.level.args {
            if arg.hide {
                continue;
            }
            if let Some(long) = arg.long {
                names.push(long);
            }
            for &(alias, shown) in &arg.aliases {
                if shown {
                    names.push(alias);
                }
            }
        }
        if !cmd.disable_help_flag {
            names.push("help");
        }
        if self.has_version_flag() {
            names.push("version");
        }
        let e = self.unexpected(token);
        match similar(name, &names) {
            Some(close) => e.with_tip(format!("a similar argument exists: '--{close}'")),
            None if open => e.with_tip(dash_dash_tip(token)),
            None => e,
        }
    }

    /// A token in the place of a subcommand that names none.
    fn unknown_subcommand(&self, token: &OsStr) -> Error {
        self.unknown_subcommand_of(self.level.cmd, &token.to_string_lossy())
    }

    /// `typed` names no subcommand of `cmd`: a tip naming the closest
    /// visible one.
    fn unknown_subcommand_of(&self, cmd: &Command, typed: &str) -> Error {
        let mut names: Vec<&str> = Vec::new();
        for sub in &cmd.subcommands {
            if sub.hide {
                continue;
            }
            names.push(&sub.name);
            for (alias, shown) in &sub.aliases {
                if *shown {
                    names.push(alias);
                }
            }
        }
        if help::has_help_subcommand(cmd) {
            names.push("help");
        }
        let mut e = self.error(
            ErrorKind::InvalidSubcommand,
            format!("unrecognized subcommand '{typed}'"),
        );
        if let Some(close) = similar(typed, &names) {
            e = e.with_tip(format!("a similar subcommand exists: '{close}'"));
        }
        e
    }

    fn unexpected_text(&self, shown: &str) -> Error {
        self.error(
            ErrorKind::UnknownArgument,
            format!("unexpected argument '{shown}' found"),
        )
    }

    fn error(&self, kind: ErrorKind, message: impl std::fmt::Display) -> Error {
        self.with_usage(Error::raw(kind, message))
    }

    fn with_usage(&self, error: Error) -> Error {
        error.with_usage(help::render_usage(self.path))
    }
}

impl<'c> Level<'c> {
    fn given_of(&self, id: &Id) -> Option<&Given<'c>> {
        for given in &self.given {
            if given.arg.id == *id {
                return Some(given);
            }
        }
        None
    }

    fn given_mut(&mut self, arg: &'c Arg) -> &mut Given<'c> {
        let mut at = None;
        for (i, given) in self.given.iter().enumerate() {
            if given.arg.id == arg.id {
                at = Some(i);
                break;
            }
        }
        match at {
            Some(pos) => &mut self.given[pos],
            None => {
                self.given.push(Given {
                    arg,
                    occurrences: Vec::new(),
                    last_seen: 0,
                });
                self.given.last_mut().expect("just pushed")
            }
        }
    }

    /// Of two given arguments where one overrides the other, drops the one
    /// given first; an argument overriding itself keeps its last occurrence.
    fn apply_overrides(&mut self) {
        let mut losers: Vec<Id> = Vec::new();
        for given in &self.given {
            for other in &given.arg.overrides_with {
                if *other == given.arg.id {
                    continue;
                }
                if let Some(rival) = self.given_of(other) {
                    let loser = if rival.last_seen < given.last_seen {
                        rival
                    } else {
                        given
                    };
                    losers.push(loser.arg.id.clone());
                }
            }
        }
        self.given.retain(|g| !losers.contains(&g.arg.id));
        for given in &mut self.given {
            if given.arg.overrides_with.contains(&given.arg.id) && given.occurrences.len() > 1 {
                let last = given.occurrences.pop().expect("more than one");
                given.occurrences.clear();
                given.occurrences.push(last);
            }
        }
    }

    fn knows(&self, arg: &Arg) -> bool {
        for known in &self.args {
            if std::ptr::eq(*known, arg) {
                return true;
            }
        }
        false
    }
}

/// A global argument given at several levels takes the values of the
/// deepest; those values then stand at every level from the one that
/// declares it down.
fn propagate_globals(levels: &mut [Level<'_>]) {
    for owner in 0..levels.len() {
        let cmd = levels[owner].cmd;
        for arg in &cmd.args {
            if !arg.global {
                continue;
            }
            let mut deepest = None;
            for level in levels[owner..].iter().rev() {
                if level.knows(arg) {
                    if let Some(given) = level.given_of(&arg.id) {
                        deepest = Some(given.clone());
                        break;
                    }
                }
            }
            let Some(best) = deepest else { continue };
            for level in &mut levels[owner..] {
                if level.knows(arg) {
                    level.given.retain(|g| g.arg.id != arg.id);
                    level.given.push(best.clone());
                }
            }
        }
    }
}

fn finish_level(
    level: &Level<'_>,
    path: &[&Command],
    has_subcommand: bool,
) -> Result<ArgMatches, Error> {
    let with_usage = |e: Error| e.with_usage(help::render_usage(path));
    let mut matches = ArgMatches::default();
    let mut typed: Vec<Typed<'_>> = Vec::new();
    for arg in &level.args {
        let matched = match level.given_of(&arg.id) {
            Some(given) => {
                typed.push(Typed {
                    arg,
                    values: typed_values(arg, &given.occurrences),
                });
                Some(matched_from_command_line(arg, &given.occurrences))
            }
            None => match matched_from_env(arg) {
                Ok(Some((matched, raw))) => {
                    let values = typed_values(arg, &[vec![raw]]);
                    typed.push(Typed { arg, values });
                    Some(Ok(matched))
                }
                Ok(None) => None,
                Err(e) => Some(Err(e)),
            },
        };
        if let Some(matched) = matched {
            matches.insert(arg.id.clone(), matched.map_err(with_usage)?);
        }
    }
    // Defaults come second: a conditional default looks at the values the
    // other arguments were given.
    for arg in &level.args {
        if matches.contains_id(arg.id.as_str()) {
            continue;
        }
        let matched = match conditional_default(arg, &typed) {
            Some(Some(value)) => Some(default_matched(arg, &[&value])),
            Some(None) => None,
            None => matched_from_default(arg),
        };
        if let Some(matched) = matched {
            matches.insert(arg.id.clone(), matched.map_err(with_usage)?);
        }
    }
    let cmd = level.cmd;
    for group in &cmd.groups {
        let mut members = Vec::new();
        let mut source = None;
        for id in &group.args {
            if let Some(given) = explicit_source(&matches, id.as_str()) {
                members.push(AnyValue::new(id.clone()));
                source = source.max(Some(given));
            }
        }
        if let Some(source) = source {
            matches.insert(
                group.id.clone(),
                MatchedArg {
                    source,
                    value_type: AnyValueId::of::<Id>(),
                    occurrences: vec![members],
                },
            );
        }
    }
    check_conflicts(level, &matches).map_err(with_usage)?;
    check_required(level, &matches, &typed, has_subcommand).map_err(with_usage)?;
    if cmd.subcommand_required && !has_subcommand {
        let shown = help::command_path_name(path);
        let mut message = format!("'{shown}' requires a subcommand but one was not provided");
        let mut listed = false;
        for sub in &cmd.subcommands {
            if sub.hide {
                continue;
            }
            message.push_str(if listed { ", " } else { "\n  [subcommands: " });
            message.push_str(sub.get_name());
            listed = true;
        }
        if listed {
            message.push(']');
        }
        return Err(with_usage(Error::raw(
            ErrorKind::MissingSubcommand,
            message,
        )));
    }
    Ok(matches)
}

/// The values an argument was given on the command line or by its
/// variable, as typed (split at its delimiter), for the conditions of
/// `required_if_eq`, `requires_if` and `default_value_if`.
struct Typed<'c> {
    arg: &'c Arg,
    values: Vec<OsString>,
}

/// A given flag's value as text: `true`, `false` or its count.
fn typed_values(arg: &Arg, occurrences: &[Vec<OsString>]) -> Vec<OsString> {
    match arg.get_action() {
        ArgAction::SetTrue => vec!["true".into()],
        ArgAction::SetFalse => vec!["false".into()],
        ArgAction::Count => vec![occurrences.len().min(255).to_string().into()],
        // Only the last occurrence of a `Set` argument stands.
        ArgAction::Set => {
            let mut values = Vec::new();
            if let Some(last) = occurrences.last() {
                split_values(arg, last, &mut values);
            }
            values
        }
        _ => {
            let mut values = Vec::new();
            for occurrence in occurrences {
                split_values(arg, occurrence, &mut values);
            }
            values
        }
    }
}

/// Whether `id` was given with the value `value`.
fn given_with(typed: &[Typed<'_>], id: &Id, value: &str) -> bool {
    for t in typed {
        if t.arg.id != *id {
            continue;
        }
        for v in &t.values {
            let equal = match v.to_str() {
                Some(v) if t.arg.ignore_case => v.eq_ignore_ascii_case(value),
                Some(v) => v == value,
                None => false,
            };
            if equal {
                return true;
            }
        }
    }
    false
}

/// The default of the first `default_value_if` whose condition holds:
/// `Some(None)` when that condition asks for no default.
fn conditional_default(arg: &Arg, typed: &[Typed<'_>]) -> Option<Option<OsString>> {
    for (id, predicate, default) in &arg.default_value_ifs {
        let holds = match predicate {
            ArgPredicate::IsPresent => {
                let mut present = false;
                for t in typed {
                    present |= t.arg.id == *id;
                }
                present
            }
            ArgPredicate::Equals(value) => given_with(typed, id, value),
        };
        if holds {
            return Some(default.as_ref().map(|d| OsString::from(&**d)));
        }
    }
    None
}

/// The source of `id` when it counts as given: on the command line or by its
/// environment variable.
fn explicit_source(matches: &ArgMatches, id: &str) -> Option<ValueSource> {
    matches
        .value_source(id)
        .filter(|s| *s >= ValueSource::EnvVariable)
}

fn on_command_line(matches: &ArgMatches, id: &str) -> bool {
    matches.value_source(id) == Some(ValueSource::CommandLine)
}

/// The argument `id`, or the members of the group `id`, given on the
/// command line.
fn given_on_command_line<'c>(cmd: &'c Command, matches: &ArgMatches, id: &'c Id) -> Vec<&'c Id> {
    match cmd.find_group(id) {
        Some(group) => {
            let mut given = Vec::new();
            for member in &group.args {
                if on_command_line(matches, member.as_str()) {
                    given.push(member);
                }
            }
            given
        }
        None if on_command_line(matches, id.as_str()) => vec![id],
        None => Vec::new(),
    }
}

fn check_conflicts<'c>(level: &Level<'c>, matches: &ArgMatches) -> Result<(), Error> {
    let cmd = level.cmd;
    let members_given = |id: &'c Id| given_on_command_line(cmd, matches, id);
    let conflict = |a: &Id, b: &Id| {
        Error::raw(
            ErrorKind::ArgumentConflict,
            format!(
                "the argument '{}' cannot be used with '{}'",
                display_of(level, a),
                display_of(level, b)
            ),
        )
    };
    for arg in &level.args {
        if !on_command_line(matches, arg.id.as_str()) {
            continue;
        }
        if arg.exclusive {
            for other in &level.args {
                if other.id == arg.id || !on_command_line(matches, other.id.as_str()) {
                    continue;
                }
                return Err(Error::raw(
                    ErrorKind::ArgumentConflict,
                    format!(
                        "the argument '{}' cannot be used with '{}'; it must be given alone",
                        display_of(level, &arg.id),
                        display_of(level, &other.id)
                    ),
                ));
            }
        }
        for other in &arg.conflicts_with {
            for &hit in &members_given(other) {
                if *hit != arg.id {
                    return Err(conflict(&arg.id, hit));
                }
            }
        }
    }
    for group in &cmd.groups {
        let given = members_given(&group.id);
        if !group.multiple && given.len() > 1 {
            return Err(conflict(given[0], given[1]));
        }
        let Some(first) = given.first() else { continue };
        for other in &group.conflicts_with {
            for &hit in &members_given(other) {
                if !given.contains(&hit) {
                    return Err(conflict(first, hit));
                }
            }
        }
    }
    Ok(())
}

fn check_required(
    level: &Level<'_>,
    matches: &ArgMatches,
    typed: &[Typed<'_>],
    has_subcommand: bool,
) -> Result<(), Error> {
    let cmd = level.cmd;
    let present = |id: &Id| {
        explicit_source(matches, id.as_str()).is_some()
            || (cmd.find_group(id).is_some() && matches.contains_id(id.as_str()))
    };
    // A subcommand stands in for this command's own requirements when the
    // command says so.
    let waived =
        has_subcommand && (cmd.subcommand_negates_reqs || cmd.args_conflicts_with_subcommands);
    let mut missing: Vec<String> = Vec::new();
    let mut note = |shown: String| {
        if !missing.contains(&shown) {
            missing.push(shown);
        }
    };
    for arg in &cmd.args {
        if waived || matches.contains_id(arg.id.as_str()) {
            continue;
        }
        let unless = !arg.required_unless_any.is_empty() || !arg.required_unless_all.is_empty();
        let excused = (!arg.required_unless_any.is_empty()
            && arg.required_unless_any.iter().any(&present))
            || (!arg.required_unless_all.is_empty()
                && arg.required_unless_all.iter().all(&present));
        let by_value = arg
            .required_if_eq
            .iter()
            .any(|(id, value)| given_with(typed, id, value));
        let needed = ((arg.required || unless) && !excused) || by_value;
        if needed && !conflicts_with_given(level, arg, matches) {
            note(help::required_display(arg));
        }
    }
    for arg in &level.args {
        if explicit_source(matches, arg.id.as_str()).is_none() {
            continue;
        }
        for needed in arg.requires.iter().filter(|id| !present(id)) {
            note(required_display_of(level, needed));
        }
        for (value, needed) in &arg.requires_if {
            if !present(needed) && given_with(typed, &arg.id, value) {
                note(required_display_of(level, needed));
            }
        }
    }
    for group in &cmd.groups {
        let given = group
            .args
            .iter()
            .any(|m| explicit_source(matches, m.as_str()).is_some());
        if group.required && !given && !waived {
            note(required_display_of(level, &group.id));
        }
        if given {
            for needed in group.requires.iter().filter(|id| !present(id)) {
                note(required_display_of(level, needed));
            }
        }
    }
    if missing.is_empty() {
        return Ok(());
    }
    let mut message = String::from("the following required arguments were not provided:");
    for shown in &missing {
        message.push_str("\n  ");
        message.push_str(shown);
    }
    Err(Error::raw(ErrorKind::MissingRequiredArgument, message))
}

/// Whether `arg` conflicts with an argument given on the command line, in
/// either direction: then it cannot be given, so it is not required.
fn conflicts_with_given(level: &Level<'_>, arg: &Arg, matches: &ArgMatches) -> bool {
    let cmd = level.cmd;
    for id in &arg.conflicts_with {
        if !given_on_command_line(cmd, matches, id).is_empty() {
            return true;
        }
    }
    for other in &level.args {
        if !on_command_line(matches, other.id.as_str()) {
            continue;
        }
        if other.exclusive || other.conflicts_with.contains(&arg.id) {
            return true;
        }
        for group in &arg.groups {
            if other.conflicts_with.contains(group) {
                return true;
            }
        }
    }
    false
}

/// The subcommand of `cmd` that `name` names: by its name or an alias, else,
/// with `infer_subcommands`, by a prefix that only one subcommand's names
/// start with.
fn subcommand_of<'c>(cmd: &'c Command, name: &str) -> Option<&'c Command> {
    if let Some(sub) = cmd.find_subcommand(name) {
        return Some(sub);
    }
    if !cmd.infer_subcommands || name.is_empty() {
        return None;
    }
    let mut found: Option<&'c Command> = None;
    for sub in &cmd.subcommands {
        let mut starts = false;
        for known in &sub.names() {
            starts |= known.starts_with(name);
        }
        if starts {
            if found.is_some() {
                return None;
            }
            found = Some(sub);
        }
    }
    found
}

/// How an argument or group id is shown in messages: as the usage line
/// shows it.
fn display_of(level: &Level<'_>, id: &Id) -> String {
    if let Some(arg) = find_arg(&level.args, id) {
        return help::arg_display(arg);
    }
    required_display_of(level, id)
}

/// How an argument or group id is shown in the list of missing arguments:
/// a positional as `<NAME>`, since it is required there.
fn required_display_of(level: &Level<'_>, id: &Id) -> String {
    if let Some(arg) = find_arg(&level.args, id) {
        return help::required_display(arg);
    }
    if let Some(group) = level.cmd.find_group(id) {
        let mut shown = String::from("<");
        let mut first = true;
        for member in &group.args {
            if let Some(arg) = find_arg(&level.args, member) {
                if !first {
                    shown.push('|');
                }
                first = false;
                shown.push_str(&help::required_display(arg));
            }
        }
        shown.push('>');
        return shown;
    }
    id.to_string()
}

/// The parser set, else the one of the type the action stores.
pub(crate) fn parser_of(arg: &Arg) -> ValueParser {
    match (&arg.value_parser, arg.get_action()) {
        (Some(parser), _) => parser.clone(),
        (None, ArgAction::SetTrue | ArgAction::SetFalse) => ValueParser::bool(),
        (None, ArgAction::Count) => ValueParser::new(IntValueParser::<u8>::new()),
        (None, _) => ValueParser::string(),
    }
}

fn flag_matched(arg: &Arg, times: usize, source: ValueSource) -> Option<MatchedArg> {
    let value = match arg.get_action() {
        ArgAction::SetTrue => AnyValue::new(times > 0),
        ArgAction::SetFalse => AnyValue::new(times == 0),
        ArgAction::Count => AnyValue::new(u8::try_from(times).unwrap_or(u8::MAX)),
        _ => return None,
    };
    Some(MatchedArg {
        source,
        value_type: value.id,
        occurrences: vec![vec![value]],
    })
}

fn matched_from_command_line(
    arg: &Arg,
    occurrences: &[Vec<OsString>],
) -> Result<MatchedArg, Error> {
    let action = arg.get_action();
    if action.is_flag() {
        return Ok(
            flag_matched(arg, occurrences.len(), ValueSource::CommandLine)
                .expect("help and version flags stop the scan"),
        );
    }
    let kept = match action {
        ArgAction::Set => &occurrences[occurrences.len().saturating_sub(1)..],
        _ => occurrences,
    };
    let parser = parser_of(arg);
    let range = arg.range();
    let shown = help::arg_display(arg);
    let mut parsed = Vec::with_capacity(kept.len());
    for raw in kept {
        let n = raw.len();
        let missing_filled = n == 0 && !arg.default_missing_values.is_empty();
        if n < range.min_values() && !missing_filled {
            let (kind, message) = if n == 0 {
                (
                    ErrorKind::InvalidValue,
                    format!("a value is required for '{shown}' but none was supplied"),
                )
            } else if range.is_exact() {
                (
                    ErrorKind::WrongNumberOfValues,
                    format!(
                        "{} values required for '{shown}' but {n} {} provided",
                        range.min_values(),
                        if n == 1 { "was" } else { "were" }
                    ),
                )
            } else {
                (
                    ErrorKind::TooFewValues,
                    format!(
                        "at least {} values required by '{shown}' but only {n} {} provided",
                        range.min_values(),
                        if n == 1 { "was" } else { "were" }
                    ),
                )
            };
            return Err(Error::raw(kind, message));
        }
        if n > range.max_values() {
            return Err(Error::raw(
                ErrorKind::TooManyValues,
                format!(
                    "unexpected value '{}' for '{shown}' found; no more were expected",
                    raw[range.max_values()].to_string_lossy()
                ),
            ));
        }
        let mut values = Vec::new();
        if missing_filled {
            for value in &arg.default_missing_values {
                values.push(value.to_os_string());
            }
        } else {
            split_values(arg, raw, &mut values);
        }
        parsed.push(parse_values(arg, &parser, &values, &shown)?);
    }
    Ok(MatchedArg {
        source: ValueSource::CommandLine,
        value_type: parser.value_type(),
        occurrences: parsed,
    })
}

/// The matched value from the argument's variable, with the variable's text.
fn matched_from_env(arg: &Arg) -> Result<Option<(MatchedArg, OsString)>, Error> {
    let Some(var) = arg.env else { return Ok(None) };
    let Some(raw) = std::env::var_os(var) else {
        return Ok(None);
    };
    let shown = help::arg_display(arg);
    if arg.get_action().is_flag() {
        return match parse_boolish(&raw) {
            Some(true) => Ok(flag_matched(arg, 1, ValueSource::EnvVariable).map(|m| (m, raw))),
            Some(false) => Ok(None),
            None => Err(Error::raw(
                ErrorKind::InvalidValue,
                format!(
                    "invalid value '{}' for '{shown}' from the environment variable {var}\n  \
                     [possible values: true, false, 1, 0, yes, no, on, off]",
                    raw.to_string_lossy()
                ),
            )),
        };
    }
    if raw.is_empty() {
        return Ok(None);
    }
    let parser = parser_of(arg);
    let mut values = Vec::new();
    split_value(arg.value_delimiter, &raw, &mut values);
    let parsed = parse_values(arg, &parser, &values, &shown)?;
    let matched = MatchedArg {
        source: ValueSource::EnvVariable,
        value_type: parser.value_type(),
        occurrences: vec![parsed],
    };
    Ok(Some((matched, raw)))
}

fn matched_from_default(arg: &Arg) -> Option<Result<MatchedArg, Error>> {
    if arg.default_values.is_empty() {
        return flag_matched(arg, 0, ValueSource::DefaultValue).map(Ok);
    }
    let mut defaults: Vec<&OsStr> = Vec::with_capacity(arg.default_values.len());
    for value in &arg.default_values {
        defaults.push(value);
    }
    Some(default_matched(arg, &defaults))
}

fn default_matched(arg: &Arg, defaults: &[&OsStr]) -> Result<MatchedArg, Error> {
    let parser = parser_of(arg);
    let mut values = Vec::new();
    for value in defaults {
        split_value(arg.value_delimiter, value, &mut values);
    }
    let shown = help::arg_display(arg);
    parse_values(arg, &parser, &values, &shown).map(|parsed| MatchedArg {
        source: ValueSource::DefaultValue,
        value_type: parser.value_type(),
        occurrences: vec![parsed],
    })
}

/// `raw` split at the argument's delimiter, onto `out`.
fn split_values(arg: &Arg, raw: &[OsString], out: &mut Vec<OsString>) {
    for value in raw {
        split_value(arg.value_delimiter, value, out);
    }
}

/// `value` split at `delimiter` onto `out`.
pub(crate) fn split_value(delimiter: Option<char>, value: &OsStr, out: &mut Vec<OsString>) {
    match delimiter {
        Some(delimiter) if delimiter.is_ascii() => {
            for piece in value.as_encoded_bytes().split(|b| *b == delimiter as u8) {
                out.push(os_from_bytes(piece));
            }
        }
        Some(delimiter) => match value.to_str() {
            Some(text) => {
                for piece in text.split(delimiter) {
                    out.push(OsString::from(piece));
                }
            }
            None => out.push(value.to_owned()),
        },
        None => out.push(value.to_owned()),
    }
}

fn parse_values(
    arg: &Arg,
    parser: &ValueParser,
    values: &[OsString],
    shown: &str,
) -> Result<Vec<AnyValue>, Error> {
    let mut parsed = Vec::with_capacity(values.len());
    for raw in values {
        match parser.parse(Some(arg), raw) {
            Ok(value) => parsed.push(value),
            Err(e) => return Err(parsed_value_error(e, raw, shown, Some(arg))),
        }
    }
    Ok(parsed)
}

const INVALID_UTF8: &str = "invalid UTF-8 was detected in one or more arguments";

/// Puts a value parser's reason into the message users see.
fn parsed_value_error(e: Error, raw: &OsStr, shown: &str, arg: Option<&Arg>) -> Error {
    if e.kind() == ErrorKind::InvalidUtf8 {
        return Error::raw(ErrorKind::InvalidUtf8, INVALID_UTF8);
    }
    let mut message = format!("invalid value '{}' for '{shown}'", raw.to_string_lossy());
    if !e.message().is_empty() {
        message.push_str(": ");
        message.push_str(e.message());
    }
    let possible = match arg {
        Some(arg) => arg.get_possible_values(),
        None => Vec::new(),
    };
    let mut names: Vec<&str> = Vec::new();
    for p in &possible {
        if !p.is_hide_set() {
            names.push(p.get_name());
        }
    }
    if !names.is_empty() {
        message.push_str("\n  [possible values: ");
        for (i, name) in names.iter().enumerate() {
            if i > 0 {
                message.push_str(", ");
            }
            message.push_str(&help::shown_value(name));
        }
        message.push(']');
    }
    let mut error = Error::raw(e.kind(), message);
    if e.kind() == ErrorKind::InvalidValue {
        if let Some(close) = raw.to_str().and_then(|typed| similar(typed, &names)) {
            error = error.with_tip(format!("a similar value exists: '{close}'"));
        }
    }
    error
}

/// "to pass '-x' as a value, use '-- -x'".
fn dash_dash_tip(token: &OsStr) -> String {
    let typed = token.to_string_lossy();
    format!("to pass '{typed}' as a value, use '-- {typed}'")
}

fn parse_boolish(raw: &OsStr) -> Option<bool> {
    let text = raw.to_str()?.trim();
    match text.to_ascii_lowercase().as_str() {
        "1" | "true" | "yes" | "on" | "y" => Some(true),
        "0" | "false" | "no" | "off" | "n" | "" => Some(false),
        _ => None,
    }
}

fn split_long(rest: &[u8]) -> (String, Option<OsString>) {
    match rest.iter().position(|b| *b == b'=') {
        Some(eq) => (
            String::from_utf8_lossy(&rest[..eq]).into_owned(),
            Some(os_from_bytes(&rest[eq + 1..])),
        ),
        None => (String::from_utf8_lossy(rest).into_owned(), None),
    }
}

fn is_number(bytes: &[u8]) -> bool {
    let Some((b'-', rest)) = bytes.split_first() else {
        return false;
    };
    matches!(rest.first(), Some(b'0'..=b'9' | b'.'))
        && std::str::from_utf8(rest).is_ok_and(|text| text.parse::<f64>().is_ok())
}

/// Bytes cut out of an `OsStr` at ASCII boundaries (after `-`, `=`, a short
/// name or a delimiter).
fn os_from_bytes(bytes: &[u8]) -> OsString {
    // SAFETY: every caller splits an OsStr's encoded bytes immediately before
    // or after an ASCII byte or a complete UTF-8 character, which keeps the
    // pieces valid encodings.
    unsafe { OsStr::from_encoded_bytes_unchecked(bytes) }.to_owned()
}

#[cfg(test)]
mod tests {
    use super::order_by;

    /// `order_by` against the standard library's stable sort, over lists
    /// long enough for several merge passes, with runs of equal keys, `None`
    /// among them and keys in every arrangement.
    #[test]
    fn order_by_is_a_stable_sort_with_none_last() {
        let patterns: [fn(usize) -> Option<usize>; 5] = [
            |i| Some(i),
            |i| Some(100 - i),
            |i| Some(i % 3),
            |i| (i % 4 != 1).then_some((i * 7) % 5),
            |_| None,
        ];
        for (p, key_of) in patterns.iter().enumerate() {
            for len in 0..=37 {
                let items: Vec<(Option<usize>, usize)> = (0..len).map(|i| (key_of(i), i)).collect();
                let mut expected = items.clone();
                expected.sort_by_key(|(key, _)| key.unwrap_or(usize::MAX));
                let mut got = items;
                order_by(&mut got, |(key, _)| key);
                assert_eq!(got, expected, "pattern {p}, {len} items");
            }
        }
    }
}
