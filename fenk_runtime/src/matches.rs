//! `ArgMatches`: the result of parsing, read back by generated
//! `from_arg_matches` with `remove_one`, `remove_many`, `remove_occurrences`,
//! `contains_id` and the subcommand accessors.

use std::any::Any;
use std::marker::PhantomData;

use crate::builder::{AnyValue, AnyValueId};
use crate::id::Id;

/// Where an argument's values came from.
#[derive(Clone, Copy, Debug, PartialEq, Eq, PartialOrd, Ord, Hash)]
pub enum ValueSource {
    /// From `default_value`, or the off value of a flag.
    DefaultValue,
    /// From the argument's environment variable.
    EnvVariable,
    /// From the command line.
    CommandLine,
}

/// The values of a parsed command line, by argument id, and the subcommand
/// given with its own matches.
#[derive(Clone, Debug, Default)]
pub struct ArgMatches {
    args: Vec<(Id, MatchedArg)>,
    subcommand: Option<Box<(String, ArgMatches)>>,
    // Set for the matches of `Parser::try_update_from`: defaults do not count as given.
    explicit_only: bool,
}

/// The values of one argument (or group), grouped by occurrence.
#[derive(Clone, Debug)]
pub(crate) struct MatchedArg {
    pub(crate) source: ValueSource,
    pub(crate) value_type: AnyValueId,
    pub(crate) occurrences: Vec<Vec<AnyValue>>,
}

impl ArgMatches {
    pub(crate) fn insert(&mut self, id: Id, arg: MatchedArg) {
        match self.position(id.as_str()) {
            Some(pos) => self.args[pos].1 = arg,
            None => self.args.push((id, arg)),
        }
    }

    pub(crate) fn set_subcommand(&mut self, name: String, matches: ArgMatches) {
        self.subcommand = Some(Box::new((name, matches)));
    }

    fn position(&self, id: &str) -> Option<usize> {
        for (pos, (have, _)) in self.args.iter().enumerate() {
            if have == id {
                return Some(pos);
            }
        }
        None
    }

    fn find(&self, id: &str) -> Option<&MatchedArg> {
        let pos = self.position(id)?;
        Some(&self.args[pos].1)
    }

    fn take(&mut self, id: &str) -> Option<MatchedArg> {
        let pos = self.position(id)?;
        Some(self.args.remove(pos).1)
    }

    /// The first value of `id`; panics when `id` holds another type than `T`.
    pub fn get_one<T: Any + Clone + Send + Sync>(&self, id: &str) -> Option<&T> {
        let arg = self.find(id)?;
        check_type::<T>(id, arg);
        arg.occurrences
            .iter()
            .flatten()
            .next()
            .map(AnyValue::downcast_ref)
    }

    /// All values of `id`; panics when `id` holds another type than `T`.
    pub fn get_many<T: Any + Clone + Send + Sync>(&self, id: &str) -> Option<ValuesRef<'_, T>> {
        let arg = self.find(id)?;
        check_type::<T>(id, arg);
        Some(ValuesRef {
            iter: arg.occurrences.iter().flatten(),
            target: PhantomData,
        })
    }

    /// The value of the flag `id` (`SetTrue` or `SetFalse`); `false` when the
    /// matches hold no such id.
    pub fn get_flag(&self, id: &str) -> bool {
        self.get_one::<bool>(id).copied().unwrap_or(false)
    }

    /// The count of the `Count` argument `id`; `0` when the matches hold no
    /// such id.
    pub fn get_count(&self, id: &str) -> u8 {
        self.get_one::<u8>(id).copied().unwrap_or(0)
    }

    /// Takes the first value of `id` out of the matches; panics when `id`
    /// holds another type than `T`.
    pub fn remove_one<T: Any + Clone + Send + Sync>(&mut self, id: &str) -> Option<T> {
        let arg = self.take(id)?;
        check_type::<T>(id, &arg);
        arg.occurrences
            .into_iter()
            .flatten()
            .next()
            .map(AnyValue::downcast_into)
    }

    /// Takes all values of `id` out of the matches; panics when `id` holds
    /// another type than `T`.
    pub fn remove_many<T: Any + Clone + Send + Sync>(&mut self, id: &str) -> Option<Values<T>> {
        let arg = self.take(id)?;
        check_type::<T>(id, &arg);
        let len = arg.occurrences.iter().map(Vec::len).sum();
        Some(Values {
            iter: arg.occurrences.into_iter().flatten(),
            len,
            target: PhantomData,
        })
    }

    /// Takes the values of `id` out of the matches, one group per occurrence;
    /// panics when `id` holds another type than `T`.
    pub fn remove_occurrences<T: Any + Clone + Send + Sync>(
        &mut self,
        id: &str,
    ) -> Option<Occurrences<T>> {
        let arg = self.take(id)?;
        check_type::<T>(id, &arg);
        Some(Occurrences {
            iter: arg.occurrences.into_iter(),
            target: PhantomData,
        })
    }

    /// Whether `id` has an entry: an argument given on the command line, by
    /// its environment variable or by a default (flags always have one), or a
    /// group one of whose members was given on the command line or by its
    /// environment variable. External-subcommand values live under `""`.
    ///
    /// In the matches that `Parser::update_from` reads, values that come only
    /// from a default (or a flag's off value) do not count, so an update
    /// changes just what the new command line (or environment) gives.
    pub fn contains_id(&self, id: &str) -> bool {
        match self.find(id) {
            Some(arg) => !self.explicit_only || arg.source >= ValueSource::EnvVariable,
            None => false,
        }
    }

    /// Marks these matches and those of their subcommands as read by an
    /// update (see `contains_id`).
    pub(crate) fn set_explicit_only(&mut self) {
        self.explicit_only = true;
        if let Some(sub) = self.subcommand.as_mut() {
            sub.1.set_explicit_only();
        }
    }

    /// Where the values of `id` came from.
    pub fn value_source(&self, id: &str) -> Option<ValueSource> {
        self.find(id).map(|arg| arg.source)
    }

    /// The ids with entries, in parse order.
    pub fn ids(&self) -> impl Iterator<Item = &Id> {
        self.args.iter().map(|(id, _)| id)
    }

    /// The name of the subcommand given.
    pub fn subcommand_name(&self) -> Option<&str> {
        self.subcommand.as_ref().map(|s| s.0.as_str())
    }

    /// The subcommand given, with its matches.
    pub fn subcommand(&self) -> Option<(&str, &ArgMatches)> {
        self.subcommand.as_ref().map(|s| (s.0.as_str(), &s.1))
    }

    /// The matches of the subcommand `name`, if that one was given.
    pub fn subcommand_matches(&self, name: &str) -> Option<&ArgMatches> {
        self.subcommand()
            .filter(|(have, _)| *have == name)
            .map(|(_, m)| m)
    }

    /// Takes the subcommand, with its matches, out of the matches.
    pub fn remove_subcommand(&mut self) -> Option<(String, ArgMatches)> {
        self.subcommand.take().map(|s| *s)
    }
}

