//! Value parsers: turn one command-line value into the typed value that
//! `ArgMatches` stores. The parser an argument has decides the type its
//! values are read back as.

use std::any::{Any, TypeId};
use std::ffi::{OsStr, OsString};
use std::fmt;
use std::marker::PhantomData;
use std::ops::{Bound, RangeBounds};
use std::path::PathBuf;
use std::str::FromStr;
use std::sync::Arc;

use super::arg::Arg;
use super::possible_value::PossibleValue;
use crate::error::{Error, ErrorKind};
use crate::traits::value_enum::ValueEnum;

/// A type-erased value parser, as `Arg::value_parser` stores it.
#[derive(Clone)]
pub struct ValueParser(Arc<dyn AnyValueParser>);

impl ValueParser {
    /// Erases a typed parser.
    pub fn new(parser: impl TypedValueParser) -> Self {
        ValueParser(Arc::new(parser))
    }

    /// Accepts any UTF-8 value as a `String`.
    pub fn string() -> Self {
        ValueParser::new(StringValueParser)
    }

    /// Accepts any value as an `OsString`.
    pub fn os_string() -> Self {
        ValueParser::new(OsStringValueParser)
    }

    /// Accepts any value as a `PathBuf`.
    pub fn path_buf() -> Self {
        ValueParser::new(PathBufValueParser)
    }

    /// Accepts `true` or `false` as a `bool`.
    pub fn bool() -> Self {
        ValueParser::new(BoolValueParser)
    }

    /// The values the parser accepts, when it accepts a fixed set.
    pub fn get_possible_values(&self) -> Option<Vec<PossibleValue>> {
        self.0.possible_values()
    }

    /// The name of the type the parser produces.
    pub fn type_name(&self) -> &'static str {
        self.0.value_type().name
    }

    pub(crate) fn parse(&self, arg: Option<&Arg>, value: &OsStr) -> Result<AnyValue, Error> {
        self.0.parse_any(arg, value)
    }

    pub(crate) fn value_type(&self) -> AnyValueId {
        self.0.value_type()
    }
}

impl fmt::Debug for ValueParser {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(f, "ValueParser({})", self.type_name())
    }
}

/// A parser of one value into `Self::Value`.
///
/// On failure it returns an error whose message is the reason alone (for
/// example the `Display` of a `FromStr` error, or empty): the runtime puts it
/// after `invalid value '<value>' for '<argument>'` and keeps the kind
/// (`ValueValidation`, `InvalidValue` or `InvalidUtf8`).
pub trait TypedValueParser: Clone + Send + Sync + 'static {
    /// The type stored in `ArgMatches`.
    type Value: Clone + Send + Sync + 'static;

    /// Parses one value; `arg` is `None` for the values of an external
    /// subcommand.
    fn parse_ref(&self, arg: Option<&Arg>, value: &OsStr) -> Result<Self::Value, Error>;

    /// The values accepted, when the parser accepts a fixed set; shown in
    /// help and in error messages.
    fn possible_values(&self) -> Option<Vec<PossibleValue>> {
        None
    }

    /// A parser whose values are this one's passed through `f`:
    /// `fenk::value_parser!(u16).map(u32::from)`.
    fn map<T, F>(self, f: F) -> MapValueParser<Self, F>
    where
        T: Clone + Send + Sync + 'static,
        F: Fn(Self::Value) -> T + Clone + Send + Sync + 'static,
    {
        MapValueParser { parser: self, f }
    }

    /// A parser whose values are this one's passed through `f`, which may
    /// reject them: its error's `Display` becomes the reason of a
    /// `ValueValidation` error.
    fn try_map<T, E, F>(self, f: F) -> TryMapValueParser<Self, F>
    where
        T: Clone + Send + Sync + 'static,
        E: fmt::Display,
        F: Fn(Self::Value) -> Result<T, E> + Clone + Send + Sync + 'static,
    {
        TryMapValueParser { parser: self, f }
    }
}

/// What `Arg::value_parser` and `Command::external_subcommand_value_parser`
/// accept: the result of `fenk::value_parser!(T)` or any other
/// `TypedValueParser`, a `ValueParser`, a function or closure
/// `Fn(&str) -> Result<T, E>` with `E: Display`, or an array or slice of
/// `&'static str` (or `PossibleValue`) naming the accepted values (stored as
/// `String`).
pub trait IntoValueParser {
    /// Converts into the erased parser.
    fn into_value_parser(self) -> ValueParser;
}

