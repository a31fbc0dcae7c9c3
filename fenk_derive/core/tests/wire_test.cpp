#include "syntax/wire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

using fenk::InternalError;
using fenk::syntax::decode_output;
using fenk::syntax::decode_tokens;
using fenk::syntax::Delimiter;
using fenk::syntax::encode_output;
using fenk::syntax::encode_tokens;
using fenk::syntax::respan;
using fenk::syntax::Spacing;
using fenk::syntax::TokenStream;
using fenk::syntax::TokenTree;
using Bytes = std::vector<std::uint8_t>;

// Every field the wire must keep, spans included, as text that a failing test prints.
std::string exact(const TokenStream& tokens) {
  std::string out;
  for (const TokenTree& t : tokens) {
    // The recursion below adds the contents of a group with their own spans, so a span lost deep
    // inside a group still changes the text.
    out += tokens_structure({t}) + "@" + std::to_string(t.span);
    if (t.kind == fenk::syntax::TokenKind::Group) out += "{" + exact(t.stream) + "}";
    out += ' ';
  }
  return out;
}

void append_u32(Bytes& b, std::uint32_t v) {
  // Little-endian, whatever the host's byte order: 0x0100 becomes 00 01 00 00.
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Layout of identifiers and literals: tag, span, length in bytes, then the text. For tag 5 with
// "abc" that is 1 + 4 + 4 + 3 = 12 bytes. Nothing is validated here, so the tests can pass empty
// or ill-formed text.
Bytes text_token(std::uint8_t tag, std::uint32_t span, std::string_view text) {
  Bytes b{tag};
  append_u32(b, span);
  append_u32(b, static_cast<std::uint32_t>(text.size()));
  b.insert(b.end(), text.begin(), text.end());
  return b;
}

// Writes only the opening of a group, which carries no length. The caller must add the contents
// and the closing 0x0A.
Bytes open_group(std::uint8_t tag, std::uint32_t span) {
  Bytes b{tag};
  append_u32(b, span);
  return b;
}

Bytes concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A buffer that is accepted by mistake yields a "decoded:" text instead of a message, so the
// comparison fails and shows what was read.
std::string decode_error(const Bytes& bytes) {
  auto r = decode_tokens(bytes);
  if (r.ok()) return "decoded: " + tokens_text(r.value());
  return r.error().messages.front().message;
}

TEST(WireRoundTrip, LexedRustKeepsEveryTokenAndSpan) {
  // Non-ASCII names and strings are included because their byte length differs from their
  // character count, and the wire length counts bytes.
  const Lexed lexed = lex_source(
      "r#type r#match 'a 'static x += 1; a::<b>::c -> => ..= ... #[doc = \"x\"] $crate\n"
      "-1i8 0x_ffu64 1.5e-3f32 b'\\x7f' 'c' '\\u{1F600}' \"\\\"q\\\"\\n\" r#\"raw \"quote\"\"# b\"by\" "
      "br##\"x\"## "
      "c\"c-str\" \"ünï 😀\" ünïcödé\n"
      "{ [ ( ) ] } fn f<'a, T: ?Sized>(x: &'a T) -> impl Fn() {}");
  auto decoded = decode_tokens(encode_tokens(lexed.tokens));
  ASSERT_TRUE(decoded.ok()) << decoded.error().messages.front().message;
  EXPECT_EQ(exact(decoded.value()), exact(lexed.tokens));
}

TEST(WireRoundTrip, InvisibleGroupsSpacingAndLargeSpanIdsSurvive) {
  // Built by hand because invisible groups have no spelling in source text and the lexer cannot be
  // used to get them. The span 0x01020304 has four different bytes, so a swapped or dropped byte
  // on one side shows up, and 0xFFFFFFFF fills the whole field.
  const TokenStream tokens{
      TokenTree::group(Delimiter::None,
                       {TokenTree::ident("Vec", 7), TokenTree::punct('<', Spacing::Alone, 8),
                        TokenTree::group(Delimiter::None, {TokenTree::ident("u8", 9)}, 10),
                        TokenTree::punct('>', Spacing::Alone, 11)},
                       6),
      TokenTree::punct('\'', Spacing::Joint, 0xFFFFFFFFu),
      TokenTree::ident("a", 0x01020304u),
      TokenTree::group(Delimiter::Brace, {}, 3),
      TokenTree::group(Delimiter::Parenthesis, {}, 4),
      TokenTree::group(Delimiter::Bracket, {TokenTree::group(Delimiter::None, {}, 12)}, 5),
      TokenTree::ident("self", 13, true)};
  auto decoded = decode_tokens(encode_tokens(tokens));
  ASSERT_TRUE(decoded.ok());
  EXPECT_EQ(exact(decoded.value()), exact(tokens));
}

// The byte layout is what bridge.rs writes and reads: a change here must change it too.
TEST(WireLayout, EncodesTheDocumentedBytes) {
  // The tag alone carries rawness, spacing and delimiter: the raw identifier is written as fn
  // without its prefix, under tag 2 instead of 1. Punctuation has no length field because it is a
  // single byte, and a group's close has no span. The literal's span of 0x0100 shows the byte
  // order.
  const TokenStream tokens{
      TokenTree::ident("a", 1),
      TokenTree::ident("fn", 2, true),
      TokenTree::punct(':', Spacing::Joint, 3),
      TokenTree::literal("1", 0x0100),
      TokenTree::group(Delimiter::None, {TokenTree::punct('!', Spacing::Alone, 5)}, 4),
      TokenTree::group(Delimiter::Parenthesis, {}, 6),
      TokenTree::group(Delimiter::Brace, {}, 7),
      TokenTree::group(Delimiter::Bracket, {}, 8),
  };
  // clang-format off
  const Bytes expected{
      0x01, 1, 0, 0, 0, 1, 0, 0, 0, 'a',       // ident
      0x02, 2, 0, 0, 0, 2, 0, 0, 0, 'f', 'n',  // raw ident
      0x04, 3, 0, 0, 0, ':',                   // joint punct
      0x05, 0, 1, 0, 0, 1, 0, 0, 0, '1',       // literal
      0x09, 4, 0, 0, 0,                        // invisible group
      0x03, 5, 0, 0, 0, '!',                   //   alone punct
      0x0A,                                    // its close
      0x06, 6, 0, 0, 0, 0x0A,                  // ( )
      0x07, 7, 0, 0, 0, 0x0A,                  // { }
      0x08, 8, 0, 0, 0, 0x0A,                  // [ ]
  };
  // clang-format on
  EXPECT_EQ(encode_tokens(tokens), expected);
  // The format has no header or end marker, so an empty stream takes no bytes at all.
  EXPECT_TRUE(encode_tokens({}).empty());
}

TEST(WireDecode, RejectsMalformedBuffers) {
  const std::string prefix = "malformed token buffer: ";
  struct Case {
    const char* name;
    Bytes bytes;
    std::string message;
  };
  // The truncated rows stop inside different fields. In "truncated length" the span is complete
  // but only two of the four length bytes follow. "unclosed group" opens two groups and closes
  // one, so the inner group is finished and the outer one is still open at the end.
  const std::vector<Case> cases{
      {"unknown tag", {0x0B, 0, 0, 0, 0}, prefix + "unknown tag 11"},
      {"zero tag", {0x00, 0, 0, 0, 0}, prefix + "unknown tag 0"},
      {"truncated span", {0x01, 0, 0}, prefix + "truncated token"},
      {"truncated length", {0x01, 0, 0, 0, 0, 3, 0}, prefix + "truncated identifier"},
      {"length past the end", text_token(0x05, 0, "abc"), ""},
      {"close without open", {0x0A}, prefix + "group close without an open group"},
      {"unclosed group", concat({open_group(0x07, 1), open_group(0x06, 2), {0x0A}}),
       prefix + "group not closed"},
      {"empty identifier", text_token(0x01, 1, ""), prefix + "identifier text is empty or not UTF-8"},
      {"empty literal", text_token(0x05, 1, ""), prefix + "literal text is empty or not UTF-8"},
      {"invalid UTF-8", text_token(0x01, 1, "a\xff"), prefix + "identifier text is empty or not UTF-8"},
      {"overlong UTF-8", text_token(0x05, 1, "\xc0\xaf"), prefix + "literal text is empty or not UTF-8"},
      {"surrogate", text_token(0x02, 1, "\xed\xa0\x80"), prefix + "identifier text is empty or not UTF-8"},
      {"cut multibyte", text_token(0x01, 1, "\xe2\x82"), prefix + "identifier text is empty or not UTF-8"},
      {"letter as punct", {0x03, 0, 0, 0, 0, 'a'}, prefix + "byte 97 is no punctuation"},
      {"nul as punct", {0x04, 0, 0, 0, 0, 0}, prefix + "byte 0 is no punctuation"},
      {"truncated punct", {0x04, 0, 0, 0, 0}, prefix + "truncated punctuation"},
  };
  // Taken by value, since the row with an empty message is edited before use and the table is
  // const.
  for (Case c : cases) {
    if (c.message.empty()) {
      // Cut the text short: the length claims more bytes than the buffer holds.
      c.bytes.pop_back();
      c.message = prefix + "truncated literal";
    }
    EXPECT_EQ(decode_error(c.bytes), c.message) << c.name;
  }
}

TEST(WireDecode, CapsGroupNesting) {
  auto nested = [](std::size_t depth) {
    Bytes b;
    // The comma joins both calls into one loop body, so each level adds a tag and a four-byte
    // span. All closes follow together.
    for (std::size_t i = 0; i < depth; ++i) b.push_back(0x09), append_u32(b, 0);
    b.insert(b.end(), depth, 0x0A);
    return b;
  };
  // The limit is inclusive: a tree exactly at kMaxGroupDepth decodes and one more level is
  // refused.
  EXPECT_TRUE(decode_tokens(nested(fenk::syntax::wire::kMaxGroupDepth)).ok());
  EXPECT_EQ(decode_error(nested(fenk::syntax::wire::kMaxGroupDepth + 1)),
            "token tree nested too deeply (more than 256 groups)");
  // The second argument replaces the default cap, so 300 levels pass although the default stops at
  // 256.
  EXPECT_TRUE(decode_tokens(nested(300), 300).ok());
}

TEST(WireEncode, RaisesOnTokensTheBridgeCannotRebuild) {
  // The encoder throws where the decoder returns an error result. The decoder rejects empty text
  // too, so such a token could not make the round trip.
  EXPECT_THROW(encode_tokens({TokenTree::ident("")}), InternalError);
  EXPECT_THROW(encode_tokens({TokenTree::literal("")}), InternalError);
  // The bad token sits inside a group, so the check has to reach nested streams as well.
  EXPECT_THROW(encode_tokens({TokenTree::group(Delimiter::Brace, {TokenTree::punct('a')})}), InternalError);
  TokenTree two_chars = TokenTree::punct(':');
  // The text is overwritten after construction because punct() takes a single character. The wire
  // has room for only one byte of punctuation, so "::" must be two tokens.
  two_chars.text = "::";
  EXPECT_THROW(encode_tokens({two_chars}), InternalError);
}

// ---- The output layout.

// The text an output buffer carries for the bridge's one parse.
std::string output_text(const Bytes& bytes) {
  if (bytes.size() < 4) return "<truncated>";
  const std::uint32_t len = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
  return std::string(bytes.begin() + 4, bytes.begin() + 4 + len);
}

std::string output_roundtrip_fault(const TokenStream& tokens) {
  auto back = decode_output(encode_output(tokens));
  if (!back.ok()) return back.error().messages.front().message;
  return exact(back.value()) == exact(tokens) ? "" : "changed: " + exact(back.value());
}

// Each source is encoded three ways: with its own spans (the leaves travel alone), all at the
// call site (groups as text), and at the call site but for one token in the middle; every
// token, spacing and span must come back.
TEST(OutputRoundTrip, EveryTokenComesBackWhicheverWayItTravels) {
  const std::vector<std::string_view> sources{
      "r#type r#match 'a 'static x += 1; a::<b>::c -> => ..= ... <<= && || != ::# $ ? @ ~ ^ %",
      "#[doc = \"x\"] #![allow(dead_code)] $crate::x _ self Self crate super",
      "-1i8 0x_ffu64 1.5e-3f32 2e10 1f64 1. 1u8 b'\\x7f' 'c' '\\'' '\\u{1F600}' \"\\\"q\\\"\\n\"",
      "r#\"raw \"quote\"\"# b\"by\" br##\"x\"## c\"c-str\" \"ünï 😀\" \"suffixed\"suffix 1custom ünïcödé",
      "{ [ ( ) ] } fn f<'a, T: ?Sized + 'a>(x: &'a T) -> impl Fn() -> Vec<Vec<u8>> { match x { _ => {} } }",
      "((((((((deep)))))))) [] () {} (a / / b) (a /= b) (x & & y)",
  };
  for (std::string_view src : sources) {
    const Lexed lexed = lex_source(src);
    EXPECT_EQ(output_roundtrip_fault(lexed.tokens), "") << "own spans: " << src;
    TokenStream at_call_site = respan(lexed.tokens, fenk::call_site);
    EXPECT_EQ(output_roundtrip_fault(at_call_site), "") << "call site: " << src;
    // One token deep in the last group keeps a span of its own.
    TokenStream* inner = &at_call_site;
    while (!inner->empty() && inner->back().kind == fenk::syntax::TokenKind::Group &&
           !inner->back().stream.empty())
      inner = &inner->back().stream;
    inner->back().span = 77;
    EXPECT_EQ(output_roundtrip_fault(at_call_site), "") << "one span: " << src;
  }
}

// Spellings the text cannot hold, each at the call site in a group that would otherwise go
// into it: that group must be built instead, and still come back exactly.
TEST(OutputRoundTrip, TokensTextCannotSpellTravelAlone) {
  auto in_group = [](TokenStream inner) {
    return TokenStream{TokenTree::group(Delimiter::Parenthesis, std::move(inner))};
  };
  struct Case {
    const char* name;
    TokenStream tokens;
  };
  const std::vector<Case> cases{
      {"joint punct before an identifier",
       in_group({TokenTree::punct(':', Spacing::Joint), TokenTree::ident("a")})},
      {"joint punct at the end", in_group({TokenTree::ident("a"), TokenTree::punct('.', Spacing::Joint)})},
      {"joint punct before a group",
       in_group({TokenTree::punct('#', Spacing::Joint), TokenTree::group(Delimiter::Bracket, {})})},
      {"joint punct before a quote",
       in_group({TokenTree::punct('&', Spacing::Joint), TokenTree::punct('\'', Spacing::Joint),
                 TokenTree::ident("a")})},
      {"joint slashes",
       in_group({TokenTree::punct('/', Spacing::Joint), TokenTree::punct('/'), TokenTree::ident("x")})},
      {"slash before star", in_group({TokenTree::punct('/', Spacing::Joint), TokenTree::punct('*')})},
      {"alone quote", in_group({TokenTree::punct('\''), TokenTree::ident("a")})},
      {"quote before a raw identifier",
       in_group({TokenTree::punct('\'', Spacing::Joint), TokenTree::ident("a", 0, true)})},
      {"dollar crate",
       in_group({TokenTree::ident("$crate"), TokenTree::punct(':', Spacing::Joint), TokenTree::punct(':')})},
      {"non-ASCII identifier", in_group({TokenTree::ident("größe")})},
      {"negative literal", in_group({TokenTree::literal("-1")})},
      {"two literals in one", in_group({TokenTree::literal("1 2")})},
      {"unterminated string", in_group({TokenTree::literal("\"a")})},
      {"invisible group", in_group({TokenTree::group(Delimiter::None, {TokenTree::ident("a")})})},
  };
  for (const Case& c : cases) {
    const Bytes bytes = encode_output(c.tokens);
    EXPECT_EQ(output_text(bytes).find('('), std::string::npos) << c.name << ": " << output_text(bytes);
    EXPECT_EQ(output_roundtrip_fault(c.tokens), "") << c.name;
  }
}

TEST(OutputLayout, CallSiteGroupsAndLiteralsGoIntoTheText) {
  const Lexed lexed = lex_source("f(a::b, 'x, \"s\") \"t\" [x] g");
  TokenStream tokens = respan(lexed.tokens, fenk::call_site);
  tokens[2].span = 9;  // the `"t"` keeps its span, the `[x]` its delimiters'
  tokens[3].span = 10;
  const Bytes bytes = encode_output(tokens);
  EXPECT_EQ(output_text(bytes), "(a::b, 'x,\"s\")\"t\"[x]");
  // clang-format off
  const Bytes instructions{
      0x01, 0, 1, 0, 0, 0, 'f',  // `f` alone
      0x0B, 1,                   // the group from the text
      0x0C, 9,                   // the literal, its span set
      0x0C, 10,                  // the bracket group, its span set
      0x01, 0, 1, 0, 0, 0, 'g',  // `g` alone
  };
  // clang-format on
  EXPECT_EQ(Bytes(bytes.begin() + 4 + static_cast<std::ptrdiff_t>(output_text(bytes).size()), bytes.end()),
            instructions);
  EXPECT_EQ(encode_output({}), Bytes({0, 0, 0, 0}));
  // An identifier met again goes by the index of its first building; rawness tells apart.
  // clang-format off
  const Bytes again{
      0, 0, 0, 0,
      0x01, 1, 1, 0, 0, 0, 'a',
      0x02, 2, 1, 0, 0, 0, 'a',
      0x0D, 3, 0,
      0x0D, 4, 1,
  };
  // clang-format on
  EXPECT_EQ(encode_output({TokenTree::ident("a", 1), TokenTree::ident("a", 2, true), TokenTree::ident("a", 3),
                           TokenTree::ident("a", 4, true)}),
            again);
}

// The instruction tags of an output buffer, in order (the text and payloads skipped).
std::vector<std::uint8_t> instruction_tags(const Bytes& bytes) {
  std::size_t p = 4 + output_text(bytes).size();
  auto u32_at = [&](std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                      bytes[at + 3] << 24);
  };
  auto skip_number = [&] {
    while (bytes[p++] & 0x80) {
    }
  };
  std::vector<std::uint8_t> tags;
  while (p < bytes.size()) {
    const std::uint8_t tag = bytes[p++];
    tags.push_back(tag);
    if (tag == 0x0A) continue;
    skip_number();
    if (tag == 0x01 || tag == 0x02 || tag == 0x05 || tag == 0x0E || tag == 0x0F) p += 4 + u32_at(p);
    if (tag == 0x03 || tag == 0x04) p += 1;
    if (tag == 0x0D || tag == 0x14 || tag == 0x15) skip_number();
  }
  return tags;
}

