//! The bridge between the compiler's token streams and the C++ core.
//!
//! The input is flattened into the wire buffer that `core/src/syntax/wire.h` describes (and
//! this file mirrors); every span goes into a table this call owns and travels as its index,
//! index 0 being the call site. The core answers in the output layout described there, rebuilt
//! here into a token stream with the spans looked up again. Environment look-ups of the core
//! are answered with `std::env::var_os`.
//!
//! The core checks every token it returns, so this only calls the compiler: a malformed
//! buffer, an unknown span id or text the compiler refuses becomes one `compile_error!` at
//! the call site, never a panic. Calls into the compiler's token API and this crate's own
//! unoptimised code are the cost of a small derive, so the literals and the groups made only of
//! call-site tokens come from one parse of a text the core writes, each group built here
//! is collected with one `TokenStream::from_iter`, and a group the core sends again is a copy
//! of the one built first (the compiler shares its stream).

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
const TAKE: u8 = 0x0B;
const TAKE_WITH_SPAN: u8 = 0x0C;
const IDENT_AGAIN: u8 = 0x0D;
const UNCHECKED_IDENT: u8 = 0x0E;
const UNCHECKED_RAW_IDENT: u8 = 0x0F;
const OPEN_KEPT_PARENTHESIS: u8 = 0x10;
const OPEN_KEPT_BRACE: u8 = 0x11;
const OPEN_KEPT_BRACKET: u8 = 0x12;
const OPEN_KEPT_NONE: u8 = 0x13;
const KEPT_GROUP_AGAIN: u8 = 0x14;
const KEPT_GROUP_LAST: u8 = 0x15;
const TAKE_KEPT: u8 = 0x16;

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
    let mut spans = Vec::with_capacity(512);
    spans.push(Span::call_site());
    // Room for a typical derive input, so that flattening rarely grows it.
    let mut buffer = Vec::with_capacity(8192);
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

/// `value` little-endian. Byte by byte: in an unoptimised build a slice extension of four
/// bytes costs several times as much, and this runs for every input token.
fn push_u32(buffer: &mut Vec<u8>, value: u32) {
    buffer.push(value as u8);
    buffer.push((value >> 8) as u8);
    buffer.push((value >> 16) as u8);
    buffer.push((value >> 24) as u8);
}

fn push_span(buffer: &mut Vec<u8>, spans: &mut Vec<Span>, span: Span) {
    push_u32(buffer, spans.len() as u32);
    spans.push(span);
}

fn push_text(buffer: &mut Vec<u8>, text: &str) {
    push_u32(buffer, text.len() as u32);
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

/// Deepest group nesting `rebuild` follows; the core's output nests a few groups deeper than
/// its input, which it caps at 256.
const MAX_DEPTH: usize = 1024;

/// What every level of `rebuild` reads from: the instructions, the trees parsed from the
/// text, and the first fault met.
struct Reader<'a> {
    bytes: &'a [u8],
    pos: usize,
    spans: &'a [Span],
    parsed: proc_macro::token_stream::IntoIter,
    /// Every identifier built so far, in order, for `IDENT_AGAIN`.
    idents: Vec<Ident>,
    /// The groups the core sends again, in the order built; `None` after their last use.
    kept: Vec<Option<Group>>,
    /// Set with `fault`; a plain flag, as it is tested for every tree.
    failed: bool,
    fault: String,
}

impl<'a> Reader<'a> {
    fn fail(&mut self, why: &str) -> Option<TokenTree> {
        if !self.failed {
            self.failed = true;
            self.fault = why.to_string();
        }
        None
    }

    fn parsed_tree(&mut self) -> Option<TokenTree> {
        match self.parsed.next() {
            Some(tree) => Some(tree),
            None => self.fail("the text holds fewer trees than taken"),
        }
    }

    /// The `number` at `pos` (seven bits a byte, the lowest first, at most five bytes), or
    /// `None` for one truncated or past 32 bits. Most take one byte, which the first test
    /// returns: this runs for every instruction, in an unoptimised build.
    #[inline(always)]
    fn number(&mut self) -> Option<u32> {
        let b = self.bytes;
        let mut p = self.pos;
        if p == b.len() {
            return None;
        }
        let first = b[p];
        if first < 0x80 {
            self.pos = p + 1;
            return Some(first as u32);
        }
        let mut value = (first & 0x7F) as u32;
        let mut shift = 7;
        loop {
            p += 1;
            if p == b.len() {
                return None;
            }
            let byte = b[p];
            if shift == 28 && byte > 0x0F {
                return None;
            }
            value |= ((byte & 0x7F) as u32) << shift;
            if byte < 0x80 {
                self.pos = p + 1;
                return Some(value);
            }
            shift += 7;
        }
    }