impl IntoValueParser for ValueParser {
    fn into_value_parser(self) -> ValueParser {
        self
    }
}

impl<P: TypedValueParser> IntoValueParser for P {
    fn into_value_parser(self) -> ValueParser {
        ValueParser::new(self)
    }
}

impl<const N: usize> IntoValueParser for [&'static str; N] {
    fn into_value_parser(self) -> ValueParser {
        ValueParser::new(PossibleValuesParser::new(self))
    }
}

impl IntoValueParser for &'static [&'static str] {
    fn into_value_parser(self) -> ValueParser {
        ValueParser::new(PossibleValuesParser::new(self.iter().copied()))
    }
}

impl<const N: usize> IntoValueParser for [PossibleValue; N] {
    fn into_value_parser(self) -> ValueParser {
        ValueParser::new(PossibleValuesParser::new(self))
    }
}

impl IntoValueParser for Vec<PossibleValue> {
    fn into_value_parser(self) -> ValueParser {
        ValueParser::new(PossibleValuesParser::new(self))
    }
}

/// A user function or closure parses the value as text.
impl<F, T, E> TypedValueParser for F
where
    F: Fn(&str) -> Result<T, E> + Clone + Send + Sync + 'static,
    T: Clone + Send + Sync + 'static,
    E: fmt::Display,
{
    type Value = T;

    fn parse_ref(&self, _arg: Option<&Arg>, value: &OsStr) -> Result<T, Error> {
        let text = to_str(value)?;
        self(text).map_err(|e| Error::raw(ErrorKind::ValueValidation, e))
    }
}

/// Any UTF-8 value, as `String`.
#[derive(Clone, Copy, Debug, Default)]
pub struct StringValueParser;

impl TypedValueParser for StringValueParser {
    type Value = String;

    fn parse_ref(&self, _arg: Option<&Arg>, value: &OsStr) -> Result<String, Error> {
        to_str(value).map(str::to_owned)
    }
}

/// Any value, as `OsString`.
#[derive(Clone, Copy, Debug, Default)]
pub struct OsStringValueParser;

impl TypedValueParser for OsStringValueParser {
    type Value = OsString;

    fn parse_ref(&self, _arg: Option<&Arg>, value: &OsStr) -> Result<OsString, Error> {
        Ok(value.to_owned())
    }
}

/// Any value, as `PathBuf` (not required to be UTF-8).
#[derive(Clone, Copy, Debug, Default)]
pub struct PathBufValueParser;

impl TypedValueParser for PathBufValueParser {
    type Value = PathBuf;

    fn parse_ref(&self, _arg: Option<&Arg>, value: &OsStr) -> Result<PathBuf, Error> {
        Ok(PathBuf::from(value))
    }
}

/// `true` or `false`, as `bool`.
#[derive(Clone, Copy, Debug, Default)]
pub struct BoolValueParser;

impl TypedValueParser for BoolValueParser {
    type Value = bool;

    fn parse_ref(&self, _arg: Option<&Arg>, value: &OsStr) -> Result<bool, Error> {
        match to_str(value)? {
            "true" => Ok(true),
            "false" => Ok(false),
            _ => Err(Error::raw(ErrorKind::InvalidValue, "")),
        }
    }

    fn possible_values(&self) -> Option<Vec<PossibleValue>> {
        Some(vec![
            PossibleValue::new("true"),
            PossibleValue::new("false"),
        ])
    }
}

/// An integer of type `T`, optionally limited to a range.
pub struct IntValueParser<T> {
    min: i128,
    max: i128,
    target: PhantomData<fn() -> T>,
}

impl<T: Bounded> IntValueParser<T> {
    /// Accepts every value of `T`.
    pub fn new() -> Self {
        IntValueParser {
            min: T::MIN,
            max: T::MAX,
            target: PhantomData,
        }
    }

