//! A stand-in for the runtime that answers every path, method and macro the
//! expansion of the bench's struct shape names, in the cheapest shape found,
//! with one cargo feature per shape property put back as the runtime has it:
//!
//! - `drop`: `Command`, `Arg` and `ArgGroup` own heap data (drop glue);
//! - `id_cow`: `Id` holds a `Cow<'static, str>` (drop glue) instead of a `&'static str`;
//! - `id_from`: `Id::from` resolves through several `From` impls instead of an inherent fn;
//! - `id_into`: the inherent `Id::from` takes `impl IntoId` (four impls);
//! - `generic`: the builders take `impl Trait` parameters, one feature per kind: `gen_id`
//!   (`Arg::new`, `ArgGroup::new`, `ArgGroup::args`), `gen_text` (help, about, default
//!   texts, `Command::new`), `gen_parser` (`value_parser` and distinct parser types behind a
//!   trait), `gen_range` (`num_args`), `gen_error` (`Error::raw`);
//! - `probe`: `probe::<T>().value_parser()` goes through the runtime's autoderef chain
//!   with its trait bounds instead of one inherent impl per type;
//! - `bounds`: `ArgMatches::remove_*` demand `Any + Clone + Send + Sync`;
//! - `error_box`: `Error` is a box of owned texts with `From` impls beside the identity;
//! - `lifetime`: `Arg` carries a lifetime for its texts;
//! - `ref_self`: `ArgAction::takes_values` takes `&self`.
//!
//! Bodies do nothing useful: only the signatures matter to the user crate's check.

#![allow(non_upper_case_globals, dead_code, clippy::all)]

use std::marker::PhantomData;
use std::ops::RangeFrom;
#[cfg(feature = "gen_range")]
use std::ops::RangeInclusive;
use std::path::PathBuf;

// ------------------------------------------------------------------- Id

#[cfg(not(feature = "id_cow"))]
#[derive(Clone, Copy, PartialEq, Eq, Debug)]
pub struct Id(&'static str);

#[cfg(feature = "id_cow")]
#[derive(Clone, PartialEq, Eq, Debug)]
pub struct Id(std::borrow::Cow<'static, str>);

impl Id {
    fn of(name: &'static str) -> Id {
        #[cfg(not(feature = "id_cow"))]
        return Id(name);
        #[cfg(feature = "id_cow")]
        return Id(std::borrow::Cow::Borrowed(name));
    }
}

#[cfg(not(any(feature = "id_from", feature = "id_into")))]
impl Id {
    #[allow(clippy::should_implement_trait)]
    pub fn from(name: &'static str) -> Id {
        Id::of(name)
    }
}

#[cfg(all(feature = "id_into", not(feature = "id_from")))]
impl Id {
    #[allow(clippy::should_implement_trait)]
    pub fn from(name: impl IntoId) -> Id {
        name.into_id()
    }
}

#[cfg(feature = "id_into")]
pub trait IntoId {
    fn into_id(self) -> Id;
}
#[cfg(feature = "id_into")]
impl IntoId for &'static str {
    fn into_id(self) -> Id {
        Id::of(self)
    }
}
#[cfg(feature = "id_into")]
impl IntoId for String {
    fn into_id(self) -> Id {
        Id::of(Box::leak(self.into_boxed_str()))
    }
}
#[cfg(feature = "id_into")]
impl IntoId for &String {
    fn into_id(self) -> Id {
        Id::of(Box::leak(self.clone().into_boxed_str()))
    }
}
#[cfg(feature = "id_into")]
impl IntoId for &Id {
    fn into_id(self) -> Id {
        self.clone()
    }
}

// The generic builders take `impl Into<Id>`: one impl, beside the inherent `Id::from`.
#[cfg(all(feature = "gen_id", not(feature = "id_from")))]
impl From<&'static str> for Id {
    fn from(name: &'static str) -> Id {
        Id::of(name)
    }
}

#[cfg(feature = "id_from")]
impl From<&'static str> for Id {
    fn from(name: &'static str) -> Id {
        Id::of(name)
    }
}
#[cfg(feature = "id_from")]
impl From<String> for Id {
    fn from(name: String) -> Id {
        Id::of(Box::leak(name.into_boxed_str()))
    }
}
#[cfg(feature = "id_from")]
impl From<&String> for Id {
    fn from(name: &String) -> Id {
        Id::from(name.clone())
    }
}
#[cfg(feature = "id_from")]
impl From<&Id> for Id {
    fn from(id: &Id) -> Id {
        id.clone()
    }
}

