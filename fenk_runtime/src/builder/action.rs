//! `ArgAction`: what an argument does each time it is given.

/// What happens when an argument is met on the command line.
///
/// Generated code sets one with `.action(fenk::ArgAction::Set)` (or the
/// action a field's type implies) and asks `takes_values()` of it to decide
/// whether a plain field is required.
#[derive(Clone, Copy, Debug, PartialEq, Eq, Hash)]
#[non_exhaustive]
pub enum ArgAction {
    /// Stores the given value; a later occurrence replaces an earlier one.
    Set,
    /// Appends the values of every occurrence.
    Append,
    /// A flag: `true` when given, `false` otherwise.
    SetTrue,
    /// A flag: `false` when given, `true` otherwise.
    SetFalse,
    /// A flag counted as a `u8`: how often it was given, `0` otherwise.
    Count,
    /// Shows the help and stops parsing: the short help when given by its
    /// short name, the long help when given by its long name.
    Help,
    /// Shows the version and stops parsing: `-V` form by the short name,
    /// `--version` form by the long name.
    Version,
    /// Shows the short help (as `-h` does) and stops parsing.
    HelpShort,
    /// Shows the long help (as `--help` does) and stops parsing.
    HelpLong,
}

impl ArgAction {
    /// Whether the argument consumes values from the command line.
    pub fn takes_values(&self) -> bool {
        matches!(self, ArgAction::Set | ArgAction::Append)
    }

    /// Whether the argument is a flag whose value is made by the action.
    pub(crate) fn is_flag(&self) -> bool {
        !self.takes_values()
    }
}