fn check_type<T: Any>(id: &str, arg: &MatchedArg) {
    let requested = AnyValueId::of::<T>();
    if arg.value_type != requested {
        panic!(
            "argument `{id}` holds values of type `{}`, but was read as `{}`",
            arg.value_type.name, requested.name
        );
    }
}

/// The values of an argument taken out by `ArgMatches::remove_many`.
pub struct Values<T> {
    iter: std::iter::Flatten<std::vec::IntoIter<Vec<AnyValue>>>,
    len: usize,
    target: PhantomData<fn() -> T>,
}

impl<T: Any + Clone + Send + Sync> Iterator for Values<T> {
    type Item = T;

    fn next(&mut self) -> Option<T> {
        let value = self.iter.next()?;
        self.len -= 1;
        Some(value.downcast_into())
    }

    fn size_hint(&self) -> (usize, Option<usize>) {
        (self.len, Some(self.len))
    }
}

impl<T: Any + Clone + Send + Sync> ExactSizeIterator for Values<T> {}

/// The values of an argument borrowed by `ArgMatches::get_many`.
pub struct ValuesRef<'a, T> {
    iter: std::iter::Flatten<std::slice::Iter<'a, Vec<AnyValue>>>,
    target: PhantomData<fn() -> T>,
}

impl<'a, T: Any> Iterator for ValuesRef<'a, T> {
    type Item = &'a T;

    fn next(&mut self) -> Option<&'a T> {
        self.iter.next().map(AnyValue::downcast_ref)
    }
}

/// The occurrences of an argument taken out by
/// `ArgMatches::remove_occurrences`; each yields its values.
pub struct Occurrences<T> {
    iter: std::vec::IntoIter<Vec<AnyValue>>,
    target: PhantomData<fn() -> T>,
}

impl<T: Any + Clone + Send + Sync> Iterator for Occurrences<T> {
    type Item = OccurrenceValues<T>;

    fn next(&mut self) -> Option<OccurrenceValues<T>> {
        let values = self.iter.next()?;
        Some(OccurrenceValues {
            iter: values.into_iter(),
            target: PhantomData,
        })
    }

    fn size_hint(&self) -> (usize, Option<usize>) {
        self.iter.size_hint()
    }
}

impl<T: Any + Clone + Send + Sync> ExactSizeIterator for Occurrences<T> {}

/// The values of one occurrence.
pub struct OccurrenceValues<T> {
    iter: std::vec::IntoIter<AnyValue>,
    target: PhantomData<fn() -> T>,
}

impl<T: Any + Clone + Send + Sync> Iterator for OccurrenceValues<T> {
    type Item = T;

    fn next(&mut self) -> Option<T> {
        self.iter.next().map(AnyValue::downcast_into)
    }

    fn size_hint(&self) -> (usize, Option<usize>) {
        self.iter.size_hint()
    }
}

impl<T: Any + Clone + Send + Sync> ExactSizeIterator for OccurrenceValues<T> {}