// ------------------------------------------------------------------- texts and conversions

#[cfg(feature = "gen_text")]
pub trait IntoStr {
    fn into_str(self) -> &'static str;
}
#[cfg(feature = "gen_text")]
impl IntoStr for &'static str {
    fn into_str(self) -> &'static str {
        self
    }
}
#[cfg(feature = "gen_text")]
impl IntoStr for String {
    fn into_str(self) -> &'static str {
        Box::leak(self.into_boxed_str())
    }
}

#[cfg(feature = "gen_text")]
pub trait IntoOptionalStr {
    fn into_optional_str(self) -> Option<&'static str>;
}
#[cfg(feature = "gen_text")]
impl IntoOptionalStr for &'static str {
    fn into_optional_str(self) -> Option<&'static str> {
        Some(self)
    }
}
#[cfg(feature = "gen_text")]
impl IntoOptionalStr for String {
    fn into_optional_str(self) -> Option<&'static str> {
        Some(Box::leak(self.into_boxed_str()))
    }
}
#[cfg(feature = "gen_text")]
impl IntoOptionalStr for Option<&'static str> {
    fn into_optional_str(self) -> Option<&'static str> {
        self
    }
}

#[cfg(feature = "gen_text")]
pub trait IntoOsStr {
    fn into_os_str(self) -> &'static str;
}
#[cfg(feature = "gen_text")]
impl IntoOsStr for &'static str {
    fn into_os_str(self) -> &'static str {
        self
    }
}
#[cfg(feature = "gen_text")]
impl IntoOsStr for String {
    fn into_os_str(self) -> &'static str {
        Box::leak(self.into_boxed_str())
    }
}

#[derive(Clone, Copy, Debug)]
pub struct ValueRange {
    min: usize,
    max: usize,
}
#[cfg(feature = "gen_range")]
impl From<usize> for ValueRange {
    fn from(n: usize) -> Self {
        ValueRange { min: n, max: n }
    }
}
#[cfg(feature = "gen_range")]
impl From<RangeFrom<usize>> for ValueRange {
    fn from(r: RangeFrom<usize>) -> Self {
        ValueRange {
            min: r.start,
            max: usize::MAX,
        }
    }
}
#[cfg(feature = "gen_range")]
impl From<RangeInclusive<usize>> for ValueRange {
    fn from(r: RangeInclusive<usize>) -> Self {
        ValueRange {
            min: *r.start(),
            max: *r.end(),
        }
    }
}

// ------------------------------------------------------------------- actions and parsers

#[derive(Clone, Copy, Debug, PartialEq, Eq)]
pub enum ArgAction {
    Set,
    Append,
    SetTrue,
    SetFalse,
    Count,
}

impl ArgAction {
    #[cfg(not(feature = "ref_self"))]
    pub fn takes_values(self) -> bool {
        matches!(self, ArgAction::Set | ArgAction::Append)
    }
    #[cfg(feature = "ref_self")]
    pub fn takes_values(&self) -> bool {
        matches!(self, ArgAction::Set | ArgAction::Append)
    }
}

#[derive(Clone, Copy, Debug)]
pub struct ValueParser(u8);

pub mod builder {
    use super::*;

    #[cfg(not(feature = "gen_parser"))]
    pub const BoolValueParser: ValueParser = ValueParser(1);
    #[cfg(feature = "gen_parser")]
    #[derive(Clone, Copy, Debug)]
    pub struct BoolValueParser;

    #[derive(Clone, Copy, Debug)]
    pub struct IntValueParser<T>(PhantomData<fn() -> T>);

    #[cfg(not(feature = "gen_parser"))]
    impl<T> IntValueParser<T> {
        #[allow(clippy::new_ret_no_self)]
        pub fn new() -> ValueParser {
            ValueParser(2)
        }
    }
    #[cfg(feature = "gen_parser")]
    impl<T: Bounded> IntValueParser<T> {
        pub fn new() -> Self {
            IntValueParser(PhantomData)
        }
    }