    /// Accepts only values inside `range` (and inside `T`):
    /// `fenk::value_parser!(u16).range(1..)`.
    pub fn range(mut self, range: impl RangeBounds<i64>) -> Self {
        let start = match range.start_bound() {
            Bound::Included(&n) => n as i128,
            Bound::Excluded(&n) => n as i128 + 1,
            Bound::Unbounded => i128::MIN,
        };
        let end = match range.end_bound() {
            Bound::Included(&n) => n as i128,
            Bound::Excluded(&n) => n as i128 - 1,
            Bound::Unbounded => i128::MAX,
        };
        self.min = start.max(T::MIN);
        self.max = end.min(T::MAX);
        self
    }
}

impl<T: Bounded> Default for IntValueParser<T> {
    fn default() -> Self {
        Self::new()
    }
}

impl<T> Clone for IntValueParser<T> {
    fn clone(&self) -> Self {
        IntValueParser {
            min: self.min,
            max: self.max,
            target: PhantomData,
        }
    }
}

impl<T> fmt::Debug for IntValueParser<T> {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(f, "IntValueParser({}..={})", self.min, self.max)
    }
}

impl<T> TypedValueParser for IntValueParser<T>
where
    T: Bounded + Clone + Send + Sync + 'static,
{
    type Value = T;

    fn parse_ref(&self, _arg: Option<&Arg>, value: &OsStr) -> Result<T, Error> {
        let text = to_str(value)?;
        let n = text
            .parse::<i128>()
            .map_err(|e| Error::raw(ErrorKind::ValueValidation, e))?;
        if n < self.min || n > self.max {
            return Err(Error::raw(
                ErrorKind::ValueValidation,
                format!("{n} is not in {}..={}", self.min, self.max),
            ));
        }
        Ok(T::from_i128(n))
    }
}

/// The bounds of an integer type that `IntValueParser` handles.
pub trait Bounded {
    /// The smallest value.
    const MIN: i128;
    /// The largest value.
    const MAX: i128;
    /// Converts a value between `MIN` and `MAX`.
    fn from_i128(n: i128) -> Self;
}

/// Any type implementing `FromStr`; its error's `Display` is the reason.
pub struct FromStrValueParser<T>(PhantomData<fn() -> T>);

impl<T> FromStrValueParser<T> {
    /// The parser of `T`.
    pub fn new() -> Self {
        FromStrValueParser(PhantomData)
    }
}

impl<T> Default for FromStrValueParser<T> {
    fn default() -> Self {
        Self::new()
    }
}

impl<T> Clone for FromStrValueParser<T> {
    fn clone(&self) -> Self {
        Self::new()
    }
}

impl<T> TypedValueParser for FromStrValueParser<T>
where
    T: FromStr + Clone + Send + Sync + 'static,
    T::Err: fmt::Display,
{
    type Value = T;

    fn parse_ref(&self, _arg: Option<&Arg>, value: &OsStr) -> Result<T, Error> {
        let text = to_str(value)?;
        text.parse::<T>()
            .map_err(|e| Error::raw(ErrorKind::ValueValidation, e))
    }
}

/// A `ValueEnum`: matches the variants' possible values (and aliases),
/// without case when the argument has `ignore_case(true)`.
pub struct EnumValueParser<E>(PhantomData<fn() -> E>);

impl<E> EnumValueParser<E> {
    /// The parser of `E`.
    pub fn new() -> Self {
        EnumValueParser(PhantomData)
    }
}

impl<E> Default for EnumValueParser<E> {
    fn default() -> Self {
        Self::new()
    }
}

impl<E> Clone for EnumValueParser<E> {
    fn clone(&self) -> Self {
        Self::new()
    }
}

impl<E: ValueEnum + Clone + Send + Sync + 'static> TypedValueParser for EnumValueParser<E> {
    type Value = E;

    fn parse_ref(&self, arg: Option<&Arg>, value: &OsStr) -> Result<E, Error> {
        let ignore_case = arg.is_some_and(Arg::is_ignore_case_set);
        let text = to_str(value)?;
        E::value_variants()
            .iter()
            .find(|v| {
                v.to_possible_value()
                    .is_some_and(|p| p.matches(text, ignore_case))
            })
            .cloned()
            .ok_or_else(|| Error::raw(ErrorKind::InvalidValue, ""))
    }

    fn possible_values(&self) -> Option<Vec<PossibleValue>> {
        Some(
            E::value_variants()
                .iter()
                .filter_map(ValueEnum::to_possible_value)
                .collect(),
        )
    }
}

/// A fixed set of names, stored as the given text (`String`).
#[derive(Clone, Debug)]
pub struct PossibleValuesParser(Vec<PossibleValue>);

