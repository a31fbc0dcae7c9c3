//! `Command`: a program or subcommand with its arguments, groups and
//! subcommands, and the entry points that parse a command line against it.

use std::ffi::OsString;
use std::io::Write;

use super::arg::Arg;
use super::arg_group::ArgGroup;
use super::debug_check;
use super::text::{IntoOptionalStr, IntoStr, Str};
use super::value_parser::{IntoValueParser, StringValueParser, ValueParser};
use crate::error::{Error, ErrorKind};
use crate::id::Id;
use crate::matches::ArgMatches;
use crate::{help, parse};

/// A command line: a program, or one of its subcommands.
///
/// Generated `CommandFactory::command` starts from `fenk::Command::new(name)`
/// and hands it to `augment_args` or `augment_subcommands`, which add
/// `.arg(..)`, `.group(..)`, `.subcommand(..)` and the container's calls.
#[derive(Clone, Debug)]
pub struct Command {
    pub(crate) name: Str,
    pub(crate) bin_name: Option<Str>,
    pub(crate) display_name: Option<Str>,
    pub(crate) about: Option<Str>,
    pub(crate) long_about: Option<Str>,
    pub(crate) author: Option<Str>,
    pub(crate) version: Option<Str>,
    pub(crate) long_version: Option<Str>,
    pub(crate) before_help: Option<Str>,
    pub(crate) after_help: Option<Str>,
    pub(crate) args: Vec<Arg>,
    pub(crate) groups: Vec<ArgGroup>,
    pub(crate) subcommands: Vec<Command>,
    pub(crate) aliases: Vec<(Str, bool)>,
    pub(crate) hide: bool,
    pub(crate) subcommand_required: bool,
    pub(crate) arg_required_else_help: bool,
    pub(crate) external_value_parser: Option<ValueParser>,
    pub(crate) propagate_version: bool,
    pub(crate) disable_help_flag: bool,
    pub(crate) disable_version_flag: bool,
    pub(crate) disable_help_subcommand: bool,
    pub(crate) display_order: Option<usize>,
    current_heading: Option<Str>,
    current_order: Option<usize>,
    // parse and validation settings
    pub(crate) infer_subcommands: bool,
    pub(crate) args_conflicts_with_subcommands: bool,
    pub(crate) subcommand_negates_reqs: bool,
    pub(crate) allow_missing_positional: bool,
    /// Set once the definition check has passed, so that it runs once per
    /// command value.
    checked: bool,
    // help-only settings
    pub(crate) next_line_help: bool,
    pub(crate) term_width: Option<usize>,
    pub(crate) max_term_width: Option<usize>,
    pub(crate) override_usage: Option<Str>,
    pub(crate) before_long_help: Option<Str>,
    pub(crate) after_long_help: Option<Str>,
    pub(crate) subcommand_value_name: Option<Str>,
    pub(crate) subcommand_help_heading: Option<Str>,
    /// The file name of the program path the last parse was given.
    pub(crate) invoked_name: Option<Str>,
}

impl Command {
    /// A command named `name`; generated code passes the package name or the
    /// container's `name` attribute.
    pub fn new(name: impl IntoStr) -> Self {
        Command {
            name: name.into_str(),
            bin_name: None,
            display_name: None,
            about: None,
            long_about: None,
            author: None,
            version: None,
            long_version: None,
            before_help: None,
            after_help: None,
            args: Vec::new(),
            groups: Vec::new(),
            subcommands: Vec::new(),
            aliases: Vec::new(),
            hide: false,
            subcommand_required: false,
            arg_required_else_help: false,
            external_value_parser: None,
            propagate_version: false,
            disable_help_flag: false,
            disable_version_flag: false,
            disable_help_subcommand: false,
            display_order: None,
            current_heading: None,
            current_order: Some(0),
            infer_subcommands: false,
            args_conflicts_with_subcommands: false,
            subcommand_negates_reqs: false,
            allow_missing_positional: false,
            checked: false,
            next_line_help: false,
            term_width: None,
            max_term_width: None,
            override_usage: None,
            before_long_help: None,
            after_long_help: None,
            subcommand_value_name: None,
            subcommand_help_heading: None,
            invoked_name: None,
        }
    }

