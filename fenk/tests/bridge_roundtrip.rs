//! Tokens sent through the derive bridge and the core come back identical: every token, its
//! kind, spacing, delimiter and span (compared through `{:?}`) and its text (`{}`, without
//! whitespace: the compiler prints its own input with layout hints that no token carries).

fn without_whitespace(text: &str) -> String {
    text.split_whitespace().collect()
}

macro_rules! assert_roundtrip {
    ($($tokens:tt)*) => {{
        let [input_debug, output_debug, input_text, output_text] = fenk_derive::__roundtrip!($($tokens)*);
        assert_eq!(output_debug, input_debug);
        assert_eq!(without_whitespace(output_text), without_whitespace(input_text));
        (input_debug, input_text)
    }};
}

#[test]
fn identifiers_lifetimes_and_punctuation() {
    let (debug, _) = assert_roundtrip! {
        r#type r#match r#fn self Self crate super _ ünïcödé
        'a 'static '_ &'a mut T
        x += 1; a::<b>::c -> => ..= ... <<= >>= && || != :: # $ ? @ ~ ^ % ;
        #[doc = "x"] #![allow(dead_code)]
    };
    assert!(
        debug.contains("Joint"),
        "the stream holds joint punctuation: {debug}"
    );
}

#[test]
fn every_literal_form() {
    assert_roundtrip! {
        1 1u8 -1i8 0x_ffu64 0o17 0b1010_1010 1_000usize 1.5 1.5e-3f32 2e10 1f64
        'c' '\n' '\u{1F600}' '\'' b'x' b'\x7f'
        "plain" "esc\"aped\\\n\t" "ünï 😀" r"raw" r#"raw "quoted""# r##"x"#y"##
        b"bytes\x00" br"raw bytes" br#"x"# c"c string" cr"raw c"
        "suffixed"suffix 1custom
    };
}

#[test]
fn nested_groups_of_every_delimiter() {
    assert_roundtrip! {
        { [ ( ) ] } fn f<'a, T: ?Sized + 'a>(x: &'a T) -> impl Fn() -> Vec<Vec<u8>> {
            match x { Some((a, [b, ..])) => { a } _ => {} }
        }
        ((((((((((((((((deep))))))))))))))))
        [] () {}
    };
}

// A `$t:ty` fragment reaches a proc macro inside an invisible group, which must survive.
macro_rules! through_fragments {
    ($t:ty, $e:expr, $i:ident, $l:lifetime) => {
        assert_roundtrip! { type X = $t; const C: u8 = $e; fn $i<$l>() {} $crate::x }
    };
}

#[test]
fn invisible_groups_from_macro_fragments() {
    let (debug, _) = through_fragments!(Vec<Option<u8>>, 1 + 2, named, 'life);
    assert!(
        debug.contains("delimiter: None"),
        "the fragments arrive in invisible groups: {debug}"
    );
}

#[test]
fn empty_input() {
    assert_roundtrip! {};
}

// The core's environment look-ups are answered from the compiler's process: cargo sets the
// package name while it compiles this test.
#[test]
fn package_name_reaches_the_core() {
    #[derive(fenk::Parser)]
    struct Cli {}
    let command = <Cli as fenk::CommandFactory>::command();
    assert_eq!(command.get_name(), env!("CARGO_PKG_NAME"));
}