impl PossibleValuesParser {
    /// Accepts the given values.
    pub fn new(values: impl IntoIterator<Item = impl Into<PossibleValue>>) -> Self {
        let mut all = Vec::new();
        for value in values {
            all.push(value.into());
        }
        PossibleValuesParser(all)
    }
}

impl TypedValueParser for PossibleValuesParser {
    type Value = String;

    fn parse_ref(&self, arg: Option<&Arg>, value: &OsStr) -> Result<String, Error> {
        let ignore_case = arg.is_some_and(Arg::is_ignore_case_set);
        let text = to_str(value)?;
        self.0
            .iter()
            .find(|p| p.matches(text, ignore_case))
            .map(|p| p.get_name().to_owned())
            .ok_or_else(|| Error::raw(ErrorKind::InvalidValue, ""))
    }

    fn possible_values(&self) -> Option<Vec<PossibleValue>> {
        Some(self.0.clone())
    }
}

fn to_str(value: &OsStr) -> Result<&str, Error> {
    value
        .to_str()
        .ok_or_else(|| Error::raw(ErrorKind::InvalidUtf8, ""))
}

trait AnyValueParser: Send + Sync + 'static {
    fn parse_any(&self, arg: Option<&Arg>, value: &OsStr) -> Result<AnyValue, Error>;
    fn value_type(&self) -> AnyValueId;
    fn possible_values(&self) -> Option<Vec<PossibleValue>>;
}

impl<P: TypedValueParser> AnyValueParser for P {
    fn parse_any(&self, arg: Option<&Arg>, value: &OsStr) -> Result<AnyValue, Error> {
        self.parse_ref(arg, value).map(AnyValue::new)
    }

    fn value_type(&self) -> AnyValueId {
        AnyValueId::of::<P::Value>()
    }

    fn possible_values(&self) -> Option<Vec<PossibleValue>> {
        TypedValueParser::possible_values(self)
    }
}

/// The type of a stored value, with its name for messages.
#[derive(Clone, Copy, Debug)]
pub(crate) struct AnyValueId {
    type_id: TypeId,
    pub(crate) name: &'static str,
}

impl AnyValueId {
    pub(crate) fn of<T: Any>() -> Self {
        AnyValueId {
            type_id: TypeId::of::<T>(),
            name: std::any::type_name::<T>(),
        }
    }
}

impl PartialEq for AnyValueId {
    fn eq(&self, other: &Self) -> bool {
        self.type_id == other.type_id
    }
}

/// A parsed value; shared so that `ArgMatches` clones cheaply.
#[derive(Clone)]
pub(crate) struct AnyValue {
    inner: Arc<dyn Any + Send + Sync>,
    pub(crate) id: AnyValueId,
}

impl AnyValue {
    pub(crate) fn new<T: Any + Send + Sync>(value: T) -> Self {
        AnyValue {
            inner: Arc::new(value),
            id: AnyValueId::of::<T>(),
        }
    }

    /// The caller has checked the type.
    pub(crate) fn downcast_ref<T: Any>(&self) -> &T {
        self.inner
            .downcast_ref::<T>()
            .expect("value type checked by the caller")
    }

    /// The caller has checked the type.
    pub(crate) fn downcast_into<T: Any + Clone + Send + Sync>(self) -> T {
        let Ok(shared) = self.inner.downcast::<T>() else {
            unreachable!("value type checked by the caller")
        };
        Arc::try_unwrap(shared).unwrap_or_else(|shared| (*shared).clone())
    }
}

impl fmt::Debug for AnyValue {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(f, "<{}>", self.id.name)
    }
}

macro_rules! bounded_ints {
    ($($t:ty),*) => {$(
        impl Bounded for $t {
            const MIN: i128 = <$t>::MIN as i128;
            const MAX: i128 = <$t>::MAX as i128;
            fn from_i128(n: i128) -> Self {
                debug_assert!((<Self as Bounded>::MIN..=<Self as Bounded>::MAX).contains(&n));
                n as $t
            }
        }
    )*};
}

bounded_ints!(i8, i16, i32, i64, isize, u8, u16, u32, u64, usize);

/// Any UTF-8 value but the empty one, as `String`.
#[derive(Clone, Copy, Debug, Default)]
pub struct NonEmptyStringValueParser;

