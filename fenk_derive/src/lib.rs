//! The derives of the fenk command-line library. All their logic is the C++ core under
//! `core/`; this crate declares them to the compiler and bridges each call to the core.
//! Their attributes are described in the
//! [attribute reference](../fenk/_derive/index.html) of `fenk`, which re-exports them.

use proc_macro::TokenStream;

mod bridge;

use bridge::{expand, Kind};

/// Makes the unit variants of an enum the possible values of an argument: implements
/// `fenk::ValueEnum`, named by the variants in kebab case, with their doc comments as help.
/// A field of such a type accepts exactly those names; the enum must also be `Clone`.
///
/// Reads `#[value(...)]` (and the older `#[fenk(...)]`) on the enum and its variants; see the
/// [attribute reference](../fenk/_derive/index.html) for every key.
#[proc_macro_derive(ValueEnum, attributes(fenk, value))]
pub fn value_enum(input: TokenStream) -> TokenStream {
    expand(Kind::ValueEnum, input)
}

/// Makes a struct or an enum a complete command line: implements `fenk::Parser` and
/// `fenk::CommandFactory`, and what `Args` (for a struct) or `Subcommand` (for an enum) does.
/// The command is named after the package unless `#[command(name = "...")]` says otherwise.
///
/// Reads `#[command(...)]`, `#[arg(...)]` and `#[group(...)]`, and the older spellings
/// `#[fenk(...)]` and `#[tindravel(...)]`, which stand for whichever of the three the item
/// needs; see the [attribute reference](../fenk/_derive/index.html) for every key.
#[proc_macro_derive(Parser, attributes(fenk, tindravel, command, arg, group))]
pub fn parser(input: TokenStream) -> TokenStream {
    expand(Kind::Parser, input)
}

/// Makes each variant of an enum a subcommand: implements `fenk::Subcommand` and
/// `fenk::FromArgMatches`. A unit variant takes no arguments, a struct-like variant's fields
/// are its arguments, and a tuple variant of one `Args` type takes that struct's arguments.
///
/// Reads `#[command(...)]`, `#[arg(...)]` and `#[group(...)]` (and the older `#[fenk(...)]`);
/// see the [attribute reference](../fenk/_derive/index.html) for every key.
#[proc_macro_derive(Subcommand, attributes(fenk, command, arg, group))]
pub fn subcommand(input: TokenStream) -> TokenStream {
    expand(Kind::Subcommand, input)
}

/// Makes the fields of a struct a reusable set of arguments, for `#[command(flatten)]` fields
/// and one-field subcommand variants: implements `fenk::Args` and `fenk::FromArgMatches`.
///
/// Reads `#[command(...)]`, `#[arg(...)]` and `#[group(...)]` (and the older `#[fenk(...)]`);
/// see the [attribute reference](../fenk/_derive/index.html) for every key.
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
