//! `ValueRange`: how many values one occurrence of an argument takes.

use std::ops::{Range, RangeFrom, RangeFull, RangeInclusive, RangeTo, RangeToInclusive};

/// The number of values one occurrence takes, from `min` to `max` inclusive.
///
/// Generated code writes `.num_args(1..)` for a positional list and
/// `.num_args(0..=1)` for an optional value; users write `2`, `2..=3` or `..=2`.
#[derive(Clone, Copy, Debug, PartialEq, Eq, Hash)]
pub struct ValueRange {
    min: usize,
    max: usize,
}

impl ValueRange {
    /// No values: a flag.
    pub const EMPTY: ValueRange = ValueRange { min: 0, max: 0 };
    /// Exactly one value.
    pub const SINGLE: ValueRange = ValueRange { min: 1, max: 1 };

    /// A range from `min` to `max` inclusive; panics when `min > max`.
    pub fn new(min: usize, max: usize) -> Self {
        assert!(min <= max, "num_args range {min}..={max} is empty");
        ValueRange { min, max }
    }

    /// The fewest values an occurrence takes.
    pub fn min_values(&self) -> usize {
        self.min
    }

    /// The most values an occurrence takes (`usize::MAX` when unbounded).
    pub fn max_values(&self) -> usize {
        self.max
    }

    /// Whether an occurrence takes any value at all.
    pub fn takes_values(&self) -> bool {
        self.max > 0
    }

    pub(crate) fn is_multiple(&self) -> bool {
        self.max > 1
    }

    pub(crate) fn is_exact(&self) -> bool {
        self.min == self.max
    }
}

impl From<usize> for ValueRange {
    fn from(n: usize) -> Self {
        ValueRange { min: n, max: n }
    }
}

impl From<Range<usize>> for ValueRange {
    fn from(r: Range<usize>) -> Self {
        assert!(
            r.start < r.end,
            "num_args range {}..{} is empty",
            r.start,
            r.end
        );
        ValueRange {
            min: r.start,
            max: r.end - 1,
        }
    }
}

impl From<RangeFrom<usize>> for ValueRange {
    fn from(r: RangeFrom<usize>) -> Self {
        ValueRange {
            min: r.start,
            max: usize::MAX,
        }
    }
}

impl From<RangeInclusive<usize>> for ValueRange {
    fn from(r: RangeInclusive<usize>) -> Self {
        ValueRange::new(*r.start(), *r.end())
    }
}

impl From<RangeTo<usize>> for ValueRange {
    fn from(r: RangeTo<usize>) -> Self {
        assert!(r.end > 0, "num_args range ..0 is empty");
        ValueRange {
            min: 0,
            max: r.end - 1,
        }
    }
}

impl From<RangeToInclusive<usize>> for ValueRange {
    fn from(r: RangeToInclusive<usize>) -> Self {
        ValueRange { min: 0, max: r.end }
    }
}

impl From<RangeFull> for ValueRange {
    fn from(_: RangeFull) -> Self {
        ValueRange {
            min: 0,
            max: usize::MAX,
        }
    }
}
