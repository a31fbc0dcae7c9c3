//! The lower floor: a derive that takes its item and returns nothing. What a crate using it
//! costs beyond the same crate without it is rustc's own price for calling a derive.
extern crate proc_macro;
use proc_macro::TokenStream;

#[proc_macro_derive(Noop, attributes(noop))]
pub fn derive_noop(_input: TokenStream) -> TokenStream {
    TokenStream::new()
}
