//! `Arg`: one argument of a command.

use std::borrow::Cow;
use std::ffi::OsStr;

use super::action::ArgAction;
use super::possible_value::PossibleValue;
use super::range::ValueRange;
use super::text::{IntoOptionalStr, IntoOsStr, Str};
use super::value_parser::{IntoValueParser, ValueParser};
use crate::id::Id;

/// One argument: an option (with `short` or `long`), a flag, or a positional
/// (neither `short` nor `long`, taking values).
///
/// Generated `augment_args` registers each field with
/// `fenk::Arg::new("id").value_name(..).value_parser(..).action(..)` followed
/// by the calls of the field's attributes.
#[derive(Clone, Debug)]
pub struct Arg {
    pub(crate) id: Id,
    pub(crate) short: Option<char>,
    pub(crate) long: Option<&'static str>,
    pub(crate) aliases: Vec<(&'static str, bool)>,
    pub(crate) short_aliases: Vec<(char, bool)>,
    pub(crate) value_name: Option<&'static str>,
    pub(crate) num_args: Option<ValueRange>,
    pub(crate) value_parser: Option<ValueParser>,
    pub(crate) action: Option<ArgAction>,
    pub(crate) required: bool,
    pub(crate) help: Option<Str>,
    pub(crate) long_help: Option<Str>,
    pub(crate) env: Option<&'static str>,
    pub(crate) default_values: Vec<Cow<'static, OsStr>>,
    pub(crate) default_missing_values: Vec<Cow<'static, OsStr>>,
    pub(crate) global: bool,
    pub(crate) hide: bool,
    pub(crate) hide_default_value: bool,
    pub(crate) hide_possible_values: bool,
    pub(crate) conflicts_with: Vec<Id>,
    pub(crate) requires: Vec<Id>,
    pub(crate) value_delimiter: Option<char>,
    pub(crate) index: Option<usize>,
    pub(crate) last: bool,
    pub(crate) allow_hyphen_values: bool,
    pub(crate) require_equals: bool,
    pub(crate) ignore_case: bool,
    pub(crate) display_order: Option<usize>,
    /// `None`: take the command's current heading when added.
    pub(crate) help_heading: Option<Option<Str>>,
    // parse and validation settings
    pub(crate) groups: Vec<Id>,
    pub(crate) required_unless_any: Vec<Id>,
    pub(crate) required_unless_all: Vec<Id>,
    pub(crate) required_if_eq: Vec<(Id, &'static str)>,
    pub(crate) requires_if: Vec<(&'static str, Id)>,
    pub(crate) default_value_ifs: Vec<(Id, ArgPredicate, Option<Str>)>,
    pub(crate) overrides_with: Vec<Id>,
    pub(crate) exclusive: bool,
    pub(crate) value_names: Vec<&'static str>,
    pub(crate) allow_negative_numbers: bool,
    pub(crate) trailing_var_arg: bool,
    // help-only settings
    pub(crate) hide_short_help: bool,
    pub(crate) hide_long_help: bool,
    pub(crate) hide_env_values: bool,
    pub(crate) next_line_help: bool,
}

/// The condition of `Arg::default_value_if`: the other argument is present,
/// or one of its values equals a text.
#[derive(Clone, Debug, PartialEq, Eq)]
pub enum ArgPredicate {
    /// The argument was given (on the command line or by its variable).
    IsPresent,
    /// One of the argument's values, as typed, equals the text (without
    /// regard to ASCII case when that argument has `ignore_case(true)`); a
    /// given flag's value is `true` (`SetTrue`), `false` (`SetFalse`) or its
    /// count.
    Equals(&'static str),
}

impl From<&'static str> for ArgPredicate {
    fn from(text: &'static str) -> Self {
        ArgPredicate::Equals(text)
    }
}

impl Arg {
    /// An argument with the id its values are stored under.
    pub fn new(id: impl Into<Id>) -> Self {
        Arg {
            id: id.into(),
            short: None,
            long: None,
            aliases: Vec::new(),
            short_aliases: Vec::new(),
            value_name: None,
            num_args: None,
            value_parser: None,
            action: None,
            required: false,
            help: None,
            long_help: None,
            env: None,
            default_values: Vec::new(),
            default_missing_values: Vec::new(),
            global: false,
            hide: false,
            hide_default_value: false,
            hide_possible_values: false,
            conflicts_with: Vec::new(),
            requires: Vec::new(),
            value_delimiter: None,
            index: None,
            last: false,
            allow_hyphen_values: false,
            require_equals: false,
            ignore_case: false,
            display_order: None,
            help_heading: None,
            groups: Vec::new(),
            required_unless_any: Vec::new(),
            required_unless_all: Vec::new(),
            required_if_eq: Vec::new(),
            requires_if: Vec::new(),
            default_value_ifs: Vec::new(),
            overrides_with: Vec::new(),
            exclusive: false,
            value_names: Vec::new(),
            allow_negative_numbers: false,
            trailing_var_arg: false,
            hide_short_help: false,
            hide_long_help: false,
            hide_env_values: false,
            next_line_help: false,
        }
    }

    /// Replaces the id.
    pub fn id(mut self, id: impl Into<Id>) -> Self {
        self.id = id.into();
        self
    }

    /// `-c`: `#[arg(short)]` gives the first letter of the field's name.
    pub fn short(mut self, short: char) -> Self {
        self.short = Some(short);
        self
    }

    /// `--name`: `#[arg(long)]` gives the field's name in its case style.
    pub fn long(mut self, long: &'static str) -> Self {
        self.long = Some(long);
        self
    }

    /// A hidden alternative long name.
    pub fn alias(mut self, name: &'static str) -> Self {
        self.aliases.push((name, false));
        self
    }

    /// Several hidden long aliases.
    pub fn aliases(mut self, names: impl IntoIterator<Item = &'static str>) -> Self {
        self.aliases.extend(names.into_iter().map(|n| (n, false)));
        self
    }

    /// A long alias listed in help.
    pub fn visible_alias(mut self, name: &'static str) -> Self {
        self.aliases.push((name, true));
        self
    }

    /// Several long aliases listed in help.
    pub fn visible_aliases(mut self, names: impl IntoIterator<Item = &'static str>) -> Self {
        self.aliases.extend(names.into_iter().map(|n| (n, true)));
        self
    }

    /// A hidden alternative short name.
    pub fn short_alias(mut self, name: char) -> Self {
        self.short_aliases.push((name, false));
        self
    }

    /// Several hidden short aliases.
    pub fn short_aliases(mut self, names: impl IntoIterator<Item = char>) -> Self {
        self.short_aliases
            .extend(names.into_iter().map(|n| (n, false)));
        self
    }

    /// A short alias listed in help.
    pub fn visible_short_alias(mut self, name: char) -> Self {
        self.short_aliases.push((name, true));
        self
    }

    /// The placeholder shown in help and messages (`--name <NAME>`); generated
    /// code passes the field's name in screaming snake case.
    pub fn value_name(mut self, name: &'static str) -> Self {
        self.value_name = Some(name);
        self.value_names.clear();
        self
    }

    /// Values per occurrence: `1`, `1..`, `0..=1`, `2..=3`, `..=2`.
    pub fn num_args(mut self, range: impl Into<ValueRange>) -> Self {
        self.num_args = Some(range.into());
        self
    }

    /// The parser of the values; decides the type they are read back as.
    pub fn value_parser(mut self, parser: impl IntoValueParser) -> Self {
        self.value_parser = Some(parser.into_value_parser());
        self
    }

    /// What the argument does when given.
    pub fn action(mut self, action: ArgAction) -> Self {
        self.action = Some(action);
        self
    }

    /// Must be given (on the command line, by its environment variable or by
    /// a default). `required(false)` makes the argument not required in any
    /// way: it also drops the `required_unless_present*` and
    /// `required_if_eq*` conditions set before it, which is how
    /// `command_for_update` requires nothing.
    pub fn required(mut self, yes: bool) -> Self {
        self.required = yes;
        if !yes {
            self.required_unless_any.clear();
            self.required_unless_all.clear();
            self.required_if_eq.clear();
        }
        self
    }

    /// The help text.
    pub fn help(mut self, help: impl IntoOptionalStr) -> Self {
        self.help = help.into_optional_str();
        self
    }

    /// The help text of `--help`; generated code writes `.long_help(None)` when
    /// the doc comment has one paragraph.
    pub fn long_help(mut self, help: impl IntoOptionalStr) -> Self {
        self.long_help = help.into_optional_str();
        self
    }

    /// The environment variable read when the argument is not given.
    pub fn env(mut self, name: &'static str) -> Self {
        self.env = Some(name);
        self
    }

    /// The value used when the argument is given neither on the command line
    /// nor by its environment variable.
    pub fn default_value(mut self, value: impl IntoOsStr) -> Self {
        self.default_values = vec![value.into_os_str()];
        self
    }

    /// Several default values.
    pub fn default_values(mut self, values: impl IntoIterator<Item = impl IntoOsStr>) -> Self {
        self.default_values = values.into_iter().map(IntoOsStr::into_os_str).collect();
        self
    }

    /// The value used when the argument is given without a value (with
    /// `num_args(0..=1)` and similar).
    pub fn default_missing_value(mut self, value: impl IntoOsStr) -> Self {
        self.default_missing_values = vec![value.into_os_str()];
        self
    }

    /// Several default-missing values.
    pub fn default_missing_values(
        mut self,
        values: impl IntoIterator<Item = impl IntoOsStr>,
    ) -> Self {
        self.default_missing_values = values.into_iter().map(IntoOsStr::into_os_str).collect();
        self
    }

    /// Accepted by every subcommand too; the value shows in the matches of
    /// every command on the path (read there by `from_global` fields).
    pub fn global(mut self, yes: bool) -> Self {
        self.global = yes;
        self
    }

    /// Leaves the argument out of help.
    pub fn hide(mut self, yes: bool) -> Self {
        self.hide = yes;
        self
    }

    /// Leaves the default value out of help.
    pub fn hide_default_value(mut self, yes: bool) -> Self {
        self.hide_default_value = yes;
        self
    }

    /// Leaves the possible values out of help.
    pub fn hide_possible_values(mut self, yes: bool) -> Self {
        self.hide_possible_values = yes;
        self
    }

    /// May not be given together with the argument or group `id`.
    pub fn conflicts_with(mut self, id: impl Into<Id>) -> Self {
        self.conflicts_with.push(id.into());
        self
    }

    /// May not be given together with any of these.
    pub fn conflicts_with_all(mut self, ids: impl IntoIterator<Item = impl Into<Id>>) -> Self {
        self.conflicts_with.extend(ids.into_iter().map(Into::into));
        self
    }

    /// When given, the argument or group `id` must be given too.
    pub fn requires(mut self, id: impl Into<Id>) -> Self {
        self.requires.push(id.into());
        self
    }

    /// Splits each value at `delimiter` into several values.
    pub fn value_delimiter(mut self, delimiter: char) -> Self {
        self.value_delimiter = Some(delimiter);
        self
    }

    /// The 1-based position of a positional argument.
    pub fn index(mut self, index: usize) -> Self {
        self.index = Some(index);
        self
    }

    /// A positional that takes only the values after `--`.
    pub fn last(mut self, yes: bool) -> Self {
        self.last = yes;
        self
    }

    /// Values may start with `-`.
    pub fn allow_hyphen_values(mut self, yes: bool) -> Self {
        self.allow_hyphen_values = yes;
        self
    }

    /// An option's value must be attached with `=` (`--name=value`).
    pub fn require_equals(mut self, yes: bool) -> Self {
        self.require_equals = yes;
        self
    }

    /// Possible values match without regard to ASCII case.
    pub fn ignore_case(mut self, yes: bool) -> Self {
        self.ignore_case = yes;
        self
    }

    /// Position in help, lower first.
    pub fn display_order(mut self, order: impl Into<Option<usize>>) -> Self {
        self.display_order = order.into();
        self
    }

    /// The heading the argument is listed under in help.
    pub fn help_heading(mut self, heading: impl IntoOptionalStr) -> Self {
        self.help_heading = Some(heading.into_optional_str());
        self
    }

    /// Several short aliases listed in help.
    pub fn visible_short_aliases(mut self, names: impl IntoIterator<Item = char>) -> Self {
        self.short_aliases
            .extend(names.into_iter().map(|n| (n, true)));
        self
    }

    /// Makes the argument a member of the group `id`; the command creates
    /// the group (not required, at most one member given) when it has none
    /// of that id.
    pub fn group(mut self, id: impl Into<Id>) -> Self {
        self.groups.push(id.into());
        self
    }

    /// Makes the argument a member of several groups.
    pub fn groups(mut self, ids: impl IntoIterator<Item = &'static str>) -> Self {
        self.groups.extend(ids.into_iter().map(Id::from));
        self
    }

    /// Required unless the argument or group `id` is given (on the command
    /// line or by its variable).
    pub fn required_unless_present(mut self, id: impl Into<Id>) -> Self {
        self.required_unless_any.push(id.into());
        self
    }

    /// Required unless at least one of these is given.
    pub fn required_unless_present_any(
        mut self,
        ids: impl IntoIterator<Item = &'static str>,
    ) -> Self {
        self.required_unless_any
            .extend(ids.into_iter().map(Id::from));
        self
    }

    /// Required unless all of these are given.
    pub fn required_unless_present_all(
        mut self,
        ids: impl IntoIterator<Item = &'static str>,
    ) -> Self {
        self.required_unless_all
            .extend(ids.into_iter().map(Id::from));
        self
    }

    /// Required when the argument `id` is given with the value `value` (as
    /// typed; without regard to ASCII case when `id` has `ignore_case(true)`).
    pub fn required_if_eq(mut self, id: impl Into<Id>, value: &'static str) -> Self {
        self.required_if_eq.push((id.into(), value));
        self
    }

    /// Required when any of the pairs `(id, value)` holds, as in
    /// `required_if_eq`.
    pub fn required_if_eq_any(
        mut self,
        pairs: impl IntoIterator<Item = (&'static str, &'static str)>,
    ) -> Self {
        self.required_if_eq
            .extend(pairs.into_iter().map(|(id, value)| (Id::from(id), value)));
        self
    }

    /// When this argument is given with the value `value`, the argument or
    /// group `id` must be given too.
    pub fn requires_if(mut self, value: &'static str, id: impl Into<Id>) -> Self {
        self.requires_if.push((value, id.into()));
        self
    }

    /// When this argument is given neither on the command line nor by its
    /// variable and the argument `id` meets `predicate` (a text means
    /// [`ArgPredicate::Equals`]), its value is `default`; `None` means no
    /// default at all, not even `default_value`. The first condition that
    /// holds wins; without one, `default_value` applies.
    pub fn default_value_if(
        mut self,
        id: impl Into<Id>,
        predicate: impl Into<ArgPredicate>,
        default: impl IntoOptionalStr,
    ) -> Self {
        self.default_value_ifs
            .push((id.into(), predicate.into(), default.into_optional_str()));
        self
    }

    /// When both this argument and `id` are given on the command line, the
    /// one given last wins and the other counts as not given (so the two do
    /// not conflict). `id` may be this argument's own id: a later occurrence
    /// then replaces the earlier ones, even for `Append` and `Count`.
    pub fn overrides_with(mut self, id: impl Into<Id>) -> Self {
        self.overrides_with.push(id.into());
        self
    }

    /// `overrides_with` for each of these.
    pub fn overrides_with_all(mut self, ids: impl IntoIterator<Item = &'static str>) -> Self {
        self.overrides_with.extend(ids.into_iter().map(Id::from));
        self
    }

    /// May only be given alone: any other argument given on the command line
    /// with it is a conflict.
    pub fn exclusive(mut self, yes: bool) -> Self {
        self.exclusive = yes;
        self
    }

    /// One placeholder per value (`--point <X> <Y>`); with more than one
    /// name and no `num_args`, each occurrence takes exactly that many values.
    pub fn value_names(mut self, names: impl IntoIterator<Item = &'static str>) -> Self {
        self.value_names = names.into_iter().collect();
        self.value_name = self.value_names.first().copied();
        self
    }

    /// Values may be negative numbers (`-5`, `-1.5`) even when a short name
    /// is that digit.
    pub fn allow_negative_numbers(mut self, yes: bool) -> Self {
        self.allow_negative_numbers = yes;
        self
    }

    /// For the final positional: once it has its first value, every later
    /// token is one of its values, including tokens that look like options
    /// and `--`.
    pub fn trailing_var_arg(mut self, yes: bool) -> Self {
        self.trailing_var_arg = yes;
        self
    }

    /// The id.
    pub fn get_id(&self) -> &Id {
        &self.id
    }

    /// The short name.
    pub fn get_short(&self) -> Option<char> {
        self.short
    }

    /// The long name.
    pub fn get_long(&self) -> Option<&'static str> {
        self.long
    }

    /// The visible long aliases.
    pub fn get_visible_aliases(&self) -> Vec<&'static str> {
        let mut visible = Vec::new();
        for &(alias, shown) in &self.aliases {
            if shown {
                visible.push(alias);
            }
        }
        visible
    }

    /// All long aliases.
    pub fn get_all_aliases(&self) -> Vec<&'static str> {
        let mut all = Vec::with_capacity(self.aliases.len());
        for (alias, _) in &self.aliases {
            all.push(*alias);
        }
        all
    }

