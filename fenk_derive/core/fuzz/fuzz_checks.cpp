/*
 * Runs one byte string through fenk_expand in two readings, as a wire buffer and as Rust source,
 * and gives the first broken rule as text. run_fuzz_input drives both: rebuild_refusal first
 * filters out tokens a compiler could not hand over, then expand_everything calls each request
 * kind and holds the decoded output to the same rebuild_refusal. The source reading may be
 * expanded again after wrap_in_fragments has put pieces of it in invisible groups. The last two
 * input bytes pick the environment and the wrapping, yet stay part of the data in both readings.
 */
#include "fuzz_checks.h"

#include <array>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "lib.h"
#include "syntax/lexer.h"
#include "syntax/literals.h"
#include "syntax/unicode.h"
#include "syntax/wire.h"

namespace fenk::fuzz {

using syntax::Delimiter;
using syntax::Spacing;
using syntax::TokenKind;
using syntax::TokenStream;
using syntax::TokenTree;

namespace {

// Brackets are absent because they arrive as group delimiters, not puncts; the quote is here
// because a lifetime is a joint quote punct followed by an identifier.
constexpr std::string_view kPunctuation = "=<>!~+-*/%^&|@.,;:#$?'";

bool is_utf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the sequence length: 0xC3 >> 5 is 6, so two bytes. A stray continuation
    // byte such as 0x80 matches no pattern, gets 0 and is refused.
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // The length test must come before the inner loop, which would otherwise read past the end of
    // a cut-off sequence.
    if (n == 0 || i + n > text.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
    }
    i += n;
  }
  return true;
}

bool is_ascii(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// The rules the bridge applies before `Ident::new`/`Ident::new_raw` (ASCII text); for other
// text, what the compiler's identifier rules give for letters and digits (a letter or `_`
// first, then letters, digits and `_`), which is at most stricter than the compiler.
bool ident_rebuilds(const TokenTree& t) {
  const std::string text = t.text.str();
  if (text.empty() || !is_utf8(text)) return false;
  if (!is_ascii(text)) {
    // The text is known to be non-empty UTF-8 here, so there is a chars[0] to read.
    const std::u32string chars = syntax::decode_utf8_string(text);
    if (!(chars[0] == U'_' || syntax::is_alphabetic(chars[0]))) return false;
    for (char32_t c : chars) {
      if (!(c == U'_' || syntax::is_alphanumeric(c))) return false;
    }
    return true;
  }
  bool word = !(text[0] >= '0' && text[0] <= '9');
  for (char c : text) {
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!(c == '_' || alnum)) word = false;
  }
  // These five are words by the test above, so a raw identifier has to exclude them by name.
  if (t.raw)
    return word && text != "_" && text != "super" && text != "self" && text != "Self" && text != "crate";
  // The dollar sign fails the word test, so $crate is let in by name, and only when not raw.
  return word || text == "$crate";
}

// What `Literal::from_str` takes: one literal token, a number possibly after a `-`.
bool literal_rebuilds(const TokenTree& t) {
  if (t.text.empty() || !is_utf8(t.text)) return false;
  auto lexed = syntax::lex_with_span(t.text, call_site);
  if (!lexed.ok()) return false;
  const TokenStream& tokens = lexed.value();
  // Comparing with the whole text refuses anything the lexer skipped: " 1" lexes to the one
  // literal 1 but is not equal to it.
  if (tokens.size() == 1) return tokens[0].is_literal() && tokens[0].text == t.text;
  if (tokens.size() != 2 || !tokens[0].is_punct('-') || !tokens[1].is_literal()) return false;
  const syntax::LiteralKind kind = syntax::literal_kind(tokens[1].text);
  // Only numbers take the sign, so a minus before a string is refused, and "- 1" fails because the
  // parts joined again give "-1".
  return (kind == syntax::LiteralKind::Int || kind == syntax::LiteralKind::Float) &&
         "-" + tokens[1].text == t.text;
}

