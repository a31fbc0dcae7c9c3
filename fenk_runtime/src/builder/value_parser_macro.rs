//! The machinery of `value_parser!` for the types it does not match by name.
//!
//! The macro calls `value_parser` on `probe::<T>()`. Method lookup tries the
//! inherent methods of `Probe<T>`, then of what it dereferences to,
//! `EnumProbe<T>`, then of `FromStrProbe<T>`, and takes the first whose impl
//! applies: one impl per built-in type on `Probe`, one for any `ValueEnum` on
//! `EnumProbe`, one for any `FromStr` type on `FromStrProbe`. No trait has to
//! be in scope, a built-in type is settled at the first step by matching one
//! impl's type, and each method returns its parser by type, so
//! `Arg::value_parser` receives a plain value (for the built-ins a unit
//! struct) and nothing is erased at the call site.

use std::ffi::OsString;
use std::fmt;
use std::marker::PhantomData;
use std::ops::Deref;
use std::path::PathBuf;
use std::str::FromStr;

use super::value_parser::{
    BoolValueParser, EnumValueParser, FromStrValueParser, IntValueParser, OsStringValueParser,
    PathBufValueParser, StringValueParser,
};
use crate::traits::value_enum::ValueEnum;

/// The value `value_parser!(T)` calls `value_parser` on.
pub fn probe<T>() -> Probe<T> {
    Probe(EnumProbe(FromStrProbe(PhantomData)))
}

/// First step of the lookup: the built-in types.
pub struct Probe<T>(EnumProbe<T>);

/// Second step: a `ValueEnum`.
pub struct EnumProbe<T>(FromStrProbe<T>);

/// Last step: any other `FromStr` type whose error implements `Display`.
pub struct FromStrProbe<T>(PhantomData<fn() -> T>);

impl<T> Deref for Probe<T> {
    type Target = EnumProbe<T>;

    fn deref(&self) -> &EnumProbe<T> {
        &self.0
    }
}

impl<T> Deref for EnumProbe<T> {
    type Target = FromStrProbe<T>;

    fn deref(&self) -> &FromStrProbe<T> {
        &self.0
    }
}

impl<T: ValueEnum + Clone + Send + Sync + 'static> EnumProbe<T> {
    /// The parser of a `ValueEnum`.
    pub fn value_parser(&self) -> EnumValueParser<T> {
        EnumValueParser::new()
    }
}

impl<T> FromStrProbe<T>
where
    T: FromStr + Clone + Send + Sync + 'static,
    T::Err: fmt::Display,
{
    /// The parser of a `FromStr` type.
    pub fn value_parser(&self) -> FromStrValueParser<T> {
        FromStrValueParser::new()
    }
}

macro_rules! builtin {
    ($($t:ty => $parser:ty = $make:expr;)*) => {$(
        impl Probe<$t> {
            /// The built-in parser of the type.
            pub fn value_parser(&self) -> $parser {
                $make
            }
        }
    )*};
}

builtin! {
    String => StringValueParser = StringValueParser;
    OsString => OsStringValueParser = OsStringValueParser;
    PathBuf => PathBufValueParser = PathBufValueParser;
    bool => BoolValueParser = BoolValueParser;
    i8 => IntValueParser<i8> = IntValueParser::new();
    i16 => IntValueParser<i16> = IntValueParser::new();
    i32 => IntValueParser<i32> = IntValueParser::new();
    i64 => IntValueParser<i64> = IntValueParser::new();
    isize => IntValueParser<isize> = IntValueParser::new();
    u8 => IntValueParser<u8> = IntValueParser::new();
    u16 => IntValueParser<u16> = IntValueParser::new();
    u32 => IntValueParser<u32> = IntValueParser::new();
    u64 => IntValueParser<u64> = IntValueParser::new();
    usize => IntValueParser<usize> = IntValueParser::new();
    i128 => FromStrValueParser<i128> = FromStrValueParser::new();
    u128 => FromStrValueParser<u128> = FromStrValueParser::new();
    f32 => FromStrValueParser<f32> = FromStrValueParser::new();
    f64 => FromStrValueParser<f64> = FromStrValueParser::new();
    char => FromStrValueParser<char> = FromStrValueParser::new();
}
