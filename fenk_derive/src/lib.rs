//! The derives of the fenk command-line library. All their logic is the C++ core under
//! `core/`; this crate declares them to the compiler and bridges each call to the core.

use proc_macro::TokenStream;

mod bridge;

use bridge::{expand, Kind};

#[proc_macro_derive(ValueEnum, attributes(fenk, value))]
pub fn value_enum(input: TokenStream) -> TokenStream {
    expand(Kind::ValueEnum, input)
}

#[proc_macro_derive(Parser, attributes(fenk, tindravel, command, arg, group))]
pub fn parser(input: TokenStream) -> TokenStream {
    expand(Kind::Parser, input)
}

#[proc_macro_derive(Subcommand, attributes(fenk, command, arg, group))]
pub fn subcommand(input: TokenStream) -> TokenStream {
    expand(Kind::Subcommand, input)
}

#[proc_macro_derive(Args, attributes(fenk, command, arg, group))]
pub fn args(input: TokenStream) -> TokenStream {
    expand(Kind::Args, input)
}

/// Sends its input through the bridge and the core unchanged and expands to the string
/// literals `[input_debug, output_debug, input_text, output_text]`, for the round-trip test.
#[doc(hidden)]
#[proc_macro]
pub fn __roundtrip(input: TokenStream) -> TokenStream {
    bridge::roundtrip_report(input)
}