    /// The text of an identifier or literal at `pos`, with its length before it.
    fn text(&mut self) -> Option<&'a str> {
        let p = self.pos;
        if self.bytes.len() - p < 4 {
            return None;
        }
        let b = self.bytes;
        let len = le_u32(b, p) as usize;
        if b.len() - p - 4 < len {
            return None;
        }
        self.pos = p + 4 + len;
        std::str::from_utf8(&b[p + 4..p + 4 + len]).ok()
    }
}

/// The little-endian `u32` at `p`, where the caller has checked that four bytes are. Inlined
/// even in an unoptimised build, as it is read for every token.
#[inline(always)]
fn le_u32(b: &[u8], p: usize) -> u32 {
    (b[p] as u32) | (b[p + 1] as u32) << 8 | (b[p + 2] as u32) << 16 | (b[p + 3] as u32) << 24
}

/// The trees of one level (the top or one group's contents), read on demand so that each
/// level is collected by one `TokenStream::from_iter` without a list in between.
struct Level<'r, 'a> {
    reader: &'r mut Reader<'a>,
    /// Trees still to take, as they are, from the parsed text.
    taking: u32,
    depth: usize,
}

impl Iterator for Level<'_, '_> {
    type Item = TokenTree;

    fn next(&mut self) -> Option<TokenTree> {
        if self.taking > 0 {
            self.taking -= 1;
            return self.reader.parsed_tree();
        }
        let r = &mut *self.reader;
        if r.failed {
            return None;
        }
        let b = r.bytes;
        let p = r.pos;
        if p == b.len() {
            if self.depth > 0 {
                return r.fail("group not closed");
            }
            return None;
        }
        let tag = b[p];
        if tag == CLOSE {
            r.pos = p + 1;
            if self.depth == 0 {
                return r.fail("group close without an open group");
            }
            return None;
        }
        r.pos = p + 1;
        let Some(value) = r.number() else {
            return r.fail("truncated token or bad number");
        };
        if tag == TAKE {
            if value == 0 {
                return r.fail("empty take");
            }
            self.taking = value - 1;
            return r.parsed_tree();
        }
        let id = value as usize;
        if id >= r.spans.len() {
            return r.fail("unknown span id");
        }
        let span = r.spans[id];
        match tag {
            TAKE_WITH_SPAN => {
                let mut tree = r.parsed_tree()?;
                tree.set_span(span);
                Some(tree)
            }
            TAKE_KEPT => {
                let Some(TokenTree::Group(mut group)) = r.parsed_tree() else {
                    return r.fail("kept tree is no group");
                };
                group.set_span(span);
                r.kept.push(Some(group.clone()));
                Some(TokenTree::Group(group))
            }
            PUNCT_ALONE | PUNCT_JOINT => {
                if r.pos == b.len() {
                    return r.fail("truncated token");
                }
                let c = b[r.pos];
                r.pos += 1;
                let spacing = if tag == PUNCT_JOINT {
                    Spacing::Joint
                } else {
                    Spacing::Alone
                };
                let mut punct = Punct::new(c as char, spacing);
                punct.set_span(span);
                Some(TokenTree::Punct(punct))
            }
            IDENT | RAW_IDENT | UNCHECKED_IDENT | UNCHECKED_RAW_IDENT => {
                let Some(text) = r.text() else {
                    return r.fail("truncated or non-UTF-8 text");
                };
                let raw = tag == RAW_IDENT || tag == UNCHECKED_RAW_IDENT;
                let ident = if tag == IDENT || tag == RAW_IDENT {
                    // The core has checked this ASCII text by the rules these apply.
                    if raw {
                        Ident::new_raw(text, span)
                    } else {
                        Ident::new(text, span)
                    }
                } else {
                    match checked_ident(text, raw, span) {
                        Ok(ident) => ident,
                        Err(why) => return r.fail(&why),
                    }
                };
                r.idents.push(ident.clone());
                Some(TokenTree::Ident(ident))
            }
            IDENT_AGAIN => {
                let Some(index) = r.number() else {
                    return r.fail("truncated token or bad number");
                };
                let index = index as usize;
                if index >= r.idents.len() {
                    return r.fail("unknown identifier index");
                }
                let mut ident = r.idents[index].clone();
                ident.set_span(span);
                Some(TokenTree::Ident(ident))
            }
            LITERAL => {
                let Some(text) = r.text() else {
                    return r.fail("truncated or non-UTF-8 text");
                };
                match text.parse::<Literal>() {
                    Ok(mut literal) => {
                        literal.set_span(span);
                        Some(TokenTree::Literal(literal))
                    }
                    Err(_) => {
                        let why = format!("invalid literal `{text}`");
                        r.fail(&why)
                    }
                }
            }
            OPEN_PARENTHESIS..=OPEN_NONE | OPEN_KEPT_PARENTHESIS..=OPEN_KEPT_NONE => {
                if self.depth == MAX_DEPTH {
                    return r.fail("groups nested too deeply");
                }
                let delimiter = match tag {
                    OPEN_PARENTHESIS | OPEN_KEPT_PARENTHESIS => Delimiter::Parenthesis,
                    OPEN_BRACE | OPEN_KEPT_BRACE => Delimiter::Brace,
                    OPEN_BRACKET | OPEN_KEPT_BRACKET => Delimiter::Bracket,
                    _ => Delimiter::None,
                };
                let stream: TokenStream = Level {
                    reader: r,
                    taking: 0,
                    depth: self.depth + 1,
                }
                .collect();
                if self.reader.failed {
                    return None;
                }
                let mut group = Group::new(delimiter, stream);
                group.set_span(span);
                if tag >= OPEN_KEPT_PARENTHESIS {
                    self.reader.kept.push(Some(group.clone()));
                }
                Some(TokenTree::Group(group))
            }
            KEPT_GROUP_AGAIN | KEPT_GROUP_LAST => {
                let Some(index) = r.number() else {
                    return r.fail("truncated token or bad number");
                };
                let index = index as usize;
                // The copy shares the stream the compiler holds: one call, whatever its size.
                let kept = match r.kept.get_mut(index) {
                    Some(slot) if tag == KEPT_GROUP_LAST => slot.take(),
                    Some(slot) => slot.clone(),
                    None => None,
                };
                let Some(mut group) = kept else {
                    return r.fail("unknown or used up kept group");
                };
                group.set_span(span);
                Some(TokenTree::Group(group))
            }
            _ => r.fail("unknown tag"),
        }
    }
}

