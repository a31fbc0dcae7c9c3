// The cursor and what every construct parser shares: keywords, messages, operators,
// identifiers and lifetimes.

#include <array>

#include "syntax/literals.h"
#include "syntax/parse_internal.h"

namespace fenk {

SpannedError::SpannedError(const SpannedError&) = default;
SpannedError::SpannedError(SpannedError&&) noexcept = default;
SpannedError& SpannedError::operator=(const SpannedError&) = default;
SpannedError& SpannedError::operator=(SpannedError&&) noexcept = default;
SpannedError::~SpannedError() = default;

}  // namespace fenk

namespace fenk::detail {

// Takes the kind of access that was attempted: true means the value was asked for while the Result
// held an error. It throws on both paths and never returns to the caller.
void result_misuse(bool wanted_value) {
  throw InternalError(wanted_value ? "read the value of a failed Result"
                                   : "read the error of a successful Result");
}

}  // namespace fenk::detail

namespace fenk::syntax {

using detail::ParseMessage;

namespace {

// Rust 2021's strict and reserved keywords, and `_`: none may stand as a bare identifier.
// clang-format off
#define FENK_RUST_KEYWORDS(X) \
  X("as") X("async") X("await") X("break") X("const") X("continue") X("crate") X("dyn") X("else") \
  X("enum") X("extern") X("false") X("fn") X("for") X("if") X("impl") X("in") X("let") X("loop") \
  X("match") X("mod") X("move") X("mut") X("pub") X("ref") X("return") X("Self") X("self") \
  X("static") X("struct") X("super") X("trait") X("true") X("type") X("unsafe") X("use") X("where") \
  X("while") \
  /* reserved */ \
  X("abstract") X("become") X("box") X("do") X("final") X("macro") X("override") X("priv") X("try") \
  X("typeof") X("unsized") X("virtual") X("yield") X("_")
// clang-format on

constexpr std::string_view kKeywords[] = {
#define FENK_X(text) text,
    FENK_RUST_KEYWORDS(FENK_X)
#undef FENK_X
};

// Multi-character operators, longest first so that the first match is the longest.
constexpr std::string_view kCompoundOperators[] = {
    "<<=", ">>=", "...", "..=", "::", "->", "=>", "==", "!=", "<=", ">=", "&&",
    "||",  "+=",  "-=",  "*=",  "/=", "%=", "^=", "&=", "|=", "<<", ">>", "..",
};

}  // namespace

namespace {

// The state of the innermost NestingLimitScope of this thread. Per thread, so that derive
// calls on different threads share nothing.
struct NestingLimitState {
  // The limit in force on a thread while no NestingLimitScope is alive there.
  int limit = kMaxNestingDepth;
  // Set by DepthGuard::exceeded and cleared only when a scope begins or ends.
  bool crossed = false;
};
thread_local NestingLimitState nesting_state;

}  // namespace

// The initializers save the outer limit and flag before the body overwrites them, so scopes nest
// like a stack and have to end in reverse order on the thread that opened them.
NestingLimitScope::NestingLimitScope(int limit)
    : saved_limit_(nesting_state.limit), saved_crossed_(nesting_state.crossed) {
  nesting_state = NestingLimitState{limit, false};
}

NestingLimitScope::~NestingLimitScope() {
  // Puts back the outer scope's own flag, so a crossing inside this scope isn't passed outward;
  // read crossed() before the scope ends.
  nesting_state = NestingLimitState{saved_limit_, saved_crossed_};
}

bool NestingLimitScope::crossed() const {
  // Reads the thread's current state, not something stored in this object: while an inner scope is
  // alive, the answer is about that inner one.
  return nesting_state.crossed;
}

int nesting_limit() {
  return nesting_state.limit;
}

bool is_nesting_limit_error(const SpannedError& error) {
  const std::string_view tmpl = detail::parse_message_template(ParseMessage::TooDeeplyNested);
  // Only the text before the placeholder is compared, so the error is recognised whatever limit it
  // was reported with. Both sides come from the same template, so rewording it keeps them in step.
  const std::string_view head = tmpl.substr(0, tmpl.find("{}"));
  return !error.messages.empty() &&
         std::string_view(error.messages.front().message).substr(0, head.size()) == head;
}

// Compares the bare text, case included. A raw identifier such as `r#type` can't be told apart
// here, so callers test the token's raw flag first.
bool is_keyword(std::string_view text) {
  // Computed from the table at compile time, so a longer keyword added there raises it by itself.
  // It is 8 now (`continue`, `abstract`), so a ten-letter name is refused without a scan.
  constexpr std::size_t kLongest = [] {
    std::size_t longest = 0;
    for (std::string_view keyword : kKeywords) longest = keyword.size() > longest ? keyword.size() : longest;
    return longest;
  }();
  // Most identifiers differ from every keyword in length or first character.
  if (text.empty() || text.size() > kLongest) return false;
  for (std::string_view keyword : kKeywords) {
    if (keyword[0] == text[0] && keyword == text) return true;
  }
  return false;
}

// Borrows the tokens without owning them: they must outlive the stream, and slice_since has to
// copy.
ParseStream::ParseStream(const TokenStream& tokens, SpanId end_span)
    : tokens_(&tokens), end_span_(end_span) {}

// Here `keep` shares ownership of the storage that holds `tokens`, directly or as a group nested
// in it, which lets slices point into it.
ParseStream::ParseStream(const TokenStream& tokens, SpanId end_span, std::shared_ptr<const void> keep)
    : tokens_(&tokens), keep_(std::move(keep)), end_span_(end_span) {}

// Counts token trees, so a whole group is one step. Null past the end is what makes the peek_
// tests below answer false there.
const TokenTree* ParseStream::peek(std::size_t n) const {
  const std::size_t at = pos_ + n;
  return at < tokens_->size() ? &(*tokens_)[at] : nullptr;
}

bool ParseStream::peek_punct(char c, std::size_t n) const {
  const TokenTree* t = peek(n);
  return t != nullptr && t->is_punct(c);
}

bool ParseStream::peek_ident(std::string_view text, std::size_t n) const {
  const TokenTree* t = peek(n);
  return t != nullptr && t->is_ident(text);
}

bool ParseStream::peek_group(Delimiter d, std::size_t n) const {
  const TokenTree* t = peek(n);
  return t != nullptr && t->is_group(d);
}

bool ParseStream::peek_literal(std::size_t n) const {
  const TokenTree* t = peek(n);
  return t != nullptr && t->is_literal();
}

bool ParseStream::peek_string_literal(std::size_t n) const {
  const TokenTree* t = peek(n);
  if (t == nullptr || !t->is_literal()) return false;
  const LiteralKind kind = literal_kind(t->text);
  return kind == LiteralKind::Str || kind == LiteralKind::RawStr;
}

const TokenTree& ParseStream::next() {
  // Callers peek before they take, so running out here is a mistake in the parser, not in the
  // parsed input, and is thrown instead of returned as a Result.
  if (at_end()) throw InternalError("ParseStream::next past the end");
  return (*tokens_)[pos_++];
}

TokenStream ParseStream::tokens_since(std::size_t start) const {
  // A start beyond the cursor would give a reversed range. Otherwise the range is half-open: start
  // 2 with the cursor at 5 copies tokens 2, 3 and 4.
  if (start > pos_) throw InternalError("ParseStream::tokens_since after the current position");
  return TokenStream(tokens_->begin() + static_cast<std::ptrdiff_t>(start),
                     tokens_->begin() + static_cast<std::ptrdiff_t>(pos_));
}

TokenSlice ParseStream::slice_since(std::size_t start) const {
  if (start > pos_) throw InternalError("ParseStream::slice_since after the current position");
  // Without shared ownership a slice could outlive the borrowed tokens, so it gets its own copy;
  // with it, the slice is two pointers plus a reference that keeps the storage alive.
  if (!keep_) return TokenSlice(tokens_since(start));
  return TokenSlice(keep_, tokens_->data() + start, tokens_->data() + pos_);
}

SpanId ParseStream::current_span() const {
  const TokenTree* t = peek();
  // At the end there is no token to point at; for a stream made by group_stream the fallback is
  // the group's span, so an error in an empty `()` lands on the group.
  return t != nullptr ? t->span : end_span_;
}

SpannedError ParseStream::error(std::string message) const {
  return SpannedError::at(current_span(), std::move(message));
}

Result<TokenTree> ParseStream::parse_ident() {
  const TokenTree* t = peek();
  if (t == nullptr || !t->is_ident()) return detail::error_at_next(*this, ParseMessage::ExpectedIdent);
  // `r#type` passes, while `type` and `_` are refused, since both are in the keyword table.
  if (!t->raw && is_keyword(t->text)) {
    return detail::error_at_next(*this, ParseMessage::ExpectedIdentFoundKeyword, t->text);
  }
  return next();
}

Result<TokenTree> ParseStream::parse_any_ident() {
  const TokenTree* t = peek();
  if (t == nullptr || !t->is_ident()) return detail::error_at_next(*this, ParseMessage::ExpectedIdent);
  return next();
}

// Takes a single character's token and nothing on failure. With `Vec<Vec<u8>>` the inner list
// therefore takes the first `>` and leaves the second for the outer list.
Result<TokenTree> ParseStream::expect_punct(char c) {
  if (!peek_punct(c)) return detail::error_at_next(*this, ParseMessage::ExpectedPunct, std::string(1, c));
  return next();
}

Result<Type> ParseStream::parse_type() {
  return detail::parse_type_with(*this, true);
}

Result<Expr> ParseStream::parse_expr() {
  const std::size_t start = position();
  FENK_TRY(detail::parse_expr_in(*this, detail::ExprContext{}));
  Expr expr;
  expr.tokens = tokens_since(start);
  expr.span = SpanRange{first_span(expr.tokens), last_span(expr.tokens)};
  return expr;
}

Result<Type> parse_type_from(const TokenStream& tokens) {
  // The copy is shared with the stream, so the token slices inside the returned Type stay valid
  // after the caller's tokens are gone.
  auto kept = std::make_shared<const TokenStream>(tokens);
  ParseStream in(*kept, call_site, kept);
  FENK_ASSIGN(Type ty, in.parse_type());
  // parse_type stops after one type, so leftovers must be refused here: `u8 u8` fails at the
  // second `u8`.
  if (!in.at_end()) return detail::error_at_next(in, ParseMessage::UnexpectedToken);
  return ty;
}

Result<Expr> parse_expr_from(const TokenStream& tokens) {
  auto kept = std::make_shared<const TokenStream>(tokens);
  ParseStream in(*kept, call_site, kept);
  FENK_ASSIGN(Expr expr, in.parse_expr());
  if (!in.at_end()) return detail::error_at_next(in, ParseMessage::UnexpectedToken);
  return expr;
}

namespace detail {

std::string_view parse_message_template(ParseMessage message) {
  switch (message) {
#define FENK_X(name, text) \
  case ParseMessage::name: \
    return text;
    FENK_PARSE_MESSAGES(FENK_X)
#undef FENK_X
  }
  return {};
}

std::string parse_message(ParseMessage message, std::string_view arg) {
  const std::string_view tmpl = parse_message_template(message);
  // Only the first placeholder is filled, and a template without one ignores `arg`. For example,
  // "a {} b" with "x" becomes "a x b".
  const std::size_t mark = tmpl.find("{}");
  if (mark == std::string_view::npos) return std::string(tmpl);
  std::string out(tmpl.substr(0, mark));
  out.append(arg);
  out.append(tmpl.substr(mark + 2));
  return out;
}

bool DepthGuard::exceeded() const {
  // A depth equal to the limit still passes: with limit 3, depth 3 is accepted and 4 is not. The
  // flag records the crossing even if the error is later dropped.
  if (in_.depth <= nesting_state.limit) return false;
  nesting_state.crossed = true;
  return true;
}

SpannedError DepthGuard::error() const {
  return error_at_next(in_, ParseMessage::TooDeeplyNested, std::to_string(nesting_state.limit));
}

SpannedError error_at_next(const ParseStream& in, ParseMessage message, std::string_view arg) {
  return in.error(parse_message(message, arg));
}

// Gives the longest operator starting at token n, or an empty view if no punct is there. The view
// may point into the token's own text, so it must not outlive the tokens.
std::string_view peek_operator(const ParseStream& in, std::size_t n) {
  const TokenTree* first = in.peek(n);
  if (first == nullptr || first->kind != TokenKind::Punct || first->text.size() != 1) return {};
  // Every compound operator starts with a joint punct of its own first character.
  if (first->spacing != Spacing::Joint) return std::string_view(first->text);
  for (std::string_view op : kCompoundOperators) {
    if (op[0] != first->text[0]) continue;
    bool matches = true;
    for (std::size_t i = 0; i < op.size() && matches; ++i) {
      const TokenTree* t = in.peek(n + i);
      // Each character but the last must be joint with the next, so `& &` isn't `&&`. The last
      // one's spacing is left open, as whatever follows isn't part of the operator.
      matches = t != nullptr && t->is_punct(op[i]) && (i + 1 == op.size() || t->spacing == Spacing::Joint);
    }
    if (matches) return op;
  }
  // A joint punct that begins no listed operator stands alone: `<-` gives `<`.
  return std::string_view(first->text);
}

bool peek_op(const ParseStream& in, std::string_view op, std::size_t n) {
  // Compares against the whole operator, so "+" doesn't match at `+=`, whereas peek_punct('+')
  // would.
  return peek_operator(in, n) == op;
}

void take_op(ParseStream& in, std::string_view op) {
  // One token per character, with no check of what is taken; the caller must have seen the
  // operator already.
  for (std::size_t i = 0; i < op.size(); ++i) in.next();
}

bool peek_path_sep(const ParseStream& in, std::size_t n) {
  const TokenTree* t = in.peek(n);
  return t != nullptr && t->is_punct(':') && t->spacing == Spacing::Joint && in.peek_punct(':', n + 1);
}

namespace {

bool is_lifetime_pair(const TokenTree* quote, const TokenTree* name) {
  return quote != nullptr && quote->is_punct('\'') && name != nullptr && name->is_ident();
}

// An invisible group (or groups, one inside the other) around exactly one lifetime.
bool is_lifetime_group(const TokenTree& token) {
  // Unwraps groups that hold a single item. An empty group ends the loop and then fails the size
  // test.
  const TokenTree* t = &token;
  while (t->is_group(Delimiter::None) && t->stream.size() == 1) t = &t->stream.front();
  return t->is_group(Delimiter::None) && t->stream.size() == 2 &&
         is_lifetime_pair(&t->stream[0], &t->stream[1]);
}

}  // namespace

// Gives the tokens a lifetime takes up: 2 for quote and name, 1 for an invisible group, 0 for
// none. parse_generic_argument uses it to look past the lifetime for a `+`.
std::size_t lifetime_width(const ParseStream& in, std::size_t n) {
  const TokenTree* first = in.peek(n);
  if (is_lifetime_pair(first, in.peek(n + 1))) return 2;
  return first != nullptr && is_lifetime_group(*first) ? 1 : 0;
}

bool peek_lifetime(const ParseStream& in, std::size_t n) {
  return lifetime_width(in, n) > 0;
}

Status parse_lifetime(ParseStream& in) {
  const std::size_t width = lifetime_width(in, 0);
  if (width == 0) return error_at_next(in, ParseMessage::ExpectedLifetime);
  for (std::size_t i = 0; i < width; ++i) in.next();
  return {};
}

bool is_path_segment_ident(const TokenTree& token) {
  if (!token.is_ident()) return false;
  if (token.raw || !is_keyword(token.text)) return true;
  // These four keywords may stand in a path. `_` may not, so parse_type_with handles it before
  // trying a path.
  return token.text == "self" || token.text == "Self" || token.text == "super" || token.text == "crate";
}

ParseStream group_stream(const ParseStream& parent, const TokenTree& group) {
  // Refers to the group's tokens in place, so the group must outlive the inner stream; passing on
  // the parent's `keep` lets inner slices avoid a copy.
  ParseStream inner(group.stream, group.span, parent.keep());
  // Nesting continues from the parent's depth; starting again at zero would let nested groups
  // escape the limit.
  inner.depth = parent.depth;
  return inner;
}

}  // namespace detail

}  // namespace fenk::syntax