// Every token of `tokens`, groups included, depth first; iterative, so any depth is fine.
template <class Visit>
void for_each_token(const TokenStream& tokens, Visit&& visit) {
  // Each stack entry is a stream and the index of its next token, so a group is left and its
  // parent resumed where it stopped.
  std::vector<std::pair<const TokenStream*, std::size_t>> stack{{&tokens, 0}};
  while (!stack.empty()) {
    auto& [stream, i] = stack.back();
    if (i == stream->size()) {
      stack.pop_back();
      continue;
    }
    // The index moves on before the push below, which may reallocate the stack and leave the
    // references stream and i dangling; t points into the token stream and stays valid.
    const TokenTree& t = (*stream)[i++];
    // A false from the visitor ends the whole walk, not just the current group.
    if (!visit(t)) return;
    if (t.kind == TokenKind::Group) stack.emplace_back(&t.stream, 0);
  }
}

TokenTree fragment(TokenStream inner) {
  // The span is read before inner is moved into the group.
  const SpanId span = syntax::first_span(inner);
  return TokenTree::group(Delimiter::None, std::move(inner), span);
}

// Literals and lifetimes, at every level.
TokenStream wrap_tokens(TokenStream tokens, bool literals, bool lifetimes) {
  TokenStream out;
  out.reserve(tokens.size());
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    TokenTree& t = tokens[i];
    if (t.kind == TokenKind::Group) {
      // Existing groups keep their delimiter and are rewritten inside, so a literal already in an
      // invisible group gets a second one around it.
      t.stream = wrap_tokens(std::move(t.stream), literals, lifetimes);
      out.push_back(std::move(t));
    } else if (literals && t.is_literal()) {
      out.push_back(fragment({std::move(t)}));
    } else if (lifetimes && t.is_punct('\'') && t.spacing == Spacing::Joint && i + 1 < tokens.size() &&
               tokens[i + 1].is_ident()) {
      // A lifetime is two tokens, so both go into one group and the extra step keeps the
      // identifier from being emitted again.
      out.push_back(fragment({std::move(t), std::move(tokens[i + 1])}));
      ++i;
    } else {
      out.push_back(std::move(t));
    }
  }
  return out;
}

// A lone `punct` (no operator character joined to it on either side).
bool lone(const TokenStream& tokens, std::size_t i, char punct) {
  // In "==" the first character fails here as Joint, and the second fails below because the one
  // before it is Joint; "::" and "=>" drop out the same way.
  if (!tokens[i].is_punct(punct) || tokens[i].spacing == Spacing::Joint) return false;
  return i == 0 || tokens[i - 1].kind != TokenKind::Punct || tokens[i - 1].spacing == Spacing::Alone;
}

// The run after each lone `after` up to the next `,` (or one of `stops`) outside `<...>`, at
// every level.
TokenStream wrap_runs(TokenStream tokens, char after, std::string_view stops) {
  TokenStream out;
  out.reserve(tokens.size());
  std::size_t i = 0;
  while (i < tokens.size()) {
    if (tokens[i].kind == TokenKind::Group)
      tokens[i].stream = wrap_runs(std::move(tokens[i].stream), after, stops);
    // Asked before the token is moved to out on the next line.
    const bool opens = lone(tokens, i, after);
    out.push_back(std::move(tokens[i++]));
    if (!opens) continue;
    TokenStream run;
    // Depth inside angle brackets, so with ':' the run in "x: Map<K, V>, y" is "Map<K, V>", not
    // cut at the inner comma.
    int angles = 0;
    while (i < tokens.size()) {
      const char c = tokens[i].punct_char();
      // The ending token is left unread for the outer loop to copy. With '>' among the stops, the
      // run in "<T: Clone>" is just "Clone", since that '>' comes at depth 0.
      if (angles == 0 && (c == ',' || (c != '\0' && stops.find(c) != std::string_view::npos))) break;
      if (c == '<') ++angles;
      if (c == '>') --angles;
      if (tokens[i].kind == TokenKind::Group)
        tokens[i].stream = wrap_runs(std::move(tokens[i].stream), after, stops);
      run.push_back(std::move(tokens[i++]));
    }
    // Nothing between the opener and the stop means no group, so no empty fragment is made.
    if (!run.empty()) out.push_back(fragment(std::move(run)));
  }
  return out;
}