TEST(OutputLayout, AGroupBuiltAgainIsSentAsACopyOfTheFirst) {
  // `(a, b)` at span 1 thrice, the delimiters of each at a span of their own.
  auto group = [](fenk::SpanId span) {
    return TokenTree::group(
        Delimiter::Parenthesis,
        {TokenTree::ident("a", 1), TokenTree::punct(',', Spacing::Alone, 1), TokenTree::ident("b", 1)}, span);
  };
  const Bytes bytes = encode_output({group(0), group(7), group(8)});
  // clang-format off
  const Bytes expected{
      0, 0, 0, 0,
      0x10, 0,                   // the first, built and kept
      0x01, 1, 1, 0, 0, 0, 'a',
      0x03, 1, ',',
      0x01, 1, 1, 0, 0, 0, 'b',
      0x0A,
      0x14, 7, 0,                // a copy of kept group 0 at span 7
      0x15, 8, 0,                // kept group 0 itself, its last use, at span 8
  };
  // clang-format on
  EXPECT_EQ(bytes, expected);
  // Numbers take seven bits a byte: span 300 is 0xAC 0x02.
  EXPECT_EQ(encode_output({TokenTree::punct(';', Spacing::Alone, 300)}),
            Bytes({0, 0, 0, 0, 0x03, 0xAC, 0x02, ';'}));
  // Every span id comes back, however many bytes it takes.
  TokenStream wide;
  for (std::uint32_t span : {127u, 128u, 16384u, 0xFFFFFFFFu}) wide.push_back(TokenTree::ident("w", span));
  EXPECT_EQ(output_roundtrip_fault(wide), "");
}

