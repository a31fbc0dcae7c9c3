#pragma once
// Shared by the parser's translation units (parser.cpp, parse_type.cpp, parse_expr.cpp,
// parse_item.cpp): its messages, the depth guard, operator look-ahead and the construct
// parsers that call each other across files. Not part of the parser's interface.

#include <string>
#include <string_view>

#include "syntax/parser.h"

namespace fenk::syntax::detail {

// Every message the parser raises, written once. `{}` is filled by `parse_message`.
#define FENK_PARSE_MESSAGES(X)                                                         \
  X(ExpectedIdent, "expected identifier")                                              \
  X(ExpectedIdentFoundKeyword, "expected identifier, found keyword `{}`")              \
  X(ExpectedPunct, "expected `{}`")                                                    \
  X(ExpectedExpression, "expected an expression")                                      \
  X(ExpectedType, "expected type")                                                     \
  X(ExpectedPtrMutability, "expected `mut` or `const` in raw pointer type")            \
  X(ExpectedLifetime, "expected lifetime")                                             \
  X(ExpectedBound, "expected trait or lifetime")                                       \
  X(ExpectedGenericArgument, "expected generic argument")                              \
  X(ExpectedGenericParam, "expected generic parameter")                                \
  X(ExpectedBlock, "expected `{`")                                                     \
  X(ExpectedPattern, "expected pattern")                                               \
  X(ExpectedItemKind, "expected `struct`, `enum` or `union`")                          \
  X(ExpectedStructBody, "expected `where`, `{`, `(` or `;`")                           \
  X(ExpectedAttributeInput, "expected `=`, `(`, `[` or `{` after the attribute path")  \
  X(InnerAttributeNotPermitted, "an inner attribute is not permitted in this context") \
  X(ChainedComparison, "comparison operators cannot be chained")                       \
  X(ChainedRange, "range operators cannot be chained")                                 \
  X(UnexpectedToken, "unexpected token")                                               \
  X(TooDeeplyNested, "too deeply nested (more than {} levels)")

enum class ParseMessage {
#define FENK_X(name, text) name,
  FENK_PARSE_MESSAGES(FENK_X)
#undef FENK_X
};

// The message's template (with its `{}`), and the text with `{}` replaced by `arg`.
std::string_view parse_message_template(ParseMessage message);
std::string parse_message(ParseMessage message, std::string_view arg = {});

// An error with `message` at the stream's next token (or its end span).
SpannedError error_at_next(const ParseStream& in, ParseMessage message, std::string_view arg = {});

// Counts one level of nesting on `in` for the guard's lifetime; past the nesting limit in
// effect (parser.h) the parse fails at the token that crossed it, instead of exhausting the
// stack.
class DepthGuard {
 public:
  explicit DepthGuard(ParseStream& in) : in_(in) { ++in_.depth; }
  ~DepthGuard() { --in_.depth; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;
  // Past the limit; notes the crossing for the limit's scope.
  bool exceeded() const;
  // The nesting-limit error at the stream's next token.
  SpannedError error() const;

 private:
  ParseStream& in_;
};

// The longest Rust operator spelled by the punctuation `n` tokens ahead (each character but
// the last joint to the next), e.g. "::", "..=", ">>=", "-"; empty when no punct is there.
std::string_view peek_operator(const ParseStream& in, std::size_t n = 0);
// The operator `op` comes next, exactly (`=` does not match the start of `==` or `=>`).
bool peek_op(const ParseStream& in, std::string_view op, std::size_t n = 0);
// Consumes the tokens of operator `op` (precondition: peek_op(in, op)).
void take_op(ParseStream& in, std::string_view op);
// `::` comes next.
bool peek_path_sep(const ParseStream& in, std::size_t n = 0);
// A lifetime comes `n` tokens ahead: `'a` (a `'` punct and an identifier), or an invisible
// group around one (a macro's `$l:lifetime`).
bool peek_lifetime(const ParseStream& in, std::size_t n = 0);
// How many tokens that lifetime takes: 2, 1 for the group, 0 when there is none.
std::size_t lifetime_width(const ParseStream& in, std::size_t n = 0);
// Consumes a lifetime: "expected lifetime".
Status parse_lifetime(ParseStream& in);
// An identifier that may start a path segment: not a keyword, or `self`, `Self`, `super`,
// `crate`.
bool is_path_segment_ident(const TokenTree& token);

// types (parse_type.cpp)

// A type; `allow_plus` says whether `A + B` may form a trait object here (not after `&`,
// `*const`, `as` or `->`).
Result<Type> parse_type_with(ParseStream& in, bool allow_plus);
// Bounds `Trait + 'a + ?Sized`, possibly empty; stops at the first token that starts none.
Status parse_bounds(ParseStream& in);
// Lifetime bounds `'a + 'b`, possibly empty.
Status parse_lifetime_bounds(ParseStream& in);
// `<...>` generic arguments with `<` next; appends them to `args`.
Status parse_angle_bracketed_args(ParseStream& in, std::vector<GenericArgument>& args);
// `for<'a, 'b>` with `for` next.
Status parse_bound_lifetimes(ParseStream& in);
// A qualified self `<T as Trait>::` or `<T>::` with `<` next: sets `path.qself` and adds the
// trait's segments; the caller parses the segments after the `::`.
Status parse_qualified_self(ParseStream& in, TypePath& path);

// expressions (parse_expr.cpp)

// Restrictions on an expression, as Rust applies them to conditions.
struct ExprContext {
  bool no_struct = false;  // `S { .. }` is no struct literal (`if`/`while` conditions, scrutinees)
  bool allow_let = false;  // `let PAT = EXPR` may stand as an operand (conditions)
};
Status parse_expr_in(ParseStream& in, ExprContext ctx);
// A block `{ ... }` with the brace group next.
Status parse_block(ParseStream& in);

// A stream over a group's contents that continues the parent's depth count.
ParseStream group_stream(const ParseStream& parent, const TokenTree& group);

}  // namespace fenk::syntax::detail