    /// Adds an argument; it takes the current help heading and display order
    /// unless it has its own.
    pub fn arg(mut self, mut arg: Arg) -> Self {
        if arg.help_heading.is_none() {
            arg.help_heading = Some(self.current_heading.clone());
        }
        if arg.display_order.is_none() {
            arg.display_order = self.take_order();
        }
        self.join_groups(&arg);
        self.args.push(arg);
        self.checked = false;
        self
    }

    /// Adds several arguments.
    pub fn args(self, args: impl IntoIterator<Item = Arg>) -> Self {
        args.into_iter().fold(self, Command::arg)
    }

    /// Adds a group; a group with an id already present replaces it, keeping
    /// the arguments that joined it with `Arg::group`.
    pub fn group(mut self, mut group: ArgGroup) -> Self {
        self.groups.retain(|g| g.id != group.id);
        for arg in &self.args {
            if arg.groups.contains(&group.id) && !group.args.contains(&arg.id) {
                group.args.push(arg.id.clone());
            }
        }
        self.groups.push(group);
        self.checked = false;
        self
    }

    /// Adds several groups.
    pub fn groups(self, groups: impl IntoIterator<Item = ArgGroup>) -> Self {
        groups.into_iter().fold(self, Command::group)
    }

    /// Adds a subcommand.
    pub fn subcommand(mut self, mut sub: Command) -> Self {
        if sub.display_order.is_none() {
            sub.display_order = self.take_order();
        }
        self.subcommands.push(sub);
        self.checked = false;
        self
    }

    /// Adds several subcommands.
    pub fn subcommands(self, subs: impl IntoIterator<Item = Command>) -> Self {
        subs.into_iter().fold(self, Command::subcommand)
    }

    /// Replaces the name.
    pub fn name(mut self, name: impl IntoStr) -> Self {
        self.name = name.into_str();
        self
    }

    /// The name shown in usage lines in place of the command's name.
    pub fn bin_name(mut self, name: impl IntoStr) -> Self {
        self.bin_name = Some(name.into_str());
        self
    }

    /// The name shown in the version line in place of the command's name.
    pub fn display_name(mut self, name: impl IntoStr) -> Self {
        self.display_name = Some(name.into_str());
        self
    }

    /// The description shown at the top of help.
    pub fn about(mut self, about: impl IntoOptionalStr) -> Self {
        self.about = about.into_optional_str();
        self
    }

    /// The description of `--help`; generated code writes `.long_about(None)`
    /// when the doc comment has one paragraph.
    pub fn long_about(mut self, about: impl IntoOptionalStr) -> Self {
        self.long_about = about.into_optional_str();
        self
    }

    /// The author text.
    pub fn author(mut self, author: impl IntoStr) -> Self {
        self.author = Some(author.into_str());
        self
    }

    /// The version; enables `-V/--version`.
    pub fn version(mut self, version: impl IntoStr) -> Self {
        self.version = Some(version.into_str());
        self
    }

    /// The version shown by `--version` (`-V` shows `version`).
    pub fn long_version(mut self, version: impl IntoStr) -> Self {
        self.long_version = Some(version.into_str());
        self
    }

    /// Text shown before the help.
    pub fn before_help(mut self, text: impl IntoOptionalStr) -> Self {
        self.before_help = text.into_optional_str();
        self
    }

    /// Text shown after the help.
    pub fn after_help(mut self, text: impl IntoOptionalStr) -> Self {
        self.after_help = text.into_optional_str();
        self
    }

    /// A hidden alternative name of a subcommand.
    pub fn alias(mut self, name: impl IntoStr) -> Self {
        self.aliases.push((name.into_str(), false));
        self
    }

    /// Several hidden aliases.
    pub fn aliases(mut self, names: impl IntoIterator<Item = impl IntoStr>) -> Self {
        self.aliases
            .extend(names.into_iter().map(|n| (n.into_str(), false)));
        self
    }

    /// An alias listed in help.
    pub fn visible_alias(mut self, name: impl IntoStr) -> Self {
        self.aliases.push((name.into_str(), true));
        self
    }

    /// Several aliases listed in help.
    pub fn visible_aliases(mut self, names: impl IntoIterator<Item = impl IntoStr>) -> Self {
        self.aliases
            .extend(names.into_iter().map(|n| (n.into_str(), true)));
        self
    }

    /// Leaves a subcommand out of its parent's help.
    pub fn hide(mut self, yes: bool) -> Self {
        self.hide = yes;
        self
    }