// The text holds a space only where the lexer needs one to read each token as itself with
// its spacing; every case must also come back exactly.
TEST(OutputLayout, TheTextSpacesOnlyWhereTheLexerNeedsIt) {
  using fenk::syntax::lex_with_span;
  struct Case {
    const char* source;
    const char* text;
  };
  const std::vector<Case> cases{
      {"(a = 1, b)", "(a=1,b)"},                               // a word then a punct, a punct then a word
      {"(x.0, 1 .. 2)", "(x .0,1 ..2)"},                       // `.` after a word could make a float
      {"(r #x, b \"s\", b 'c')", "(r #x,b \"s\",b 'c')"},      // prefixes of raw and byte forms
      {"(a + -b, & 'a, x::y)", "(a+ -b, & 'a,x::y)"},          // an alone punct before a punct or a quote
      {"(f (x) [y] {z} w)", "(f(x)[y]{z}w)"},                  // delimiters need no space either side
      {"(1 u8, \"a\" \"b\", a b)", "(1 u8,\"a\" \"b\",a b)"},  // two words
  };
  for (const Case& c : cases) {
    auto lexed = lex_with_span(c.source, fenk::call_site);
    ASSERT_TRUE(lexed.ok()) << c.source;
    const Bytes bytes = encode_output(lexed.value());
    EXPECT_EQ(output_text(bytes), c.text) << c.source;
    EXPECT_EQ(output_roundtrip_fault(lexed.value()), "") << c.source;
  }
}