    pub trait Bounded {}
    impl Bounded for u32 {}
    impl Bounded for u64 {}

    #[cfg(feature = "gen_parser")]
    #[derive(Clone, Copy, Debug)]
    pub struct StringValueParser;
    #[cfg(feature = "gen_parser")]
    #[derive(Clone, Copy, Debug)]
    pub struct PathBufValueParser;
    #[cfg(feature = "gen_parser")]
    #[derive(Clone, Copy, Debug)]
    pub struct FromStrValueParser<T>(PhantomData<fn() -> T>);

    #[cfg(feature = "gen_parser")]
    pub trait TypedValueParser: Clone + Send + Sync + 'static {
        type Value: Clone + Send + Sync + 'static;
    }
    #[cfg(feature = "gen_parser")]
    impl TypedValueParser for BoolValueParser {
        type Value = bool;
    }
    #[cfg(feature = "gen_parser")]
    impl TypedValueParser for StringValueParser {
        type Value = String;
    }
    #[cfg(feature = "gen_parser")]
    impl TypedValueParser for PathBufValueParser {
        type Value = PathBuf;
    }
    #[cfg(feature = "gen_parser")]
    impl<T: Bounded + Clone + Send + Sync + 'static> TypedValueParser for IntValueParser<T> {
        type Value = T;
    }
    #[cfg(feature = "gen_parser")]
    impl<T: std::str::FromStr + Clone + Send + Sync + 'static> TypedValueParser
        for FromStrValueParser<T>
    {
        type Value = T;
    }

    #[cfg(feature = "gen_parser")]
    pub trait IntoValueParser {
        fn into_value_parser(self) -> ValueParser;
    }
    #[cfg(feature = "gen_parser")]
    impl IntoValueParser for ValueParser {
        fn into_value_parser(self) -> ValueParser {
            self
        }
    }
    #[cfg(feature = "gen_parser")]
    impl<P: TypedValueParser> IntoValueParser for P {
        fn into_value_parser(self) -> ValueParser {
            ValueParser(0)
        }
    }
    #[cfg(feature = "gen_parser")]
    impl<const N: usize> IntoValueParser for [&'static str; N] {
        fn into_value_parser(self) -> ValueParser {
            ValueParser(3)
        }
    }
}

#[cfg(feature = "gen_parser")]
use builder::{IntoValueParser, PathBufValueParser, StringValueParser};

pub mod __private {
    use super::*;

    pub struct Probe<T>(EnumProbe<T>);
    pub struct EnumProbe<T>(FromStrProbe<T>);
    pub struct FromStrProbe<T>(PhantomData<fn() -> T>);

    pub fn probe<T>() -> Probe<T> {
        Probe(EnumProbe(FromStrProbe(PhantomData)))
    }

    #[cfg(not(feature = "gen_parser"))]
    type StringParser = ValueParser;
    #[cfg(feature = "gen_parser")]
    type StringParser = StringValueParser;
    #[cfg(not(feature = "gen_parser"))]
    type PathParser = ValueParser;
    #[cfg(feature = "gen_parser")]
    type PathParser = PathBufValueParser;

    fn string_parser() -> StringParser {
        #[cfg(not(feature = "gen_parser"))]
        return ValueParser(4);
        #[cfg(feature = "gen_parser")]
        return StringValueParser;
    }
    fn path_parser() -> PathParser {
        #[cfg(not(feature = "gen_parser"))]
        return ValueParser(5);
        #[cfg(feature = "gen_parser")]
        return PathBufValueParser;
    }

    impl Probe<String> {
        pub fn value_parser(&self) -> StringParser {
            string_parser()
        }
    }
    impl Probe<PathBuf> {
        pub fn value_parser(&self) -> PathParser {
            path_parser()
        }
    }

