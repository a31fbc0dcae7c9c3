//! The bridge between the compiler's token streams and the C++ core.
//!
//! The input is flattened into the wire buffer that `core/src/syntax/wire.h` describes (and
//! this file mirrors); every span goes into a table this call owns and travels as its index,
//! index 0 being the call site. The core answers with a buffer in the same layout, rebuilt
//! here into a token stream with the spans looked up again. Environment look-ups of the core
//! are answered with `std::env::var_os`.
//!
//! Nothing the core returns can make this panic: a malformed buffer, an unknown span id or a
//! token the compiler would refuse becomes one `compile_error!` at the call site. Calls into
//! the compiler's token API are the cost of a small derive, so each output group is collected
//! with one `TokenStream::from_iter`.

use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};
use std::ffi::{c_int, c_void};
use std::fmt::Write;

/// What the core is asked to do; the values are `RequestKind` of `core/src/lib.h`.
#[derive(Clone, Copy)]
#[repr(u32)]
pub(crate) enum Kind {
    Args = 0,
    Subcommand = 1,
    ValueEnum = 2,
    Parser = 3,
    Roundtrip = 4,
}

const IDENT: u8 = 0x01;
const RAW_IDENT: u8 = 0x02;
const PUNCT_ALONE: u8 = 0x03;
const PUNCT_JOINT: u8 = 0x04;
const LITERAL: u8 = 0x05;
const OPEN_PARENTHESIS: u8 = 0x06;
const OPEN_BRACE: u8 = 0x07;
const OPEN_BRACKET: u8 = 0x08;
const OPEN_NONE: u8 = 0x09;
const CLOSE: u8 = 0x0A;

type EnvFn = extern "C" fn(*mut c_void, *const u8, usize, *mut *const u8, *mut usize) -> c_int;

extern "C" {
    fn fenk_expand(
        kind: u32,
        input: *const u8,
        input_len: usize,
        env: EnvFn,
        env_ctx: *mut c_void,
        out: *mut *mut u8,
        out_len: *mut usize,
    ) -> c_int;
    fn fenk_free(data: *mut u8);
}

/// Runs one request through the core and returns its tokens.
pub(crate) fn expand(kind: Kind, input: TokenStream) -> TokenStream {
    let mut spans = vec![Span::call_site()];
    let mut buffer = Vec::new();
    flatten(input, &mut buffer, &mut spans);
    let output = match call_core(kind, &buffer) {
        Some(output) => output,
        None => return compile_error("internal error in the derive: the core produced no output"),
    };
    rebuild(output.bytes(), &spans).unwrap_or_else(|why| {
        compile_error(&format!(
            "internal error in the derive: malformed token buffer from the core: {why}"
        ))
    })
}

/// `input` and what comes back from the core's identity request, each printed with `{:?}`
/// (every token, its spacing and its span) and with `{}`, as the string literals of
/// `[input_debug, output_debug, input_text, output_text]`.
pub(crate) fn roundtrip_report(input: TokenStream) -> TokenStream {
    let output = expand(Kind::Roundtrip, input.clone());
    let texts = [
        format!("{input:?}"),
        format!("{output:?}"),
        input.to_string(),
        output.to_string(),
    ];
    let mut items = Vec::with_capacity(7);
    for (i, text) in texts.iter().enumerate() {
        if i > 0 {
            items.push(TokenTree::Punct(Punct::new(',', Spacing::Alone)));
        }
        items.push(TokenTree::Literal(Literal::string(text)));
    }
    TokenTree::Group(Group::new(Delimiter::Bracket, items.into_iter().collect())).into()
}

/// The core's output buffer, released on drop.
struct Output {
    data: *mut u8,
    len: usize,
}

impl Output {
    fn bytes(&self) -> &[u8] {
        if self.len == 0 {
            &[]
        } else {
            // SAFETY: the core handed over `len` initialised bytes at `data`, ours until freed.
            unsafe { std::slice::from_raw_parts(self.data, self.len) }
        }
    }
}

impl Drop for Output {
    fn drop(&mut self) {
        // SAFETY: `data` came from `fenk_expand` and is freed once.
        unsafe { fenk_free(self.data) }
    }
}

fn call_core(kind: Kind, input: &[u8]) -> Option<Output> {
    let mut answers = EnvAnswers(Vec::new());
    let mut data = std::ptr::null_mut();
    let mut len = 0usize;
    // SAFETY: every pointer is valid for the call, which never unwinds; the core copies each
    // environment answer before `answers` goes away.
    let produced = unsafe {
        fenk_expand(
            kind as u32,
            input.as_ptr(),
            input.len(),
            answer_env,
            &mut answers as *mut EnvAnswers as *mut c_void,
            &mut data,
            &mut len,
        )
    };
    if produced == 0 || data.is_null() {
        return None;
    }
    Some(Output { data, len })
}