/// Rebuilds the core's answer (the output layout of `core/src/syntax/wire.h`) into tokens:
/// its text in one parse, then the instructions placing those trees, setting their spans
/// and building the groups around them. The core has checked every token, so this only
/// calls the compiler; what could still go wrong (a truncated buffer, an unknown span id,
/// text the compiler refuses) is an error, never a panic. Proc-macro crates usually build
/// unoptimised, and this runs for every output token: it keeps to plain indexing and makes
/// no list of its own.
fn rebuild(bytes: &[u8], spans: &[Span]) -> Result<TokenStream, String> {
    let mut reader = Reader {
        bytes,
        pos: 0,
        spans,
        parsed: TokenStream::new().into_iter(),
        idents: Vec::with_capacity(256),
        kept: Vec::new(),
        failed: false,
        fault: String::new(),
    };
    let Some(text) = reader.text() else {
        return Err("truncated or non-UTF-8 text".into());
    };
    if !text.is_empty() {
        match text.parse::<TokenStream>() {
            Ok(stream) => reader.parsed = stream.into_iter(),
            Err(e) => return Err(format!("text does not parse: {e}")),
        }
    }
    let stream: TokenStream = Level {
        reader: &mut reader,
        taking: 0,
        depth: 0,
    }
    .collect();
    if reader.failed {
        return Err(reader.fault);
    }
    if reader.parsed.next().is_some() {
        return Err("the text holds more trees than taken".into());
    }
    Ok(stream)
}

/// A non-ASCII identifier, which the core leaves to `Ident::new` to check; that panics on
/// text it refuses, so it goes through a catch.
fn checked_ident(text: &str, raw: bool, span: Span) -> Result<Ident, String> {
    std::panic::catch_unwind(|| {
        if raw {
            Ident::new_raw(text, span)
        } else {
            Ident::new(text, span)
        }
    })
    .map_err(|_| format!("`{}{text}` is no identifier", if raw { "r#" } else { "" }))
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