    /// The value name set, if any.
    pub fn get_value_name(&self) -> Option<&'static str> {
        self.value_name
    }

    /// The values per occurrence, as set.
    pub fn get_num_args(&self) -> Option<ValueRange> {
        self.num_args
    }

    /// The action: as set, else `Set`.
    pub fn get_action(&self) -> ArgAction {
        self.action.unwrap_or(ArgAction::Set)
    }

    /// The value parser set, if any.
    pub fn get_value_parser(&self) -> Option<&ValueParser> {
        self.value_parser.as_ref()
    }

    /// The possible values of the value parser, if it has a fixed set.
    pub fn get_possible_values(&self) -> Vec<PossibleValue> {
        self.value_parser
            .as_ref()
            .and_then(ValueParser::get_possible_values)
            .unwrap_or_default()
    }

    /// The help text.
    pub fn get_help(&self) -> Option<&str> {
        self.help.as_deref()
    }

    /// The long help text.
    pub fn get_long_help(&self) -> Option<&str> {
        self.long_help.as_deref()
    }

    /// The environment variable.
    pub fn get_env(&self) -> Option<&'static str> {
        self.env
    }

    /// The default values.
    pub fn get_default_values(&self) -> &[Cow<'static, OsStr>] {
        &self.default_values
    }

    /// The help heading.
    pub fn get_help_heading(&self) -> Option<&str> {
        self.help_heading.as_ref().and_then(|h| h.as_deref())
    }

    /// The display order.
    pub fn get_display_order(&self) -> Option<usize> {
        self.display_order
    }

    /// The 1-based index set on a positional.
    pub fn get_index(&self) -> Option<usize> {
        self.index
    }

    /// The value delimiter.
    pub fn get_value_delimiter(&self) -> Option<char> {
        self.value_delimiter
    }

    /// Whether `required(true)` was set.
    pub fn is_required_set(&self) -> bool {
        self.required
    }

    /// Whether `global(true)` was set.
    pub fn is_global_set(&self) -> bool {
        self.global
    }

    /// Whether `hide(true)` was set.
    pub fn is_hide_set(&self) -> bool {
        self.hide
    }

    /// Whether `last(true)` was set.
    pub fn is_last_set(&self) -> bool {
        self.last
    }

    /// Whether `ignore_case(true)` was set.
    pub fn is_ignore_case_set(&self) -> bool {
        self.ignore_case
    }

    /// Whether `allow_hyphen_values(true)` was set.
    pub fn is_allow_hyphen_values_set(&self) -> bool {
        self.allow_hyphen_values
    }

    /// The arguments and groups this one conflicts with.
    pub fn get_conflicts_with(&self) -> &[Id] {
        &self.conflicts_with
    }

    /// The arguments and groups this one requires.
    pub fn get_requires(&self) -> &[Id] {
        &self.requires
    }

    /// The value names: those of `value_names`, else the one `value_name`,
    /// else none. Help shows one placeholder per name.
    pub fn get_value_names(&self) -> Option<&[&'static str]> {
        if !self.value_names.is_empty() {
            Some(&self.value_names)
        } else {
            self.value_name.as_ref().map(std::slice::from_ref)
        }
    }

    /// The visible short aliases.
    pub fn get_visible_short_aliases(&self) -> Vec<char> {
        let mut visible = Vec::new();
        for &(alias, shown) in &self.short_aliases {
            if shown {
                visible.push(alias);
            }
        }
        visible
    }

    /// All short aliases.
    pub fn get_all_short_aliases(&self) -> Vec<char> {
        let mut all = Vec::with_capacity(self.short_aliases.len());
        for (alias, _) in &self.short_aliases {
            all.push(*alias);
        }
        all
    }

    /// The groups the argument joined with `group`/`groups`.
    pub fn get_groups(&self) -> &[Id] {
        &self.groups
    }

    /// The arguments this one overrides.
    pub fn get_overrides_with(&self) -> &[Id] {
        &self.overrides_with
    }

    /// Whether `exclusive(true)` was set.
    pub fn is_exclusive_set(&self) -> bool {
        self.exclusive
    }

    /// Whether `require_equals(true)` was set.
    pub fn is_require_equals_set(&self) -> bool {
        self.require_equals
    }

    /// Whether `allow_negative_numbers(true)` was set.
    pub fn is_allow_negative_numbers_set(&self) -> bool {
        self.allow_negative_numbers
    }

    /// Whether `trailing_var_arg(true)` was set.
    pub fn is_trailing_var_arg_set(&self) -> bool {
        self.trailing_var_arg
    }

    /// Whether `hide_default_value(true)` was set.
    pub fn is_hide_default_value_set(&self) -> bool {
        self.hide_default_value
    }

    /// Whether `hide_possible_values(true)` was set.
    pub fn is_hide_possible_values_set(&self) -> bool {
        self.hide_possible_values
    }

    /// A positional: no short or long name (nor alias), and the action takes
    /// values. A flag without names is never matched on the command line;
    /// it takes its value from its environment variable or its off value.
    pub fn is_positional(&self) -> bool {
        self.short.is_none()
            && self.long.is_none()
            && self.aliases.is_empty()
            && self.short_aliases.is_empty()
            && self.get_action().takes_values()
    }

    /// Values per occurrence in effect: as set, else by the action (one value
    /// for `Set`, one per occurrence for an `Append` option, one or more for an
    /// `Append` positional, none for flags).
    pub(crate) fn range(&self) -> ValueRange {
        match (self.num_args, self.get_action()) {
            (_, action) if action.is_flag() => ValueRange::EMPTY,
            (Some(range), _) => range,
            (None, _) if self.value_names.len() > 1 => ValueRange::from(self.value_names.len()),
            (None, ArgAction::Append) if self.is_positional() => ValueRange::from(1..),
            (None, _) => ValueRange::SINGLE,
        }
    }

    pub(crate) fn matches_long(&self, name: &str) -> bool {
        if self.long == Some(name) {
            return true;
        }
        for (alias, _) in &self.aliases {
            if *alias == name {
                return true;
            }
        }
        false
    }

    pub(crate) fn matches_short(&self, c: char) -> bool {
        if self.short == Some(c) {
            return true;
        }
        for (alias, _) in &self.short_aliases {
            if *alias == c {
                return true;
            }
        }
        false
    }

    /// The long name, then every long alias.
    pub(crate) fn longs(&self) -> Vec<&'static str> {
        let mut longs = Vec::with_capacity(1 + self.aliases.len());
        if let Some(long) = self.long {
            longs.push(long);
        }
        for (alias, _) in &self.aliases {
            longs.push(*alias);
        }
        longs
    }

    /// The short name, then every short alias.
    pub(crate) fn shorts(&self) -> Vec<char> {
        let mut shorts = Vec::with_capacity(1 + self.short_aliases.len());
        if let Some(short) = self.short {
            shorts.push(short);
        }
        for (alias, _) in &self.short_aliases {
            shorts.push(*alias);
        }
        shorts
    }

    pub(crate) fn value_name_text(&self) -> String {
        match self.value_name {
            Some(name) => name.to_owned(),
            None => self.id.as_str().to_uppercase(),
        }
    }

    /// Leaves the argument out of the help of `-h`; `--help` still lists it.
    pub fn hide_short_help(mut self, yes: bool) -> Self {
        self.hide_short_help = yes;
        self
    }

    /// Leaves the argument out of the help of `--help`; `-h` still lists it.
    pub fn hide_long_help(mut self, yes: bool) -> Self {
        self.hide_long_help = yes;
        self
    }

    /// Shows the environment variable in help without its current value.
    pub fn hide_env_values(mut self, yes: bool) -> Self {
        self.hide_env_values = yes;
        self
    }

    /// Puts the help text below the argument in the help of `-h`, indented,
    /// instead of beside it.
    pub fn next_line_help(mut self, yes: bool) -> Self {
        self.next_line_help = yes;
        self
    }

    /// Whether `hide_short_help(true)` was set.
    pub fn is_hide_short_help_set(&self) -> bool {
        self.hide_short_help
    }

    /// Whether `hide_long_help(true)` was set.
    pub fn is_hide_long_help_set(&self) -> bool {
        self.hide_long_help
    }

    /// Whether `hide_env_values(true)` was set.
    pub fn is_hide_env_values_set(&self) -> bool {
        self.hide_env_values
    }

    /// Whether `next_line_help(true)` was set.
    pub fn is_next_line_help_set(&self) -> bool {
        self.next_line_help
    }
}
