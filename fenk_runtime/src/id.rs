//! `Id`: the key of an argument or a group.

use std::borrow::{Borrow, Cow};
use std::fmt;

/// The identifier of an argument or an argument group, the key under which
/// `ArgMatches` holds its values.
///
/// Generated code writes `fenk::Id::from("name")` for group members and
/// `<T as fenk::Args>::group_id()` returns one.
#[derive(Clone, Default, PartialEq, Eq, PartialOrd, Ord, Hash)]
pub struct Id(Cow<'static, str>);

impl Id {
    /// The identifier's text; generated code passes `group_id.as_str()` to
    /// `ArgMatches::contains_id`.
    pub fn as_str(&self) -> &str {
        &self.0
    }
}

impl From<&'static str> for Id {
    fn from(name: &'static str) -> Self {
        Id(Cow::Borrowed(name))
    }
}

impl From<String> for Id {
    fn from(name: String) -> Self {
        Id(Cow::Owned(name))
    }
}

impl From<&String> for Id {
    fn from(name: &String) -> Self {
        Id(Cow::Owned(name.clone()))
    }
}

impl From<&Id> for Id {
    fn from(id: &Id) -> Self {
        id.clone()
    }
}

impl fmt::Debug for Id {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        fmt::Debug::fmt(self.as_str(), f)
    }
}

impl fmt::Display for Id {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        f.write_str(self.as_str())
    }
}

impl AsRef<str> for Id {
    fn as_ref(&self) -> &str {
        self.as_str()
    }
}

impl Borrow<str> for Id {
    fn borrow(&self) -> &str {
        self.as_str()
    }
}

impl PartialEq<str> for Id {
    fn eq(&self, other: &str) -> bool {
        self.as_str() == other
    }
}

impl PartialEq<&str> for Id {
    fn eq(&self, other: &&str) -> bool {
        self.as_str() == *other
    }
}
