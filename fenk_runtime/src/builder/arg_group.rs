//! `ArgGroup`: a named set of arguments checked together.

use crate::id::Id;

/// A set of arguments under one id.
///
/// Generated `augment_args` registers one group per struct:
/// `fenk::ArgGroup::new("Opts").multiple(true).args(members)`, with the
/// struct's `#[group(...)]` calls between `multiple` and `args`. The group is
/// present in `ArgMatches` when a member was given on the command line or by
/// its environment variable.
#[derive(Clone, Debug, Default)]
pub struct ArgGroup {
    pub(crate) id: Id,
    pub(crate) args: Vec<Id>,
    pub(crate) required: bool,
    pub(crate) multiple: bool,
    pub(crate) conflicts_with: Vec<Id>,
    pub(crate) requires: Vec<Id>,
}

impl ArgGroup {
    /// An empty group; by default not required and at most one member may be
    /// given.
    pub fn new(id: impl Into<Id>) -> Self {
        ArgGroup {
            id: id.into(),
            ..ArgGroup::default()
        }
    }

    /// Replaces the id.
    pub fn id(mut self, id: impl Into<Id>) -> Self {
        self.id = id.into();
        self
    }

    /// Replaces the id: `#[group(name = "g")]` becomes `.name("g")`.
    pub fn name(self, id: impl Into<Id>) -> Self {
        self.id(id)
    }

    /// Adds one member.
    pub fn arg(mut self, id: impl Into<Id>) -> Self {
        self.args.push(id.into());
        self
    }

    /// Adds members.
    pub fn args(mut self, ids: impl IntoIterator<Item = impl Into<Id>>) -> Self {
        self.args.extend(ids.into_iter().map(Into::into));
        self
    }

    /// At least one member must be given.
    pub fn required(mut self, yes: bool) -> Self {
        self.required = yes;
        self
    }

    /// Several members may be given together.
    pub fn multiple(mut self, yes: bool) -> Self {
        self.multiple = yes;
        self
    }

    /// No member may be given together with the argument or group `id`.
    pub fn conflicts_with(mut self, id: impl Into<Id>) -> Self {
        self.conflicts_with.push(id.into());
        self
    }

    /// When a member is given, the argument or group `id` must be given too.
    pub fn requires(mut self, id: impl Into<Id>) -> Self {
        self.requires.push(id.into());
        self
    }

    /// The id.
    pub fn get_id(&self) -> &Id {
        &self.id
    }

    /// The members.
    pub fn get_args(&self) -> &[Id] {
        &self.args
    }

    /// Whether `required(true)` was set.
    pub fn is_required_set(&self) -> bool {
        self.required
    }

    /// Whether `multiple(true)` was set.
    pub fn is_multiple(&self) -> bool {
        self.multiple
    }
}
