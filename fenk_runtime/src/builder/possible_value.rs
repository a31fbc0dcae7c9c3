//! `PossibleValue`: one accepted value of an argument.

use super::text::{IntoOptionalStr, IntoStr, Str};

/// One value an argument accepts, with its help text and aliases.
///
/// Generated `ValueEnum::to_possible_value` returns
/// `fenk::builder::PossibleValue::new("name")` followed by `.help(..)` and the
/// variant's other calls (`.alias(..)`, `.hide(..)`).
#[derive(Clone, Debug, Default, PartialEq, Eq)]
pub struct PossibleValue {
    name: Str,
    help: Option<Str>,
    aliases: Vec<Str>,
    hide: bool,
}

impl PossibleValue {
    /// A value matched by `name`.
    pub fn new(name: impl IntoStr) -> Self {
        PossibleValue {
            name: name.into_str(),
            ..PossibleValue::default()
        }
    }

    /// Help text shown next to the value in long help.
    pub fn help(mut self, help: impl IntoOptionalStr) -> Self {
        self.help = help.into_optional_str();
        self
    }

    /// Another name that matches this value; not shown in help.
    pub fn alias(mut self, alias: impl IntoStr) -> Self {
        self.aliases.push(alias.into_str());
        self
    }

    /// Several aliases at once.
    pub fn aliases(mut self, aliases: impl IntoIterator<Item = impl IntoStr>) -> Self {
        self.aliases
            .extend(aliases.into_iter().map(IntoStr::into_str));
        self
    }

    /// Leaves the value out of help and of error listings; it still matches.
    pub fn hide(mut self, yes: bool) -> Self {
        self.hide = yes;
        self
    }

    /// The value's name; typed defaults of value enums read it.
    pub fn get_name(&self) -> &str {
        &self.name
    }

    /// The help text, if any.
    pub fn get_help(&self) -> Option<&str> {
        self.help.as_deref()
    }

    /// Whether the value is hidden.
    pub fn is_hide_set(&self) -> bool {
        self.hide
    }

    /// The name followed by the aliases.
    pub fn get_name_and_aliases(&self) -> impl Iterator<Item = &str> + '_ {
        std::iter::once(self.get_name()).chain(self.aliases.iter().map(|a| &**a))
    }

    /// Whether `value` names this value or one of its aliases; with
    /// `ignore_case`, ASCII letters compare without case.
    pub fn matches(&self, value: &str, ignore_case: bool) -> bool {
        let same = |name: &str| {
            if ignore_case {
                name.eq_ignore_ascii_case(value)
            } else {
                name == value
            }
        };
        if same(self.get_name()) {
            return true;
        }
        for alias in &self.aliases {
            if same(alias) {
                return true;
            }
        }
        false
    }
}

impl From<&'static str> for PossibleValue {
    fn from(name: &'static str) -> Self {
        PossibleValue::new(name)
    }
}
