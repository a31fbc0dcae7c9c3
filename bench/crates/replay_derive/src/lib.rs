//! The floor for any derive emitting given tokens: `#[derive(Replay)]` returns, for the item it
//! is called on, the recorded text of what fenk's derive returned for that item, parsed with one
//! `str::parse::<TokenStream>()`.
//!
//! The texts live in `$FENK_REPLAY_DIR/<crate>.txt` (the crate being compiled is the
//! `CARGO_PKG_NAME` cargo hands to rustc), each after a line `//~ replay <ItemName>`. The file is
//! read once per compilation, a fixed cost per crate.
extern crate proc_macro;
use proc_macro::{TokenStream, TokenTree};
use std::collections::HashMap;
use std::sync::OnceLock;

const MARK: &str = "//~ replay ";

fn texts() -> &'static Result<HashMap<String, String>, String> {
    static TEXTS: OnceLock<Result<HashMap<String, String>, String>> = OnceLock::new();
    TEXTS.get_or_init(|| {
        let dir = std::env::var("FENK_REPLAY_DIR").map_err(|_| "FENK_REPLAY_DIR unset")?;
        let krate = std::env::var("CARGO_PKG_NAME").map_err(|_| "CARGO_PKG_NAME unset")?;
        let path = format!("{dir}/{krate}.txt");
        let all = std::fs::read_to_string(&path).map_err(|e| format!("{path}: {e}"))?;
        Ok(all
            .split(MARK)
            .skip(1)
            .map(|chunk| {
                let (name, body) = chunk.split_once('\n').unwrap_or((chunk, ""));
                (name.trim().to_string(), body.to_string())
            })
            .collect())
    })
}

fn item_name(input: TokenStream) -> Option<String> {
    let mut after_keyword = false;
    for tree in input {
        if let TokenTree::Ident(ident) = tree {
            let text = ident.to_string();
            if after_keyword {
                return Some(text);
            }
            after_keyword = matches!(text.as_str(), "struct" | "enum");
        }
    }
    None
}

fn error(message: &str) -> TokenStream {
    format!("::core::compile_error!({message:?});")
        .parse()
        .unwrap()
}

#[proc_macro_derive(Replay, attributes(arg, command, group, value, fenk, tindravel))]
pub fn derive_replay(input: TokenStream) -> TokenStream {
    let texts = match texts() {
        Ok(texts) => texts,
        Err(why) => return error(&format!("replay: {why}")),
    };
    let Some(name) = item_name(input) else {
        return error("replay: no item name");
    };
    let Some(text) = texts.get(&name) else {
        return error(&format!("replay: no text for {name}"));
    };
    text.parse()
        .unwrap_or_else(|e| error(&format!("replay: {name}: {e}")))
}