// Answers by position: values[i] belongs to kPackageVars[i]. No value means unset, which differs
// from a set but empty string.
struct FuzzEnv {
  std::array<std::optional<std::string>, 4> values;
};

constexpr std::array<std::string_view, 4> kPackageVars = {"CARGO_PKG_NAME", "CARGO_PKG_VERSION",
                                                          "CARGO_PKG_AUTHORS", "CARGO_PKG_DESCRIPTION"};

FuzzEnv env_from(std::uint8_t selector) {
  FuzzEnv env;
  for (std::size_t i = 0; i < kPackageVars.size(); ++i) {
    // Two bits per variable, lowest first: 0xE4 (11 10 01 00) leaves the name unset, makes the
    // version empty, and gives the authors case 2 and the description the default case.
    switch ((selector >> (2 * i)) & 3) {
      case 0:
        break;
      case 1:
        env.values[i] = "";
        break;
      case 2:
        env.values[i] = "n\xC3\xA4me \xE2\x9C\x93 \xE5\x90\x8D\xF0\x9F\xA6\x80";
        break;
      default:
        env.values[i] = "A. Person <a@example.com>:B <b@b.example>::<>";
        break;
    }
  }
  return env;
}

// The environment callback given to fenk_expand. It hands out pointers into the FuzzEnv behind ctx
// without copying, so that object must outlive the call. An unset variable and an unknown name
// both answer 0.
int fuzz_env(void* ctx, const std::uint8_t* name, std::size_t name_len, const std::uint8_t** value,
             std::size_t* value_len) {
  const auto& env = *static_cast<const FuzzEnv*>(ctx);
  const std::string_view asked(reinterpret_cast<const char*>(name), name_len);
  for (std::size_t i = 0; i < kPackageVars.size(); ++i) {
    if (asked != kPackageVars[i] || !env.values[i]) continue;
    *value = reinterpret_cast<const std::uint8_t*>(env.values[i]->data());
    *value_len = env.values[i]->size();
    return 1;
  }
  return 0;
}