    /// A subcommand must be given.
    pub fn subcommand_required(mut self, yes: bool) -> Self {
        self.subcommand_required = yes;
        self
    }

    /// With nothing at all on the command line, show help (as an error of kind
    /// `DisplayHelpOnMissingArgumentOrSubcommand`).
    pub fn arg_required_else_help(mut self, yes: bool) -> Self {
        self.arg_required_else_help = yes;
        self
    }

    /// Accepts unknown subcommands: the name becomes the subcommand's name and
    /// every following argument a value under the empty id `""`, parsed by
    /// `parser`. Generated code passes `fenk::value_parser!(String)` or
    /// `fenk::value_parser!(OsString)`.
    pub fn external_subcommand_value_parser(mut self, parser: impl IntoValueParser) -> Self {
        self.external_value_parser = Some(parser.into_value_parser());
        self
    }

    /// Accepts unknown subcommands with `String` values, unless a value parser
    /// was set; `false` turns them off.
    pub fn allow_external_subcommands(mut self, yes: bool) -> Self {
        self.external_value_parser = match (yes, self.external_value_parser.take()) {
            (false, _) => None,
            (true, Some(parser)) => Some(parser),
            (true, None) => Some(ValueParser::new(StringValueParser)),
        };
        self
    }

    /// Subcommands without a version of their own show this command's.
    pub fn propagate_version(mut self, yes: bool) -> Self {
        self.propagate_version = yes;
        self
    }

    /// No automatic `-h/--help`.
    pub fn disable_help_flag(mut self, yes: bool) -> Self {
        self.disable_help_flag = yes;
        self
    }

    /// No automatic `-V/--version`.
    pub fn disable_version_flag(mut self, yes: bool) -> Self {
        self.disable_version_flag = yes;
        self
    }

    /// No automatic `help` subcommand.
    pub fn disable_help_subcommand(mut self, yes: bool) -> Self {
        self.disable_help_subcommand = yes;
        self
    }

    /// The display order of the arguments and subcommands added next, counting
    /// up from `order`; `None` lists them after the ordered ones.
    pub fn next_display_order(mut self, order: impl Into<Option<usize>>) -> Self {
        self.current_order = order.into();
        self
    }

    /// The help heading of the arguments added next; `None` returns to the
    /// default headings.
    pub fn next_help_heading(mut self, heading: impl IntoOptionalStr) -> Self {
        self.current_heading = heading.into_optional_str();
        self
    }

    /// The position of a subcommand in its parent's help.
    pub fn display_order(mut self, order: impl Into<Option<usize>>) -> Self {
        self.display_order = order.into();
        self
    }

    /// Changes the argument `id` in place; panics when there is none.
    pub fn mut_arg(mut self, id: &str, change: impl FnOnce(Arg) -> Arg) -> Self {
        let pos = self
            .args
            .iter()
            .position(|a| a.id == id)
            .unwrap_or_else(|| panic!("command `{}` has no argument `{id}`", self.name));
        let arg = change(self.args.remove(pos));
        self.join_groups(&arg);
        self.args.insert(pos, arg);
        self.checked = false;
        self
    }

    /// Adds `arg` to the groups it names, creating those that do not exist.
    fn join_groups(&mut self, arg: &Arg) {
        for id in &arg.groups {
            let mut joined = false;
            for group in &mut self.groups {
                if group.id == *id {
                    if !group.args.contains(&arg.id) {
                        group.args.push(arg.id.clone());
                    }
                    joined = true;
                    break;
                }
            }
            if !joined {
                self.groups.push(ArgGroup::new(id).arg(arg.id.clone()));
            }
        }
    }

    /// A unique prefix of a subcommand's name or alias starts that
    /// subcommand (`prog comm` for `commit`); an exact name always wins.
    pub fn infer_subcommands(mut self, yes: bool) -> Self {
        self.infer_subcommands = yes;
        self
    }

    /// Arguments of this command and its subcommands exclude each other:
    /// once one of this command's own arguments is given, a subcommand name
    /// is a value for a positional that can still take one, else an error of
    /// kind `ArgumentConflict`; when a subcommand is given, this command's
    /// required arguments and groups are not required.
    pub fn args_conflicts_with_subcommands(mut self, yes: bool) -> Self {
        self.args_conflicts_with_subcommands = yes;
        self
    }