impl NonEmptyStringValueParser {
    /// The parser.
    pub fn new() -> Self {
        NonEmptyStringValueParser
    }
}

impl TypedValueParser for NonEmptyStringValueParser {
    type Value = String;

    fn parse_ref(&self, _arg: Option<&Arg>, value: &OsStr) -> Result<String, Error> {
        if value.is_empty() {
            return Err(Error::raw(
                ErrorKind::InvalidValue,
                "an empty value is not allowed",
            ));
        }
        to_str(value).map(str::to_owned)
    }
}

const TRUTHY: [&str; 6] = ["y", "yes", "t", "true", "on", "1"];
const FALSEY: [&str; 6] = ["n", "no", "f", "false", "off", "0"];

/// A switch as `bool`: `y`, `yes`, `t`, `true`, `on`, `1` and `n`, `no`,
/// `f`, `false`, `off`, `0`, in any ASCII case; anything else is an error.
#[derive(Clone, Copy, Debug, Default)]
pub struct BoolishValueParser;

impl BoolishValueParser {
    /// The parser.
    pub fn new() -> Self {
        BoolishValueParser
    }
}

impl TypedValueParser for BoolishValueParser {
    type Value = bool;

    fn parse_ref(&self, _arg: Option<&Arg>, value: &OsStr) -> Result<bool, Error> {
        let text = to_str(value)?;
        if in_set(&TRUTHY, text) {
            Ok(true)
        } else if in_set(&FALSEY, text) {
            Ok(false)
        } else {
            Err(Error::raw(
                ErrorKind::InvalidValue,
                "expected one of y, yes, t, true, on, 1, n, no, f, false, off, 0",
            ))
        }
    }
}

/// A switch as `bool` that never fails: `false` for the empty value and
/// for `n`, `no`, `f`, `false`, `off`, `0` in any ASCII case, `true` for
/// anything else.
#[derive(Clone, Copy, Debug, Default)]
pub struct FalseyValueParser;

impl FalseyValueParser {
    /// The parser.
    pub fn new() -> Self {
        FalseyValueParser
    }
}

impl TypedValueParser for FalseyValueParser {
    type Value = bool;

    fn parse_ref(&self, _arg: Option<&Arg>, value: &OsStr) -> Result<bool, Error> {
        let text = to_str(value)?;
        Ok(!(text.is_empty() || in_set(&FALSEY, text)))
    }
}

/// Whether `text` is one of `set`, ASCII letters compared without case.
fn in_set(set: &[&str], text: &str) -> bool {
    for word in set {
        if word.eq_ignore_ascii_case(text) {
            return true;
        }
    }
    false
}

/// `TypedValueParser::map`: another parser's values passed through a
/// function.
#[derive(Clone, Debug)]
pub struct MapValueParser<P, F> {
    parser: P,
    f: F,
}

impl<P, F, T> TypedValueParser for MapValueParser<P, F>
where
    P: TypedValueParser,
    T: Clone + Send + Sync + 'static,
    F: Fn(P::Value) -> T + Clone + Send + Sync + 'static,
{
    type Value = T;

    fn parse_ref(&self, arg: Option<&Arg>, value: &OsStr) -> Result<T, Error> {
        self.parser.parse_ref(arg, value).map(&self.f)
    }

    fn possible_values(&self) -> Option<Vec<PossibleValue>> {
        self.parser.possible_values()
    }
}

/// `TypedValueParser::try_map`: another parser's values passed through a
/// function that may reject them.
#[derive(Clone, Debug)]
pub struct TryMapValueParser<P, F> {
    parser: P,
    f: F,
}

impl<P, F, T, E> TypedValueParser for TryMapValueParser<P, F>
where
    P: TypedValueParser,
    T: Clone + Send + Sync + 'static,
    E: fmt::Display,
    F: Fn(P::Value) -> Result<T, E> + Clone + Send + Sync + 'static,
{
    type Value = T;

    fn parse_ref(&self, arg: Option<&Arg>, value: &OsStr) -> Result<T, Error> {
        let parsed = self.parser.parse_ref(arg, value)?;
        (self.f)(parsed).map_err(|e| Error::raw(ErrorKind::ValueValidation, e))
    }

    fn possible_values(&self) -> Option<Vec<PossibleValue>> {
        self.parser.possible_values()
    }
}