/// The values handed to the core, kept until the call returns.
struct EnvAnswers(Vec<String>);

extern "C" fn answer_env(
    ctx: *mut c_void,
    name: *const u8,
    name_len: usize,
    value: *mut *const u8,
    value_len: *mut usize,
) -> c_int {
    if ctx.is_null() || name.is_null() || name_len == 0 || value.is_null() || value_len.is_null() {
        return 0;
    }
    // SAFETY: `ctx` is the `EnvAnswers` of `call_core`; the core passes `name_len` bytes.
    let (answers, name) = unsafe {
        (
            &mut *(ctx as *mut EnvAnswers),
            std::slice::from_raw_parts(name, name_len),
        )
    };
    let Ok(name) = std::str::from_utf8(name) else {
        return 0;
    };
    if name.contains(['=', '\0']) {
        return 0;
    }
    // Unset and not Unicode are the same answer.
    let Some(text) = std::env::var_os(name).and_then(|v| v.into_string().ok()) else {
        return 0;
    };
    // The String's bytes stay put when the Vec grows.
    answers.0.push(text);
    let Some(text) = answers.0.last() else {
        return 0;
    };
    // SAFETY: both out-pointers were checked above and point into the core's frame.
    unsafe {
        *value = text.as_ptr();
        *value_len = text.len();
    }
    1
}

fn push_span(buffer: &mut Vec<u8>, spans: &mut Vec<Span>, span: Span) {
    buffer.extend_from_slice(&(spans.len() as u32).to_le_bytes());
    spans.push(span);
}

fn push_text(buffer: &mut Vec<u8>, text: &str) {
    buffer.extend_from_slice(&(text.len() as u32).to_le_bytes());
    buffer.extend_from_slice(text.as_bytes());
}

/// Writes `input` into `buffer`, each token's span into `spans`. Walks with an explicit stack
/// so that no nesting depth can overflow this thread's stack.
fn flatten(input: TokenStream, buffer: &mut Vec<u8>, spans: &mut Vec<Span>) {
    let mut text = String::new();
    let mut stack = vec![input.into_iter()];
    while let Some(level) = stack.last_mut() {
        let Some(tree) = level.next() else {
            stack.pop();
            if !stack.is_empty() {
                buffer.push(CLOSE);
            }
            continue;
        };
        match tree {
            TokenTree::Ident(ident) => {
                text.clear();
                let _ = write!(text, "{ident}");
                let (tag, name) = match text.strip_prefix("r#") {
                    Some(name) => (RAW_IDENT, name),
                    None => (IDENT, text.as_str()),
                };
                buffer.push(tag);
                push_span(buffer, spans, ident.span());
                push_text(buffer, name);
            }
            TokenTree::Punct(punct) => {
                buffer.push(match punct.spacing() {
                    Spacing::Joint => PUNCT_JOINT,
                    _ => PUNCT_ALONE,
                });
                push_span(buffer, spans, punct.span());
                // Every punctuation character the compiler makes is ASCII.
                buffer.push(punct.as_char() as u8);
            }
            TokenTree::Literal(literal) => {
                text.clear();
                let _ = write!(text, "{literal}");
                buffer.push(LITERAL);
                push_span(buffer, spans, literal.span());
                push_text(buffer, &text);
            }
            TokenTree::Group(group) => {
                buffer.push(match group.delimiter() {
                    Delimiter::Parenthesis => OPEN_PARENTHESIS,
                    Delimiter::Brace => OPEN_BRACE,
                    Delimiter::Bracket => OPEN_BRACKET,
                    Delimiter::None => OPEN_NONE,
                });
                push_span(buffer, spans, group.span());
                stack.push(group.stream().into_iter());
            }
        }
    }
}

struct Open {
    delimiter: Delimiter,
    span: Span,
    trees: Vec<TokenTree>,
}