    #[cfg(feature = "probe")]
    impl<T> std::ops::Deref for Probe<T> {
        type Target = EnumProbe<T>;
        fn deref(&self) -> &EnumProbe<T> {
            &self.0
        }
    }
    #[cfg(feature = "probe")]
    impl<T> std::ops::Deref for EnumProbe<T> {
        type Target = FromStrProbe<T>;
        fn deref(&self) -> &FromStrProbe<T> {
            &self.0
        }
    }
    #[cfg(feature = "probe")]
    pub trait ValueEnum {}
    #[cfg(feature = "probe")]
    impl<T: ValueEnum + Clone + Send + Sync + 'static> EnumProbe<T> {
        pub fn value_parser(&self) -> ValueParser {
            ValueParser(6)
        }
    }
    #[cfg(feature = "probe")]
    impl<T> FromStrProbe<T>
    where
        T: std::str::FromStr + Clone + Send + Sync + 'static,
        T::Err: std::fmt::Display,
    {
        pub fn value_parser(&self) -> ValueParser {
            ValueParser(7)
        }
    }
    #[cfg(feature = "probe")]
    impl Probe<u8> {
        pub fn value_parser(&self) -> ValueParser {
            ValueParser(8)
        }
    }
    #[cfg(feature = "probe")]
    impl Probe<bool> {
        pub fn value_parser(&self) -> ValueParser {
            ValueParser(9)
        }
    }
}

// ------------------------------------------------------------------- builders

#[cfg(not(feature = "lifetime"))]
type Text = &'static str;

#[cfg(not(feature = "lifetime"))]
#[derive(Clone, Debug)]
pub struct Arg {
    id: Id,
    short: Option<char>,
    long: Option<&'static str>,
    value_name: Option<&'static str>,
    help: Option<Text>,
    long_help: Option<Text>,
    default_value: Option<&'static str>,
    num_args: Option<ValueRange>,
    value_parser: Option<ValueParser>,
    action: Option<ArgAction>,
    required: bool,
    #[cfg(feature = "drop")]
    owned: Vec<Id>,
}

#[cfg(feature = "lifetime")]
#[derive(Clone, Debug)]
pub struct Arg<'h> {
    id: Id,
    short: Option<char>,
    long: Option<&'h str>,
    value_name: Option<&'h str>,
    help: Option<&'h str>,
    long_help: Option<&'h str>,
    default_value: Option<&'h str>,
    num_args: Option<ValueRange>,
    value_parser: Option<ValueParser>,
    action: Option<ArgAction>,
    required: bool,
    #[cfg(feature = "drop")]
    owned: Vec<Id>,
}

macro_rules! arg_methods {
    ($text:ty) => {
        #[cfg(not(feature = "gen_id"))]
        pub fn new(id: &'static str) -> Self {
            Self::blank(Id::of(id))
        }
        #[cfg(feature = "gen_id")]
        pub fn new(id: impl Into<Id>) -> Self {
            Self::blank(id.into())
        }

        fn blank(id: Id) -> Self {
            Arg {
                id,
                short: None,
                long: None,
                value_name: None,
                help: None,
                long_help: None,
                default_value: None,
                num_args: None,
                value_parser: None,
                action: None,
                required: false,
                #[cfg(feature = "drop")]
                owned: Vec::new(),
            }
        }

        pub fn short(mut self, c: char) -> Self {
            self.short = Some(c);
            self
        }
        pub fn long(mut self, name: $text) -> Self {
            self.long = Some(name);
            self
        }
        pub fn value_name(mut self, name: $text) -> Self {
            self.value_name = Some(name);
            self
        }
        pub fn required(mut self, yes: bool) -> Self {
            self.required = yes;
            self
        }
        pub fn action(mut self, action: ArgAction) -> Self {
            self.action = Some(action);
            self
        }

        #[cfg(not(feature = "gen_text"))]
        pub fn help(mut self, text: $text) -> Self {
            self.help = Some(text);
            self
        }
        #[cfg(not(feature = "gen_text"))]
        pub fn long_help(mut self, text: Option<$text>) -> Self {
            self.long_help = text;
            self
        }
        #[cfg(not(feature = "gen_parser"))]
        pub fn value_parser(mut self, parser: ValueParser) -> Self {
            self.value_parser = Some(parser);
            self
        }
        #[cfg(not(feature = "gen_range"))]
        pub fn num_args(mut self, range: RangeFrom<usize>) -> Self {
            self.num_args = Some(ValueRange {
                min: range.start,
                max: usize::MAX,
            });
            self
        }
        #[cfg(not(feature = "gen_text"))]
        pub fn default_value(mut self, value: $text) -> Self {
            self.default_value = Some(value);
            self
        }

        #[cfg(feature = "gen_text")]
        pub fn help(mut self, text: impl IntoOptionalStr) -> Self {
            self.help = text.into_optional_str();
            self
        }
        #[cfg(feature = "gen_text")]
        pub fn long_help(mut self, text: impl IntoOptionalStr) -> Self {
            self.long_help = text.into_optional_str();
            self
        }
        #[cfg(feature = "gen_parser")]
        pub fn value_parser(mut self, parser: impl IntoValueParser) -> Self {
            self.value_parser = Some(parser.into_value_parser());
            self
        }
        #[cfg(feature = "gen_range")]
        pub fn num_args(mut self, range: impl Into<ValueRange>) -> Self {
            self.num_args = Some(range.into());
            self
        }
        #[cfg(feature = "gen_text")]
        pub fn default_value(mut self, value: impl IntoOsStr) -> Self {
            self.default_value = Some(value.into_os_str());
            self
        }
    };
}