// Which groups the encoder sends as copies, and that every token still comes back with its
// span: the tags tell what travelled, the round trip that nothing changed.
TEST(OutputRoundTrip, RepeatedGroupsComeBackWhereverTheyStand) {
  const TokenTree x = TokenTree::group(
      Delimiter::Parenthesis,
      {TokenTree::ident("x", 2), TokenTree::punct('+', Spacing::Alone, 2), TokenTree::literal("1", 2)});
  TokenTree x_bracket = x;
  x_bracket.delimiter = Delimiter::Bracket;
  TokenTree x_other_span = x;
  x_other_span.stream[1].span = 3;
  const TokenTree y = TokenTree::group(Delimiter::Brace, {x, TokenTree::ident("q", 4), x});
  const TokenTree single = TokenTree::group(Delimiter::Parenthesis, {TokenTree::ident("a", 1)});
  // At the call site and spelled in the text: four tokens inside, and three.
  const TokenTree text = TokenTree::group(
      Delimiter::Bracket, {TokenTree::ident("a"), TokenTree::punct(','), TokenTree::ident("b"),
                           TokenTree::group(Delimiter::Parenthesis, {})});
  const TokenTree short_text = TokenTree::group(
      Delimiter::Bracket, {TokenTree::ident("a"), TokenTree::punct(','), TokenTree::ident("b")});
  TokenTree text_at_span = text;
  text_at_span.span = 6;
  const TokenTree none = TokenTree::group(
      Delimiter::None, {TokenTree::ident("u", 5), TokenTree::ident("v", 5), TokenTree::ident("w", 5)});
  struct Case {
    const char* name;
    TokenStream tokens;
    std::size_t kept;    // groups opened as kept
    std::size_t copies;  // groups sent as copies
  };
  const std::vector<Case> cases{
      {"twice at the top", {x, x}, 1, 1},
      {"in other groups", {TokenTree::group(Delimiter::Brace, {x}), TokenTree::ident("f"), x}, 1, 1},
      {"other delimiter", {x, x_bracket}, 0, 0},
      {"a token at another span", {x, x_other_span}, 0, 0},
      {"a single tree", {single, single}, 0, 0},
      {"invisible groups", {none, none, none}, 1, 2},
      // `y` holds `x` twice; `y` again is one copy, not the two of `x` inside it.
      {"repeats inside a repeat", {y, y}, 2, 2},
      {"the one inside kept, the one around not", {y, x}, 1, 2},
      {"in the text", {text, TokenTree::ident("f"), text, text_at_span}, 1, 2},
      {"in the text inside a group built", {TokenTree::group(Delimiter::Brace, {x, text}), text}, 1, 1},
      {"in the text, too few tokens", {short_text, short_text}, 0, 0},
  };
  for (const Case& c : cases) {
    const Bytes bytes = encode_output(c.tokens);
    const std::vector<std::uint8_t> tags = instruction_tags(bytes);
    std::size_t kept = 0;
    std::size_t copies = 0;
    for (std::uint8_t tag : tags) {
      kept += (tag >= 0x10 && tag <= 0x13) || tag == 0x16;
      copies += tag == 0x14 || tag == 0x15;
    }
    EXPECT_EQ(kept, c.kept) << c.name;
    EXPECT_EQ(copies, c.copies) << c.name;
    // Each kept group's last copy hands it over: exactly one 0x15 per kept group.
    EXPECT_EQ(static_cast<std::size_t>(std::count(tags.begin(), tags.end(), 0x15)), c.kept) << c.name;
    EXPECT_EQ(output_roundtrip_fault(c.tokens), "") << c.name;
  }
}