    /// When a subcommand is given, this command's required arguments and
    /// required groups are not required.
    pub fn subcommand_negates_reqs(mut self, yes: bool) -> Self {
        self.subcommand_negates_reqs = yes;
        self
    }

    /// An optional positional may come before a required one: when the
    /// values left are only enough for the required positionals after it,
    /// the optional one is skipped (`prog [FIRST] <SECOND>` with one value
    /// fills `SECOND`).
    pub fn allow_missing_positional(mut self, yes: bool) -> Self {
        self.allow_missing_positional = yes;
        self
    }

    /// The visible aliases of a subcommand.
    pub fn get_visible_aliases(&self) -> impl Iterator<Item = &str> {
        self.aliases.iter().filter(|a| a.1).map(|a| &*a.0)
    }

    /// The text shown before the help, if set.
    pub fn get_before_help(&self) -> Option<&str> {
        self.before_help.as_deref()
    }

    /// The text shown after the help, if set.
    pub fn get_after_help(&self) -> Option<&str> {
        self.after_help.as_deref()
    }

    /// Whether `disable_help_flag(true)` was set.
    pub fn is_disable_help_flag_set(&self) -> bool {
        self.disable_help_flag
    }

    /// Whether `disable_version_flag(true)` was set.
    pub fn is_disable_version_flag_set(&self) -> bool {
        self.disable_version_flag
    }

    /// Whether `disable_help_subcommand(true)` was set.
    pub fn is_disable_help_subcommand_set(&self) -> bool {
        self.disable_help_subcommand
    }

    /// Whether `infer_subcommands(true)` was set.
    pub fn is_infer_subcommands_set(&self) -> bool {
        self.infer_subcommands
    }

    /// Whether `args_conflicts_with_subcommands(true)` was set.
    pub fn is_args_conflicts_with_subcommands_set(&self) -> bool {
        self.args_conflicts_with_subcommands
    }

    /// Whether `subcommand_negates_reqs(true)` was set.
    pub fn is_subcommand_negates_reqs_set(&self) -> bool {
        self.subcommand_negates_reqs
    }

    /// Whether `allow_missing_positional(true)` was set.
    pub fn is_allow_missing_positional_set(&self) -> bool {
        self.allow_missing_positional
    }

    /// Whether unknown subcommands are accepted.
    pub fn is_allow_external_subcommands_set(&self) -> bool {
        self.external_value_parser.is_some()
    }

    fn take_order(&mut self) -> Option<usize> {
        let order = self.current_order;
        self.current_order = order.map(|n| n.saturating_add(1));
        order
    }

    /// The name.
    pub fn get_name(&self) -> &str {
        &self.name
    }

    /// The bin name, if set.
    pub fn get_bin_name(&self) -> Option<&str> {
        self.bin_name.as_deref()
    }

    /// The display name, if set.
    pub fn get_display_name(&self) -> Option<&str> {
        self.display_name.as_deref()
    }

    /// The about text.
    pub fn get_about(&self) -> Option<&str> {
        self.about.as_deref()
    }

    /// The long about text.
    pub fn get_long_about(&self) -> Option<&str> {
        self.long_about.as_deref()
    }

    /// The author text.
    pub fn get_author(&self) -> Option<&str> {
        self.author.as_deref()
    }

    /// The version.
    pub fn get_version(&self) -> Option<&str> {
        self.version.as_deref()
    }

    /// The arguments, in the order they were added.
    pub fn get_arguments(&self) -> impl Iterator<Item = &Arg> {
        self.args.iter()
    }

    /// The positional arguments, in the order they take values.
    pub fn get_positionals(&self) -> impl Iterator<Item = &Arg> {
        parse::positionals(self).into_iter()
    }

    /// The groups.
    pub fn get_groups(&self) -> impl Iterator<Item = &ArgGroup> {
        self.groups.iter()
    }

    /// The subcommands.
    pub fn get_subcommands(&self) -> impl Iterator<Item = &Command> {
        self.subcommands.iter()
    }

    /// Whether the command has subcommands.
    pub fn has_subcommands(&self) -> bool {
        !self.subcommands.is_empty()
    }

    /// The subcommand named `name` or aliased so.
    pub fn find_subcommand(&self, name: &str) -> Option<&Command> {
        for sub in &self.subcommands {
            if sub.is_named(name) {
                return Some(sub);
            }
        }
        None
    }