std::optional<std::string> expand_everything(std::span<const std::uint8_t> bytes, const FuzzEnv& env) {
  using derive::RequestKind;
  // Tokens no compiler makes (an identifier `1a`) come back from the round trip as the
  // internal error instead, so only inputs the output encoder takes must come back unchanged.
  auto input = syntax::decode_tokens(bytes);
  // encode_output throws InternalError for tokens it will not write; caught here, that only
  // switches off the unchanged-tokens check for Roundtrip, while the other checks still apply.
  const bool encodable = input.ok() && [&] {
    try {
      (void)syntax::encode_output(input.value());
      return true;
    } catch (const InternalError&) {
      return false;
    }
  }();
  for (RequestKind kind : {RequestKind::Args, RequestKind::Subcommand, RequestKind::ValueEnum,
                           RequestKind::Parser, RequestKind::Roundtrip}) {
    std::uint8_t* out = nullptr;
    std::size_t out_len = 0;
    // The cast only fits the void* parameter; fuzz_env reads the environment as const.
    const int produced = fenk_expand(static_cast<std::uint32_t>(kind), bytes.data(), bytes.size(), fuzz_env,
                                     const_cast<FuzzEnv*>(&env), &out, &out_len);
    // Every kind must answer with a buffer, even when the item makes no sense for it.
    if (produced != 1 || out == nullptr) return "no output";
    const std::span<const std::uint8_t> output(out, out_len);
    // Output nests a few groups deeper than the input it embeds.
    auto back = syntax::decode_output(output, 2 * syntax::wire::kMaxGroupDepth);
    std::optional<std::string> broken;
    if (!back.ok()) {
      broken = "output does not decode";
    } else if (auto refusal = rebuild_refusal(back.value())) {
      broken = "output the bridge cannot rebuild: " + *refusal;
    } else if (kind == RequestKind::Roundtrip && encodable &&
               syntax::encode_tokens(back.value()) != std::vector<std::uint8_t>(bytes.begin(), bytes.end())) {
      broken = "roundtrip changed the tokens";
    }
    // Freed only after all checks, since output views this buffer, and before the return, so a
    // broken rule does not leak it; broken owns its text.
    fenk_free(out);
    if (broken) return broken;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> rebuild_refusal(const TokenStream& tokens) {
  std::optional<std::string> refusal;
  for_each_token(tokens, [&](const TokenTree& t) {
    bool ok = true;
    switch (t.kind) {
      case TokenKind::Ident:
        ok = ident_rebuilds(t);
        break;
      case TokenKind::Literal:
        ok = literal_rebuilds(t);
        break;
      case TokenKind::Punct:
        ok = t.text.size() == 1 && kPunctuation.find(t.text[0]) != std::string_view::npos;
        break;
      case TokenKind::Group:
        // The group itself has nothing to check; the walk visits its contents next.
        break;
    }
    if (!ok) refusal = "`" + syntax::to_string(t) + "`";
    // Returning ok stops the walk at the first bad token, so refusal is never overwritten by a
    // later one.
    return ok;
  });
  return refusal;
}

TokenStream wrap_in_fragments(TokenStream tokens, std::uint8_t mode) {
  // Each pass works on the result of the one before, so fragments nest: with mode 5, the 1 in "a =
  // 1" is first wrapped as a literal, then again as the run after '='.
  if ((mode & 3) != 0) tokens = wrap_tokens(std::move(tokens), (mode & 1) != 0, (mode & 2) != 0);
  if ((mode & 4) != 0) tokens = wrap_runs(std::move(tokens), '=', "");
  if ((mode & 8) != 0) tokens = wrap_runs(std::move(tokens), ':', "=>");
  return tokens;
}

// For source ending in "}" and a newline, the newline (0x0A) selects case 2 for name and version
// and leaves the rest unset, and the brace (0x7D, low bits 1101) wraps literals and the runs after
// '=' and ':'. Inputs too short for a byte use 0.
std::optional<std::string> run_fuzz_input(std::span<const std::uint8_t> data) {
  const FuzzEnv env = env_from(data.empty() ? 0 : data[data.size() - 1]);
  const std::uint8_t mode = data.size() < 2 ? 0 : data[data.size() - 2];

  // As a wire buffer: the decoder must answer, and what it takes must re-encode to itself.
  // Only tokens the compiler could hand over are expanded: the rebuild rules hold for them.
  auto decoded = syntax::decode_tokens(data);
  // Bytes that do not decode are no finding; they just go on to the source reading.
  if (decoded.ok()) {
    // Checked before the rebuild rules, so it also covers decoded tokens that are never expanded.
    const std::vector<std::uint8_t> again = syntax::encode_tokens(decoded.value());
    if (again.size() != data.size() ||
        (!again.empty() && std::memcmp(again.data(), data.data(), again.size()) != 0))
      return "decode then encode changed the buffer";
    if (!rebuild_refusal(decoded.value())) {
      if (auto broken = expand_everything(data, env)) return broken;
    }
  }

  // As Rust source, plain and with macro fragments.
  syntax::SourceMap map;
  auto lexed = syntax::lex(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), map);
  if (!lexed.ok() || rebuild_refusal(lexed.value())) return std::nullopt;
  if (auto broken = expand_everything(syntax::encode_tokens(lexed.value()), env)) return broken;
  // With no wrapping bit set the tokens would be unchanged and the run above merely repeated.
  if ((mode & 0xF) == 0) return std::nullopt;
  // take() gives the tokens away, so this has to follow the plain expansion, which still reads
  // them.
  return expand_everything(syntax::encode_tokens(wrap_in_fragments(lexed.take(), mode)), env);
}

}  // namespace fenk::fuzz
