//! Conversions for the text parameters of the builders.
//!
//! Each trait has a few direct impls (no blanket `Into`), so a call such as
//! `.help("...")` in generated code resolves in one step.

use std::borrow::Cow;
use std::ffi::{OsStr, OsString};

/// Text held by a builder: borrowed for literals, owned otherwise.
pub type Str = Cow<'static, str>;

/// A text parameter: `&'static str` or `String`.
///
/// Taken by `Command::new`, `.version(..)`, `.author(..)`, `.alias(..)` and
/// `PossibleValue::new`.
pub trait IntoStr {
    /// Converts into the stored text.
    fn into_str(self) -> Str;
}

impl IntoStr for &'static str {
    fn into_str(self) -> Str {
        Cow::Borrowed(self)
    }
}

impl IntoStr for String {
    fn into_str(self) -> Str {
        Cow::Owned(self)
    }
}

impl IntoStr for &String {
    fn into_str(self) -> Str {
        Cow::Owned(self.clone())
    }
}

/// A text parameter that may also be `None`, which clears the setting.
///
/// Implemented for exactly one `Option` type so that a bare `None` infers:
/// generated code writes `.long_help(None)` and `.long_about(None)`.
pub trait IntoOptionalStr {
    /// Converts into the stored text, or `None`.
    fn into_optional_str(self) -> Option<Str>;
}

impl IntoOptionalStr for &'static str {
    fn into_optional_str(self) -> Option<Str> {
        Some(Cow::Borrowed(self))
    }
}

impl IntoOptionalStr for String {
    fn into_optional_str(self) -> Option<Str> {
        Some(Cow::Owned(self))
    }
}

impl IntoOptionalStr for Option<&'static str> {
    fn into_optional_str(self) -> Option<Str> {
        self.map(Cow::Borrowed)
    }
}

/// A default value: `&'static str` or `&'static OsStr` (typed defaults
/// produce both), or an owned string.
///
/// Taken by `Arg::default_value`, `Arg::default_values` and
/// `Arg::default_missing_value`.
pub trait IntoOsStr {
    /// Converts into the stored operating-system string.
    fn into_os_str(self) -> Cow<'static, OsStr>;
}

impl IntoOsStr for &'static str {
    fn into_os_str(self) -> Cow<'static, OsStr> {
        Cow::Borrowed(OsStr::new(self))
    }
}

impl IntoOsStr for &'static OsStr {
    fn into_os_str(self) -> Cow<'static, OsStr> {
        Cow::Borrowed(self)
    }
}

impl IntoOsStr for String {
    fn into_os_str(self) -> Cow<'static, OsStr> {
        Cow::Owned(OsString::from(self))
    }
}

impl IntoOsStr for OsString {
    fn into_os_str(self) -> Cow<'static, OsStr> {
        Cow::Owned(self)
    }
}