/// Rebuilds the core's buffer into tokens, checking every token before the compiler sees it.
/// Written as one flat loop: proc-macro crates usually build unoptimised, and this runs for
/// every output token.
fn rebuild(bytes: &[u8], spans: &[Span]) -> Result<TokenStream, String> {
    let mut open = vec![Open {
        delimiter: Delimiter::None,
        span: Span::call_site(),
        trees: Vec::new(),
    }];
    let mut pos = 0;
    while pos < bytes.len() {
        let tag = bytes[pos];
        pos += 1;
        if tag == CLOSE {
            if open.len() == 1 {
                return Err("group close without an open group".into());
            }
            let Some(done) = open.pop() else { break };
            let mut group = Group::new(done.delimiter, done.trees.into_iter().collect());
            group.set_span(done.span);
            if let Some(parent) = open.last_mut() {
                parent.trees.push(TokenTree::Group(group));
            }
            continue;
        }
        let id = read_u32(bytes, &mut pos)? as usize;
        let Some(&span) = spans.get(id) else {
            return Err(format!("unknown span id {id}"));
        };
        let tree = match tag {
            IDENT | RAW_IDENT | LITERAL => {
                let len = read_u32(bytes, &mut pos)? as usize;
                if len == 0 || bytes.len() - pos < len {
                    return Err("empty or truncated text".into());
                }
                let text = &bytes[pos..pos + len];
                pos += len;
                let Ok(text) = std::str::from_utf8(text) else {
                    return Err("text is not UTF-8".into());
                };
                if tag == LITERAL {
                    let Ok(mut literal) = text.parse::<Literal>() else {
                        return Err(format!("invalid literal `{text}`"));
                    };
                    literal.set_span(span);
                    TokenTree::Literal(literal)
                } else {
                    TokenTree::Ident(make_ident(text, tag == RAW_IDENT, span)?)
                }
            }
            PUNCT_ALONE | PUNCT_JOINT => {
                let Some(&c) = bytes.get(pos) else {
                    return Err("truncated token".into());
                };
                pos += 1;
                if !PUNCTUATION.contains(&c) {
                    return Err(format!("byte {c} is no punctuation"));
                }
                let spacing = if tag == PUNCT_JOINT {
                    Spacing::Joint
                } else {
                    Spacing::Alone
                };
                let mut punct = Punct::new(c as char, spacing);
                punct.set_span(span);
                TokenTree::Punct(punct)
            }
            OPEN_PARENTHESIS | OPEN_BRACE | OPEN_BRACKET | OPEN_NONE => {
                let delimiter = match tag {
                    OPEN_PARENTHESIS => Delimiter::Parenthesis,
                    OPEN_BRACE => Delimiter::Brace,
                    OPEN_BRACKET => Delimiter::Bracket,
                    _ => Delimiter::None,
                };
                open.push(Open {
                    delimiter,
                    span,
                    trees: Vec::new(),
                });
                continue;
            }
            other => return Err(format!("unknown tag {other}")),
        };
        if let Some(innermost) = open.last_mut() {
            innermost.trees.push(tree);
        }
    }
    if open.len() != 1 {
        return Err("group not closed".into());
    }
    Ok(open
        .pop()
        .map(|top| top.trees.into_iter().collect())
        .unwrap_or_default())
}

fn read_u32(bytes: &[u8], pos: &mut usize) -> Result<u32, String> {
    let p = *pos;
    if bytes.len() - p < 4 {
        return Err("truncated token".into());
    }
    *pos = p + 4;
    Ok(u32::from_le_bytes([
        bytes[p],
        bytes[p + 1],
        bytes[p + 2],
        bytes[p + 3],
    ]))
}

/// The characters `Punct::new` accepts.
const PUNCTUATION: &[u8] = b"=<>!~+-*/%^&|@.,;:#$?'";

/// `Ident::new` and `Ident::new_raw` panic on text that is no identifier; ASCII text is
/// checked here by the rules they apply, other text by letting them check and catching.
fn make_ident(text: &str, raw: bool, span: Span) -> Result<Ident, String> {
    let refused = || format!("`{}{text}` is no identifier", if raw { "r#" } else { "" });
    if !text.is_ascii() {
        return std::panic::catch_unwind(|| {
            if raw {
                Ident::new_raw(text, span)
            } else {
                Ident::new(text, span)
            }
        })
        .map_err(|_| refused());
    }
    let b = text.as_bytes();
    let mut word = !b[0].is_ascii_digit();
    for &c in b {
        if !(c == b'_' || c.is_ascii_alphanumeric()) {
            word = false;
            break;
        }
    }
    let ok = if raw {
        word && !matches!(text, "_" | "super" | "self" | "Self" | "crate")
    } else {
        word || text == "$crate"
    };
    if !ok {
        return Err(refused());
    }
    Ok(if raw {
        Ident::new_raw(text, span)
    } else {
        Ident::new(text, span)
    })
}

/// `::core::compile_error! { "message" }` at the call site.
fn compile_error(message: &str) -> TokenStream {
    let punct = |c, spacing| TokenTree::Punct(Punct::new(c, spacing));
    let ident = |name| TokenTree::Ident(Ident::new(name, Span::call_site()));
    let body = TokenTree::Literal(Literal::string(message)).into();
    [
        punct(':', Spacing::Joint),
        punct(':', Spacing::Alone),
        ident("core"),
        punct(':', Spacing::Joint),
        punct(':', Spacing::Alone),
        ident("compile_error"),
        punct('!', Spacing::Alone),
        TokenTree::Group(Group::new(Delimiter::Brace, body)),
    ]
    .into_iter()
    .collect()
}
