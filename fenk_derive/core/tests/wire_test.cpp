/*
 * Checks the byte format that carries token trees across the bridge, in both directions. Round
 * trips go through encode_tokens and decode_tokens and are compared as text dumps that include
 * spans. They would still pass if both sides changed in the same way, so a separate test fixes the
 * exact bytes. Malformed input is assembled from small byte builders that follow the same layout,
 * and the last tests cover the nesting limit and the trees that the encoder refuses.
 */
#include "syntax/wire.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace {

using fenk::InternalError;
using fenk::syntax::decode_tokens;
using fenk::syntax::Delimiter;
using fenk::syntax::encode_tokens;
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

}  // namespace
