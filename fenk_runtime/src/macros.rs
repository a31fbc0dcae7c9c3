//! `value_parser!`.

/// The value parser of a type: `fenk::value_parser!(u16)`.
///
/// Generated code writes it for every argument field, with the field's value
/// type. It picks, in this order: the built-in parser of `String`,
/// `OsString`, `PathBuf`, `bool`, an integer type, `f32`/`f64` or `char`;
/// `EnumValueParser` for a type implementing `ValueEnum`; `FromStrValueParser`
/// for any other type implementing `FromStr` whose error implements `Display`.
///
/// A primitive type written as its bare name (`u16`, `bool`, ...) is matched
/// by name, the cheapest for the compiler. Every other type goes through one
/// method lookup that needs no trait in scope. Either way the result is the
/// typed parser (`fenk::value_parser!(u16).range(1..)`), which
/// `Arg::value_parser` takes as it is.
#[macro_export]
macro_rules! value_parser {
    (bool) => {
        $crate::builder::BoolValueParser
    };
    (u8) => {
        $crate::builder::IntValueParser::<u8>::new()
    };
    (u16) => {
        $crate::builder::IntValueParser::<u16>::new()
    };
    (u32) => {
        $crate::builder::IntValueParser::<u32>::new()
    };
    (u64) => {
        $crate::builder::IntValueParser::<u64>::new()
    };
    (usize) => {
        $crate::builder::IntValueParser::<usize>::new()
    };
    (i8) => {
        $crate::builder::IntValueParser::<i8>::new()
    };
    (i16) => {
        $crate::builder::IntValueParser::<i16>::new()
    };
    (i32) => {
        $crate::builder::IntValueParser::<i32>::new()
    };
    (i64) => {
        $crate::builder::IntValueParser::<i64>::new()
    };
    (isize) => {
        $crate::builder::IntValueParser::<isize>::new()
    };
    (f32) => {
        $crate::builder::FromStrValueParser::<f32>::new()
    };
    (f64) => {
        $crate::builder::FromStrValueParser::<f64>::new()
    };
    (char) => {
        $crate::builder::FromStrValueParser::<char>::new()
    };
    ($ty:ty) => {
        $crate::__private::probe::<$ty>().value_parser()
    };
}