#[cfg(not(feature = "lifetime"))]
impl Arg {
    arg_methods!(&'static str);
}

#[cfg(feature = "lifetime")]
impl<'h> Arg<'h> {
    arg_methods!(&'h str);
}

#[derive(Clone, Debug)]
pub struct ArgGroup {
    id: Id,
    multiple: bool,
    #[cfg(feature = "drop")]
    args: Vec<Id>,
}

impl ArgGroup {
    #[cfg(not(feature = "gen_id"))]
    pub fn new(id: &'static str) -> Self {
        Self::blank(Id::of(id))
    }
    #[cfg(feature = "gen_id")]
    pub fn new(id: impl Into<Id>) -> Self {
        Self::blank(id.into())
    }
    fn blank(id: Id) -> Self {
        ArgGroup {
            id,
            multiple: false,
            #[cfg(feature = "drop")]
            args: Vec::new(),
        }
    }
    pub fn multiple(mut self, yes: bool) -> Self {
        self.multiple = yes;
        self
    }
    #[cfg(not(feature = "gen_id"))]
    pub fn args<const N: usize>(self, ids: [Id; N]) -> Self {
        let _ = ids;
        self
    }
    #[cfg(feature = "gen_id")]
    pub fn args(self, ids: impl IntoIterator<Item = impl Into<Id>>) -> Self {
        for id in ids {
            let _: Id = id.into();
        }
        self
    }
}

#[derive(Clone, Debug)]
pub struct Command {
    name: &'static str,
    about: Option<&'static str>,
    long_about: Option<&'static str>,
    count: usize,
    #[cfg(feature = "drop")]
    args: Vec<u8>,
}

impl Command {
    #[cfg(not(feature = "gen_text"))]
    pub fn new(name: &'static str) -> Self {
        Self::blank(name)
    }
    #[cfg(feature = "gen_text")]
    pub fn new(name: impl IntoStr) -> Self {
        Self::blank(name.into_str())
    }
    fn blank(name: &'static str) -> Self {
        Command {
            name,
            about: None,
            long_about: None,
            count: 0,
            #[cfg(feature = "drop")]
            args: Vec::new(),
        }
    }
    #[cfg(not(feature = "lifetime"))]
    pub fn arg(mut self, arg: Arg) -> Self {
        self.count += arg.required as usize;
        self
    }
    #[cfg(feature = "lifetime")]
    pub fn arg(mut self, arg: Arg<'static>) -> Self {
        self.count += arg.required as usize;
        self
    }
    pub fn group(mut self, group: ArgGroup) -> Self {
        self.count += group.multiple as usize;
        self
    }
    #[cfg(not(feature = "gen_text"))]
    pub fn about(mut self, text: &'static str) -> Self {
        self.about = Some(text);
        self
    }
    #[cfg(not(feature = "gen_text"))]
    pub fn long_about(mut self, text: Option<&'static str>) -> Self {
        self.long_about = text;
        self
    }
    #[cfg(feature = "gen_text")]
    pub fn about(mut self, text: impl IntoOptionalStr) -> Self {
        self.about = text.into_optional_str();
        self
    }
    #[cfg(feature = "gen_text")]
    pub fn long_about(mut self, text: impl IntoOptionalStr) -> Self {
        self.long_about = text.into_optional_str();
        self
    }
}

// ------------------------------------------------------------------- matches and errors

#[derive(Clone, Debug, Default)]
pub struct ArgMatches {
    ids: Vec<(&'static str, usize)>,
}

#[cfg(not(feature = "bounds"))]
impl ArgMatches {
    pub fn remove_one<T>(&mut self, id: &str) -> Option<T> {
        let _ = id;
        None
    }
    pub fn remove_many<T>(&mut self, id: &str) -> Option<std::vec::IntoIter<T>> {
        let _ = id;
        None
    }
}

#[cfg(feature = "bounds")]
impl ArgMatches {
    pub fn remove_one<T: std::any::Any + Clone + Send + Sync>(&mut self, id: &str) -> Option<T> {
        let _ = id;
        None
    }
    pub fn remove_many<T: std::any::Any + Clone + Send + Sync>(
        &mut self,
        id: &str,
    ) -> Option<std::vec::IntoIter<T>> {
        let _ = id;
        None
    }
}

impl ArgMatches {
    pub fn contains_id(&self, id: &str) -> bool {
        self.ids.iter().any(|(have, _)| *have == id)
    }
}

pub mod error {
    #[derive(Clone, Copy, Debug, PartialEq, Eq)]
    pub enum ErrorKind {
        MissingRequiredArgument,
        ValueValidation,
    }
}

#[cfg(not(feature = "error_box"))]
#[derive(Debug)]
pub struct Error {
    kind: error::ErrorKind,
    message: &'static str,
}

#[cfg(not(feature = "error_box"))]
impl Error {
    #[cfg(not(feature = "gen_error"))]
    pub fn raw(kind: error::ErrorKind, message: &'static str) -> Error {
        Error { kind, message }
    }
    #[cfg(feature = "gen_error")]
    pub fn raw(kind: error::ErrorKind, message: impl std::fmt::Display) -> Error {
        let _ = message;
        Error { kind, message: "" }
    }
}

#[cfg(feature = "error_box")]
#[derive(Debug)]
pub struct Error {
    inner: Box<(error::ErrorKind, String, Vec<String>, Option<String>)>,
}

#[cfg(feature = "error_box")]
impl Error {
    #[cfg(not(feature = "gen_error"))]
    pub fn raw(kind: error::ErrorKind, message: &'static str) -> Error {
        Error {
            inner: Box::new((kind, message.to_owned(), Vec::new(), None)),
        }
    }
    #[cfg(feature = "gen_error")]
    pub fn raw(kind: error::ErrorKind, message: impl std::fmt::Display) -> Error {
        Error {
            inner: Box::new((kind, message.to_string(), Vec::new(), None)),
        }
    }
}

#[cfg(feature = "error_box")]
impl From<std::io::Error> for Error {
    fn from(e: std::io::Error) -> Error {
        Error::raw(error::ErrorKind::ValueValidation, "io").with(e.to_string())
    }
}
#[cfg(feature = "error_box")]
impl From<std::fmt::Error> for Error {
    fn from(_: std::fmt::Error) -> Error {
        Error::raw(error::ErrorKind::ValueValidation, "fmt")
    }
}
#[cfg(feature = "error_box")]
impl Error {
    fn with(mut self, tip: String) -> Error {
        self.inner.2.push(tip);
        self
    }
}

// ------------------------------------------------------------------- traits

pub trait FromArgMatches: Sized {
    fn from_arg_matches(matches: &ArgMatches) -> Result<Self, Error>;
    fn from_arg_matches_mut(matches: &mut ArgMatches) -> Result<Self, Error> {
        Self::from_arg_matches(matches)
    }
    fn update_from_arg_matches(&mut self, matches: &ArgMatches) -> Result<(), Error>;
    fn update_from_arg_matches_mut(&mut self, matches: &mut ArgMatches) -> Result<(), Error> {
        self.update_from_arg_matches(matches)
    }
}

pub trait CommandFactory: Sized {
    fn command() -> Command;
    fn command_for_update() -> Command;
}

pub trait Args: FromArgMatches + Sized {
    fn group_id() -> Option<Id> {
        None
    }
    fn augment_args(cmd: Command) -> Command;
    fn augment_args_for_update(cmd: Command) -> Command;
}

pub trait Parser: FromArgMatches + CommandFactory + Sized {}

pub trait Subcommand: FromArgMatches + Sized {}

pub trait ValueEnum: Sized {}