    /// The argument of the command itself with id `id`.
    pub(crate) fn find_arg(&self, id: &Id) -> Option<&Arg> {
        for arg in &self.args {
            if arg.id == *id {
                return Some(arg);
            }
        }
        None
    }

    /// The group with id `id`.
    pub(crate) fn find_group(&self, id: &Id) -> Option<&ArgGroup> {
        for group in &self.groups {
            if group.id == *id {
                return Some(group);
            }
        }
        None
    }

    /// All aliases.
    pub fn get_all_aliases(&self) -> impl Iterator<Item = &str> {
        self.aliases.iter().map(|a| &*a.0)
    }

    /// The external-subcommand value parser, if unknown subcommands are accepted.
    pub fn get_external_subcommand_value_parser(&self) -> Option<&ValueParser> {
        self.external_value_parser.as_ref()
    }

    /// Whether `hide(true)` was set.
    pub fn is_hide_set(&self) -> bool {
        self.hide
    }

    /// Whether `subcommand_required(true)` was set.
    pub fn is_subcommand_required_set(&self) -> bool {
        self.subcommand_required
    }

    /// Whether `arg_required_else_help(true)` was set.
    pub fn is_arg_required_else_help_set(&self) -> bool {
        self.arg_required_else_help
    }

    /// Whether `propagate_version(true)` was set.
    pub fn is_propagate_version_set(&self) -> bool {
        self.propagate_version
    }

    /// The name, then every alias: the words that select this subcommand.
    pub(crate) fn names(&self) -> Vec<&str> {
        let mut names = Vec::with_capacity(1 + self.aliases.len());
        names.push(&*self.name);
        for (alias, _) in &self.aliases {
            names.push(&**alias);
        }
        names
    }

    pub(crate) fn is_named(&self, name: &str) -> bool {
        if self.name == name {
            return true;
        }
        for (alias, _) in &self.aliases {
            if *alias == name {
                return true;
            }
        }
        false
    }

    /// Parses the process's command line; on an error prints it and exits.
    pub fn get_matches(self) -> ArgMatches {
        self.get_matches_from(std::env::args_os())
    }

    /// Parses `args` (the first item is the program name); on an error, or
    /// for help and version, prints and exits.
    pub fn get_matches_from<I, T>(self, args: I) -> ArgMatches
    where
        I: IntoIterator<Item = T>,
        T: Into<OsString> + Clone,
    {
        self.try_get_matches_from(args).unwrap_or_else(|e| e.exit())
    }

    /// Parses the process's command line.
    pub fn try_get_matches(self) -> Result<ArgMatches, Error> {
        self.try_get_matches_from(std::env::args_os())
    }

    /// Parses `args` (the first item is the program name). Help and version
    /// requests come back as errors of kind `DisplayHelp` and
    /// `DisplayVersion`.
    pub fn try_get_matches_from<I, T>(mut self, args: I) -> Result<ArgMatches, Error>
    where
        I: IntoIterator<Item = T>,
        T: Into<OsString> + Clone,
    {
        self.try_get_matches_from_mut(args)
    }

    /// As `try_get_matches_from`, keeping the command.
    pub fn try_get_matches_from_mut<I, T>(&mut self, args: I) -> Result<ArgMatches, Error>
    where
        I: IntoIterator<Item = T>,
        T: Into<OsString> + Clone,
    {
        let mut argv: Vec<OsString> = Vec::new();
        for arg in args {
            argv.push(arg.into());
        }
        self.parse_argv(argv)
    }

    /// `try_get_matches_from_mut` past the conversion of its items, one copy
    /// for every argument type.
    fn parse_argv(&mut self, args: Vec<OsString>) -> Result<ArgMatches, Error> {
        if cfg!(debug_assertions) && !self.checked {
            self.debug_assert();
            self.checked = true;
        }
        self.invoked_name = args
            .first()
            .and_then(|program| std::path::Path::new(program).file_name())
            .map(|name| Str::Owned(name.to_string_lossy().into_owned()));
        parse::parse(self, &args)
    }

    /// The help of `-h`.
    pub fn render_help(&self) -> String {
        help::render_help(&[self], false)
    }

    /// The help of `--help`, with long texts where given.
    pub fn render_long_help(&self) -> String {
        help::render_help(&[self], true)
    }