TEST(OutputEncode, RaisesOnTokensTheCompilerWouldRefuse) {
  const std::vector<TokenTree> refused{
      TokenTree::ident(""),
      TokenTree::ident("1a"),
      TokenTree::ident("a-b"),
      TokenTree::ident("a b"),
      TokenTree::ident("self", 0, true),
      TokenTree::ident("_", 0, true),
      TokenTree::ident("crate", 0, true),
      TokenTree::ident("$crate", 0, true),
      TokenTree::literal(""),
      TokenTree::punct('a'),
  };
  for (const TokenTree& t : refused) {
    // At the top level and inside a call-site group that would otherwise go into the text.
    EXPECT_THROW(encode_output({t}), InternalError) << tokens_structure({t});
    EXPECT_THROW(encode_output({TokenTree::group(Delimiter::Brace, {t})}), InternalError)
        << tokens_structure({t});
  }
  for (const TokenTree& t : {TokenTree::ident("_"), TokenTree::ident("größe"), TokenTree::ident("$crate"),
                             TokenTree::ident("type", 0, true)}) {
    EXPECT_NO_THROW(encode_output({t})) << tokens_structure({t});
  }
}

TEST(OutputDecode, RejectsTextThatDoesNotMatchItsInstructions) {
  auto with_text = [](std::string_view text, Bytes instructions) {
    Bytes b;
    append_u32(b, static_cast<std::uint32_t>(text.size()));
    b.insert(b.end(), text.begin(), text.end());
    b.insert(b.end(), instructions.begin(), instructions.end());
    return b;
  };
  struct Case {
    const char* name;
    Bytes bytes;
    std::string message;
  };
  const std::string prefix = "malformed token buffer: ";
  const std::vector<Case> cases{
      {"fewer trees", with_text("a ", {0x0B, 2}), prefix + "the text holds fewer trees than taken"},
      {"more trees", with_text("a b ", {0x0B, 1}), prefix + "the text holds more trees than taken"},
      {"text past the end", Bytes{9, 0, 0, 0, 'a'}, prefix + "truncated text"},
      {"text that does not lex", with_text("\"a", {}), ""},
      {"unknown tag", with_text("", {0x17, 0}), prefix + "unknown tag 23"},
      {"identifier index never built", with_text("", {0x0D, 0, 0}),
       prefix + "truncated or unknown identifier index"},
      {"kept group never built", with_text("", {0x14, 0, 0}),
       prefix + "truncated, unknown or used up kept group"},
      {"kept from the text, no group", with_text("a ", {0x16, 0}), prefix + "kept tree is no group"},
      {"number cut short", with_text("", {0x0B, 0x80}), prefix + "truncated token or bad number"},
      {"number past 32 bits", with_text("", {0x0B, 0x80, 0x80, 0x80, 0x80, 0x10}),
       prefix + "truncated token or bad number"},
      {"kept group used after its last use", with_text("", {0x10, 0, 0x0A, 0x15, 0, 0, 0x14, 0, 0}),
       prefix + "truncated, unknown or used up kept group"},
  };
  for (const Case& c : cases) {
    auto r = decode_output(c.bytes);
    ASSERT_FALSE(r.ok()) << c.name;
    if (!c.message.empty()) {
      EXPECT_EQ(r.error().messages.front().message, c.message) << c.name;
    }
  }
}

}  // namespace