    /// The version line of `-V`, ending in a line feed.
    pub fn render_version(&self) -> String {
        help::render_version(self, self.version.as_deref().unwrap_or(""), false)
    }

    /// The version line of `--version`, ending in a line feed.
    pub fn render_long_version(&self) -> String {
        help::render_version(self, self.version.as_deref().unwrap_or(""), true)
    }

    /// The usage line, starting with "Usage: ".
    pub fn render_usage(&self) -> String {
        help::render_usage(&[self])
    }

    /// Writes the help of `-h` to standard output and flushes it; a closed
    /// or full stream is an error.
    pub fn print_help(&self) -> std::io::Result<()> {
        write_out(&self.render_help())
    }

    /// Writes the help of `--help` to standard output and flushes it.
    pub fn print_long_help(&self) -> std::io::Result<()> {
        write_out(&self.render_long_help())
    }

    /// An error of this command, shown with its usage line.
    pub fn error(&self, kind: ErrorKind, message: impl std::fmt::Display) -> Error {
        Error::raw(kind, message).with_usage(self.render_usage())
    }

    /// Panics with a description of the first mistake in the definition,
    /// naming both parties of a clash; checks the subcommands too. Parsing
    /// runs this once per command in debug builds. What it finds is listed
    /// in the crate docs under "Definition checks".
    pub fn debug_assert(&self) {
        if let Err(problem) = debug_check::check_definition(self) {
            panic!("command `{}`: {problem}", self.name);
        }
    }

    /// Puts every help text below its argument or subcommand, indented, in
    /// the help of this command and of its subcommands.
    pub fn next_line_help(mut self, yes: bool) -> Self {
        self.next_line_help = yes;
        self
    }

    /// Wraps help at `width` columns, whatever the terminal; `0` turns
    /// wrapping off. Subcommands without a width of their own take it.
    pub fn term_width(mut self, width: usize) -> Self {
        self.term_width = Some(width);
        self
    }

    /// Wraps help at most at `width` columns when the width comes from
    /// `COLUMNS` or the terminal; `0` sets no limit. Subcommands without a
    /// limit of their own take it.
    pub fn max_term_width(mut self, width: usize) -> Self {
        self.max_term_width = Some(width);
        self
    }

    /// The usage line shown after "Usage: " in help and errors, in place of
    /// the one made from the arguments; `None` returns to that one.
    pub fn override_usage(mut self, usage: impl IntoOptionalStr) -> Self {
        self.override_usage = usage.into_optional_str();
        self
    }

    /// Text shown before the help of `--help`, in place of `before_help`.
    pub fn before_long_help(mut self, text: impl IntoOptionalStr) -> Self {
        self.before_long_help = text.into_optional_str();
        self
    }

    /// Text shown after the help of `--help`, in place of `after_help`.
    pub fn after_long_help(mut self, text: impl IntoOptionalStr) -> Self {
        self.after_long_help = text.into_optional_str();
        self
    }

    /// The placeholder of the subcommand in the usage line (`<COMMAND>` by
    /// default).
    pub fn subcommand_value_name(mut self, name: impl IntoOptionalStr) -> Self {
        self.subcommand_value_name = name.into_optional_str();
        self
    }

    /// The heading of the list of subcommands in help ("Commands" by
    /// default).
    pub fn subcommand_help_heading(mut self, heading: impl IntoOptionalStr) -> Self {
        self.subcommand_help_heading = heading.into_optional_str();
        self
    }

    /// Whether `next_line_help(true)` was set.
    pub fn is_next_line_help_set(&self) -> bool {
        self.next_line_help
    }

    /// The width set by `term_width`.
    pub fn get_term_width(&self) -> Option<usize> {
        self.term_width
    }

    /// The limit set by `max_term_width`.
    pub fn get_max_term_width(&self) -> Option<usize> {
        self.max_term_width
    }

    /// The placeholder set by `subcommand_value_name`.
    pub fn get_subcommand_value_name(&self) -> Option<&str> {
        self.subcommand_value_name.as_deref()
    }

    /// The heading set by `subcommand_help_heading`.
    pub fn get_subcommand_help_heading(&self) -> Option<&str> {
        self.subcommand_help_heading.as_deref()
    }
}

fn write_out(text: &str) -> std::io::Result<()> {
    let mut out = std::io::stdout().lock();
    out.write_all(text.as_bytes())?;
    out.flush()
}
