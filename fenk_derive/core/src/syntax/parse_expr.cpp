// Expressions, blocks and statements. Only the grammar is checked: the caller keeps the
// consumed tokens. Patterns are read leniently, as tokens up to what ends them.

#include "syntax/literals.h"
#include "syntax/parse_internal.h"

namespace fenk::syntax::detail {

namespace {

// Binding strength of binary operators, loosest first.
enum class Prec { Assign = 1, Range, Or, And, Compare, BitOr, BitXor, BitAnd, Shift, Arith, Term, Cast };

// Gives the minimum level for the right operand of a left-associative operator. In `a - b - c` the
// operand after the first `-` is parsed from `Term` up, so it stops before the second `-`, which
// the loop in `parse_expr_bp` then takes. `Cast` has no successor; casts are handled there before
// this is called.
Prec tighter(Prec p) {
  return static_cast<Prec>(static_cast<int>(p) + 1);
}

// The binary operator next and its precedence; false when none comes next.
bool peek_binary(const ParseStream& in, std::string_view& op, Prec& prec) {
  if (in.peek_ident("as")) {
    op = "as";
    prec = Prec::Cast;
    return true;
  }
  op = peek_operator(in);
  static constexpr struct {
    std::string_view op;
    Prec prec;
  } kBinaryOperators[] = {
      {"=", Prec::Assign},   {"+=", Prec::Assign},  {"-=", Prec::Assign},  {"*=", Prec::Assign},
      {"/=", Prec::Assign},  {"%=", Prec::Assign},  {"^=", Prec::Assign},  {"&=", Prec::Assign},
      {"|=", Prec::Assign},  {"<<=", Prec::Assign}, {">>=", Prec::Assign}, {"..", Prec::Range},
      {"..=", Prec::Range},  {"||", Prec::Or},      {"&&", Prec::And},     {"==", Prec::Compare},
      {"!=", Prec::Compare}, {"<", Prec::Compare},  {">", Prec::Compare},  {"<=", Prec::Compare},
      {">=", Prec::Compare}, {"|", Prec::BitOr},    {"^", Prec::BitXor},   {"&", Prec::BitAnd},
      {"<<", Prec::Shift},   {">>", Prec::Shift},   {"+", Prec::Arith},    {"-", Prec::Arith},
      {"*", Prec::Term},     {"/", Prec::Term},     {"%", Prec::Term},
  };
  // Operators are compared whole, so `<<=` cannot pass for `<`. One that is not in the table, such
  // as `=>` or `?`, gives false and so ends an expression: a match guard stops at its `=>` this
  // way.
  for (const auto& entry : kBinaryOperators) {
    if (entry.op == op) {
      prec = entry.prec;
      return true;
    }
  }
  return false;
}

// `parse_expr_bp` uses this both to find a range with no start, `..b`, and to refuse a second
// range operator after a first, as in `a..b..c`.
bool peek_range_op(const ParseStream& in) {
  return peek_op(in, "..") || peek_op(in, "..=");
}

// The token just taken was a brace group (an expression that ended in a block).
bool ended_with_block(ParseStream& in) {
  // A group is one token, so one step back passes a whole block however long it is. The stream is
  // moved for the look and put back before returning. The token's shape decides, so `m! { .. }`
  // counts as well.
  const std::size_t pos = in.position();
  if (pos == 0) return false;
  in.reset(pos - 1);
  const bool block = in.peek_group(Delimiter::Brace);
  in.reset(pos);
  return block;
}

// Whether an optional operand (of `return`, `break`, or a range's end) starts here.
bool can_start_expr(const ParseStream& in, ExprContext ctx) {
  const TokenTree* t = in.peek();
  if (t == nullptr) return false;
  switch (t->kind) {
    case TokenKind::Literal:
      return true;
    case TokenKind::Group:
      // Under `no_struct` a brace belongs to the enclosing construct: in `for i in 0.. { }` the
      // range has no end and the braces are the loop body.
      return !t->is_group(Delimiter::Brace) || !ctx.no_struct;
    case TokenKind::Punct: {
      const std::string_view op = peek_operator(in);
      return op == "-" || op == "!" || op == "*" || op == "&" || op == "&&" || op == "|" || op == "||" ||
             op == ".." || op == "..=" || op == "::" || op == "<" || op == "#" || peek_lifetime(in);
    }
    case TokenKind::Ident:
      if (t->raw || !is_keyword(t->text)) return true;
      for (std::string_view kw : {"true", "false", "self", "Self", "super", "crate", "if", "match", "loop",
                                  "while", "for", "unsafe", "async", "move", "return", "break", "continue"}) {
        if (t->text == kw) return true;
      }
      // `const` starts an expression as a `const { .. }` block; `const N: ..` is an item.
      return t->text == "const" && in.peek_group(Delimiter::Brace, 1);
  }
  return false;
}

// Accepts `0` and the float-like `0.1`. A suffix, an exponent or a missing second part makes it
// false: `1u8`, `1e3`, `1.`.
bool is_tuple_index(std::string_view text) {
  std::size_t i = 0;
  auto digits = [&] {
    const std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i > start;
  };
  if (!digits()) return false;
  if (i == text.size()) return true;
  // `x.0.1`: the lexer reads `0.1` as one float literal.
  if (text[i] != '.') return false;
  ++i;
  return digits() && i == text.size();
}

// Pattern tokens up to (not including) a token for which `at_end` holds; at least one.
// Operators are stepped over whole, so the `=` of `..=` or `=>` never ends a pattern early.
Status skip_pattern(ParseStream& in, FunctionRef<bool(const ParseStream&)> at_end) {
  // Groups are single tokens, so a `,` or `:` inside `(a, b)` or `S { x: y }` is not seen by
  // `at_end`. Stepping over `::` whole matters too: its second colon alone would look like a lone
  // one. The loop also stops at the end of the stream, so a caller that needs a certain terminator
  // must check for it afterwards.
  const std::size_t start = in.position();
  while (!in.at_end() && !at_end(in)) {
    const std::string_view op = peek_operator(in);
    if (op.empty()) {
      in.next();
    } else {
      take_op(in, op);
    }
  }
  if (in.position() == start) return error_at_next(in, ParseMessage::ExpectedPattern);
  return {};
}

// Tells the colon before a type or a field value from the start of `::`. In `x: T` it holds after
// `x`; in `a::B` it does not hold after `a`.
bool peek_lone_colon(const ParseStream& in) {
  return in.peek_punct(':') && !peek_path_sep(in);
}

// `parse_block` takes the next token as its group without looking, so the check has to come first
// wherever the braces are not already known to be there.
Status expect_block(ParseStream& in) {
  if (!in.peek_group(Delimiter::Brace)) return error_at_next(in, ParseMessage::ExpectedBlock);
  return parse_block(in);
}

// The core of the mutual recursion: it calls `parse_unary`, which goes through `parse_postfix` to
// `parse_primary`, and that comes back here for closures, jumps and the contents of groups. `ctx`
// travels down with operands, while delimited contents start with a fresh one.
Status parse_expr_bp(ParseStream& in, ExprContext ctx, Prec min_prec);

// Comma-separated expressions up to the end of `in` (a trailing comma allowed).
Status parse_expr_list(ParseStream& in) {
  // Empty input succeeds, which covers `()` and `f()`. The end test after each expression permits
  // both `a` and `a,`, but a comma with no expression before it fails in `parse_expr_in`.
  while (!in.at_end()) {
    FENK_TRY(parse_expr_in(in, ExprContext{}));
    if (in.at_end()) break;
    FENK_TRY(in.expect_punct(','));
  }
  return {};
}

// (a, b)  |  (a,)  |  ()  |  (a)
Status parse_paren_expr(ParseStream& in) {
  ParseStream inner = group_stream(in, in.next());
  return parse_expr_list(inner);
}

// [a, b]  |  [x; n]  |  []
Status parse_array_expr(ParseStream& in) {
  ParseStream inner = group_stream(in, in.next());
  if (inner.at_end()) return {};
  // The first element is parsed apart from the list because `;` may follow it and no later one:
  // `[x; n]` is accepted, `[x, y; n]` fails at the `;`.
  FENK_TRY(parse_expr_in(inner, ExprContext{}));
  if (inner.peek_punct(';')) {
    inner.next();
    FENK_TRY(parse_expr_in(inner, ExprContext{}));
    if (!inner.at_end()) return error_at_next(inner, ParseMessage::UnexpectedToken);
    return {};
  }
  if (inner.at_end()) return {};
  FENK_TRY(inner.expect_punct(','));
  return parse_expr_list(inner);
}

// S { a: 1, b, 0: x, ..base }   (the brace group next)
Status parse_struct_fields(ParseStream& in) {
  ParseStream fields = group_stream(in, in.next());
  while (!fields.at_end()) {
    while (fields.peek_punct('#')) FENK_TRY(fields.parse_outer_attribute());
    if (peek_op(fields, "..")) {
      take_op(fields, "..");
      // The base is optional, so a bare `..` passes too. Either way it must come last; even a
      // trailing comma after it is an error.
      if (!fields.at_end()) FENK_TRY(parse_expr_in(fields, ExprContext{}));
      if (!fields.at_end()) return error_at_next(fields, ParseMessage::UnexpectedToken);
      break;
    }
    if (fields.peek_literal() && is_tuple_index(fields.peek()->text)) {
      fields.next();
      FENK_TRY(fields.expect_punct(':'));
      FENK_TRY(parse_expr_in(fields, ExprContext{}));
    } else {
      FENK_TRY(fields.parse_ident());
      // With no colon the field is the shorthand `b`, and the name is all there is to read. A
      // numbered field has no shorthand and must have its colon.
      if (peek_lone_colon(fields)) {
        fields.next();
        FENK_TRY(parse_expr_in(fields, ExprContext{}));
      }
    }
    if (fields.at_end()) break;
    FENK_TRY(fields.expect_punct(','));
  }
  return {};
}

// a::b::<T>::c   (after any leading `::` or qualified self)
Status parse_expr_path_segments(ParseStream& in) {
  for (;;) {
    const TokenTree* t = in.peek();
    if (t == nullptr || !is_path_segment_ident(*t)) {
      if (t != nullptr && t->is_ident())
        return error_at_next(in, ParseMessage::ExpectedIdentFoundKeyword, t->text);
      return error_at_next(in, ParseMessage::ExpectedIdent);
    }
    in.next();
    // Generic arguments need the `::<` form here, so that the `<` in `a < b` is left as a
    // comparison. The offset is 2 because `::` takes two tokens.
    if (peek_path_sep(in) && in.peek_punct('<', 2)) {
      take_op(in, "::");
      std::vector<GenericArgument> args;
      FENK_TRY(parse_angle_bracketed_args(in, args));
    }
    if (!peek_path_sep(in)) return {};
    // After this `::` the loop demands another segment, so a path ending in `::` is an error.
    take_op(in, "::");
  }
}

// a::b  |  ::a  |  <T as Trait>::f  |  m!(..)  |  S { .. }
Status parse_path_expr(ParseStream& in, ExprContext ctx) {
  if (in.peek_punct('<')) {
    TypePath qself;
    FENK_TRY(parse_qualified_self(in, qself));
  } else if (peek_path_sep(in)) {
    take_op(in, "::");
  }
  FENK_TRY(parse_expr_path_segments(in));
  const TokenTree* after_bang = in.peek(1);
  // The exact match on `!` keeps `a != b` from looking like a macro call. The macro's group is
  // taken whole and its contents are not parsed, since they need not be Rust expressions.
  if (peek_op(in, "!") && after_bang != nullptr && after_bang->kind == TokenKind::Group &&
      after_bang->delimiter != Delimiter::None) {
    in.next();
    in.next();
    return {};
  }
  // In `if x { }` the brace is left for `parse_if`, which expects it as the body.
  if (in.peek_group(Delimiter::Brace) && !ctx.no_struct) return parse_struct_fields(in);
  return {};
}

// |x| x + 1  |  move |a: u8| -> u8 { a }  |  || 0   (after `async`, `move`)
Status parse_closure(ParseStream& in, ExprContext ctx) {
  if (in.peek_ident("move")) in.next();
  if (peek_op(in, "||")) {
    take_op(in, "||");
  } else {
    FENK_TRY(in.expect_punct('|'));
    while (!in.peek_punct('|')) {
      while (in.peek_punct('#')) FENK_TRY(in.parse_outer_attribute());
      FENK_TRY(skip_pattern(in, [](const ParseStream& s) {
        // `||` must end a pattern too: in `|x||y| y` the bar closing the first list is joint to
        // the one opening the inner closure. `expect_punct` below then takes the first bar, and
        // the body begins at the second.
        const std::string_view op = peek_operator(s);
        return op == "," || op == "|" || op == "||" || peek_lone_colon(s);
      }));
      if (peek_lone_colon(in)) {
        in.next();
        FENK_TRY(parse_type_with(in, false));
      }
      if (!in.peek_punct(',')) break;
      in.next();
    }
    FENK_TRY(in.expect_punct('|'));
  }
  // A written return type requires a block as the body. Without one, the body is a whole
  // expression that reaches as far right as it can: in `|x| x + 1` the sum belongs to the closure.
  if (peek_op(in, "->")) {
    take_op(in, "->");
    FENK_TRY(parse_type_with(in, false));
    return expect_block(in);
  }
  return parse_expr_bp(in, ctx, Prec::Assign);
}

// if c {} else if let p = e {} else {}
Status parse_if(ParseStream& in) {
  // An `else if` goes round the loop instead of recursing, so a long chain adds no nesting depth.
  // Each round begins with `if` as the next token.
  for (;;) {
    in.next();
    FENK_TRY(parse_expr_in(in, ExprContext{true, true}));
    FENK_TRY(expect_block(in));
    if (!in.peek_ident("else")) return {};
    in.next();
    if (!in.peek_ident("if")) return expect_block(in);
  }
}

// match e { p if g => x, p => {} }
Status parse_match(ParseStream& in) {
  in.next();
  FENK_TRY(parse_expr_in(in, ExprContext{true, false}));
  if (!in.peek_group(Delimiter::Brace)) return error_at_next(in, ParseMessage::ExpectedBlock);
  ParseStream arms = group_stream(in, in.next());
  while (!arms.at_end()) {
    while (arms.peek_punct('#')) FENK_TRY(arms.parse_outer_attribute());
    FENK_TRY(skip_pattern(arms, [](const ParseStream& s) { return peek_op(s, "=>") || s.peek_ident("if"); }));
    if (arms.peek_ident("if")) {
      arms.next();
      // Struct literals are allowed in a guard, because `=>` and not a brace follows it.
      FENK_TRY(parse_expr_in(arms, ExprContext{false, true}));
    }
    if (!peek_op(arms, "=>")) return error_at_next(arms, ParseMessage::ExpectedPunct, "=>");
    take_op(arms, "=>");
    FENK_TRY(parse_expr_in(arms, ExprContext{}));
    if (arms.at_end()) break;
    // The comma is tried before the block test, so that in `p => {}, q => 1` it is consumed and
    // does not become the start of the next pattern.
    if (arms.peek_punct(',')) {
      arms.next();
      continue;
    }
    // A body ending in a block needs no comma.
    if (ended_with_block(arms)) continue;
    return error_at_next(arms, ParseMessage::ExpectedPunct, ",");
  }
  return {};
}

// for p in e {}
Status parse_for(ParseStream& in) {
  in.next();
  FENK_TRY(skip_pattern(in, [](const ParseStream& s) { return s.peek_ident("in"); }));
  if (!in.peek_ident("in")) return error_at_next(in, ParseMessage::ExpectedPunct, "in");
  in.next();
  FENK_TRY(parse_expr_in(in, ExprContext{true, false}));
  return expect_block(in);
}

// let p = e   (in a condition)
Status parse_let_operand(ParseStream& in, ExprContext ctx) {
  in.next();
  FENK_TRY(skip_pattern(in, [](const ParseStream& s) { return peek_op(s, "="); }));
  if (!peek_op(in, "=")) return error_at_next(in, ParseMessage::ExpectedPunct, "=");
  in.next();
  // The scrutinee stops before `&&` and `||`, which bind looser than `Compare`. In `if let Some(x)
  // = a && let Some(y) = b` it is just `a`; the outer loop takes the `&&` and its right operand
  // may be a `let` again, because the caller's context still allows it.
  return parse_expr_bp(in, ExprContext{ctx.no_struct, false}, Prec::Compare);
}

// 'a: loop {}  |  'a: while c {}  |  'a: for p in e {}  |  'a: {}
Status parse_labeled(ParseStream& in) {
  FENK_TRY(parse_lifetime(in));
  FENK_TRY(in.expect_punct(':'));
  if (in.peek_ident("loop")) {
    in.next();
    return expect_block(in);
  }
  if (in.peek_ident("while")) {
    in.next();
    FENK_TRY(parse_expr_in(in, ExprContext{true, true}));
    return expect_block(in);
  }
  if (in.peek_ident("for")) return parse_for(in);
  return expect_block(in);
}

// An operand: a literal, path, group, block-like expression, closure, jump.
Status parse_primary(ParseStream& in, ExprContext ctx) {
  while (in.peek_punct('#') && !in.peek_punct('!', 1)) FENK_TRY(in.parse_outer_attribute());
  const TokenTree* t = in.peek();
  if (t == nullptr) return error_at_next(in, ParseMessage::ExpectedExpression);
  switch (t->kind) {
    case TokenKind::Literal:
      in.next();
      return {};
    case TokenKind::Group:
      switch (t->delimiter) {
        // An invisible group must hold exactly one whole expression. It is parsed with a fresh
        // context, as if it stood in parentheses.
        case Delimiter::None: {
          ParseStream inner = group_stream(in, in.next());
          FENK_TRY(parse_expr_in(inner, ExprContext{}));
          if (!inner.at_end()) return error_at_next(inner, ParseMessage::UnexpectedToken);
          return {};
        }
        case Delimiter::Parenthesis:
          return parse_paren_expr(in);
        case Delimiter::Bracket:
          return parse_array_expr(in);
        case Delimiter::Brace:
          return parse_block(in);
      }
      break;
    case TokenKind::Punct: {
      const std::string_view op = peek_operator(in);
      if (op == "|" || op == "||") return parse_closure(in, ctx);
      if (peek_lifetime(in)) return parse_labeled(in);
      if (op == "::" || op == "<") return parse_path_expr(in, ctx);
      return error_at_next(in, ParseMessage::ExpectedExpression);
    }
    case TokenKind::Ident: {
      // Names and the path keywords such as `self` and `crate` leave here, so what remains below
      // is a keyword that either starts its own construct or cannot start an expression.
      if (is_path_segment_ident(*t)) return parse_path_expr(in, ctx);
      const std::string_view kw = t->text;
      if (kw == "true" || kw == "false") {
        in.next();
        return {};
      }
      if (kw == "if") return parse_if(in);
      if (kw == "match") return parse_match(in);
      if (kw == "for") return parse_for(in);
      if (kw == "while") {
        in.next();
        FENK_TRY(parse_expr_in(in, ExprContext{true, true}));
        return expect_block(in);
      }
      if (kw == "loop" || kw == "unsafe" || (kw == "const" && in.peek_group(Delimiter::Brace, 1))) {
        in.next();
        return expect_block(in);
      }
      if (kw == "async") {
        in.next();
        // `move` is taken here when a block follows. In `async move |x| x` it is left for
        // `parse_closure`, which takes it itself.
        if (in.peek_ident("move") && in.peek_group(Delimiter::Brace, 1)) in.next();
        if (in.peek_group(Delimiter::Brace)) return parse_block(in);
        return parse_closure(in, ctx);
      }
      if (kw == "move") return parse_closure(in, ctx);
      if (kw == "return") {
        in.next();
        // The operand is optional: in `_ => return,` the comma starts no expression and the jump
        // stands alone. When there is one it takes everything to its right, so `return a + b`
        // returns the sum.
        if (can_start_expr(in, ctx)) return parse_expr_bp(in, ctx, Prec::Assign);
        return {};
      }
      if (kw == "break" || kw == "continue") {
        in.next();
        // The label comes before the value, as in `break 'a 1`. `continue` takes a label but no
        // value.
        if (peek_lifetime(in)) FENK_TRY(parse_lifetime(in));
        if (kw == "break" && can_start_expr(in, ctx)) return parse_expr_bp(in, ctx, Prec::Assign);
        return {};
      }
      if (kw == "let" && ctx.allow_let) return parse_let_operand(in, ctx);
      return error_at_next(in, ParseMessage::ExpectedExpression);
    }
  }
  return error_at_next(in, ParseMessage::ExpectedExpression);
}

// .field  .0  .0.1  .method::<T>(args)  .await  (args)  [index]  ?
Status parse_postfix(ParseStream& in, ExprContext ctx) {
  FENK_TRY(parse_primary(in, ctx));
  for (;;) {
    // Reading the whole operator keeps the `..` of `a..b` from being taken for a field access.
    const std::string_view op = peek_operator(in);
    if (op == "?") {
      in.next();
    } else if (op == ".") {
      in.next();
      const TokenTree* t = in.peek();
      if (t != nullptr && t->is_literal() && is_tuple_index(t->text)) {
        in.next();
        continue;
      }
      if (t == nullptr || !t->is_ident() || (!t->raw && is_keyword(t->text) && !t->is_ident("await"))) {
        if (t != nullptr && t->is_ident())
          return error_at_next(in, ParseMessage::ExpectedIdentFoundKeyword, t->text);
        return error_at_next(in, ParseMessage::ExpectedIdent);
      }
      in.next();
      // Type arguments after a method name must lead to a call, so `x.f::<T>` alone is an error.
      // The parentheses are just checked here; the next round of the loop consumes them.
      if (peek_path_sep(in) && in.peek_punct('<', 2)) {
        take_op(in, "::");
        std::vector<GenericArgument> args;
        FENK_TRY(parse_angle_bracketed_args(in, args));
        if (!in.peek_group(Delimiter::Parenthesis))
          return error_at_next(in, ParseMessage::ExpectedPunct, "(");
      }
    } else if (in.peek_group(Delimiter::Parenthesis)) {
      ParseStream args = group_stream(in, in.next());
      FENK_TRY(parse_expr_list(args));
    } else if (in.peek_group(Delimiter::Bracket)) {
      ParseStream index = group_stream(in, in.next());
      FENK_TRY(parse_expr_in(index, ExprContext{}));
      if (!index.at_end()) return error_at_next(index, ParseMessage::UnexpectedToken);
    } else {
      return {};
    }
  }
}

// -x  !x  *x  &x  &mut x  &&x  &raw const x
Status parse_unary(ParseStream& in, ExprContext ctx) {
  // No tree is built, so prefixes are simply consumed in a loop, and a run like `!!*x` costs no
  // nesting depth.
  for (;;) {
    const std::string_view op = peek_operator(in);
    if (op == "-" || op == "!" || op == "*") {
      in.next();
    } else if (op == "&" || op == "&&") {
      take_op(in, op);
      // `raw` needs the word after it to be recognised: `&raw const x` is a raw borrow, while
      // `&raw` borrows a variable of that name.
      if (in.peek_ident("raw") && (in.peek_ident("const", 1) || in.peek_ident("mut", 1))) {
        in.next();
        in.next();
      } else if (in.peek_ident("mut")) {
        in.next();
      }
    } else {
      break;
    }
  }
  return parse_postfix(in, ctx);
}

// Binary operators, casts and ranges by precedence climbing; operators binding looser than
// `min_prec` are left to the caller.
Status parse_expr_bp(ParseStream& in, ExprContext ctx, Prec min_prec) {
  // Nested expressions pass through here, and `group_stream` carries the depth into groups, so
  // this one guard bounds the recursion through parentheses, operands and blocks alike.
  DepthGuard guard(in);
  if (guard.exceeded()) return guard.error();
  // `..` with no end binds nothing tighter after it.
  bool open_range = false;
  if (peek_range_op(in)) {
    const std::string_view op = peek_operator(in);
    take_op(in, op);
    // `..=` must have an end, so its operand is parsed without asking and a missing one becomes an
    // error there.
    if (op == "..=" || can_start_expr(in, ctx)) {
      FENK_TRY(parse_expr_bp(in, ctx, tighter(Prec::Range)));
    } else {
      open_range = true;
    }
    if (peek_range_op(in)) return error_at_next(in, ParseMessage::ChainedRange);
  } else {
    FENK_TRY(parse_unary(in, ctx));
  }
  std::string_view op;
  Prec prec = Prec::Assign;
  // After an open range such as `a..`, an operator tighter than a range has nothing to bind to and
  // is left for the caller to reject. An assignment may still follow, as in `.. = x`.
  while (peek_binary(in, op, prec) && prec >= min_prec && !(open_range && prec > Prec::Range)) {
    open_range = false;
    if (prec == Prec::Cast) {
      in.next();
      // `A + B` is not allowed as the type, so in `x as u8 + 1` the `+` stays an addition for the
      // next round.
      FENK_TRY(parse_type_with(in, false));
      continue;
    }
    take_op(in, op);
    switch (prec) {
      case Prec::Assign:
        // The same level is passed down instead of the next tighter one, which groups to the
        // right: in `a = b = c` the recursive call consumes `b = c`.
        FENK_TRY(parse_expr_bp(in, ctx, Prec::Assign));
        break;
      case Prec::Range:
        if (op == "..=" || can_start_expr(in, ctx)) {
          FENK_TRY(parse_expr_bp(in, ctx, tighter(Prec::Range)));
        } else {
          open_range = true;
        }
        if (peek_range_op(in)) return error_at_next(in, ParseMessage::ChainedRange);
        break;
      case Prec::Compare: {
        FENK_TRY(parse_expr_bp(in, ctx, tighter(Prec::Compare)));
        std::string_view next_op;
        Prec next_prec = Prec::Assign;
        // The right operand has taken everything tighter, so a comparison here means a chain like
        // `a < b < c`. In `a == b && c == d` the `&&` comes next and passes.
        if (peek_binary(in, next_op, next_prec) && next_prec == Prec::Compare) {
          return error_at_next(in, ParseMessage::ChainedComparison);
        }
        break;
      }
      default:
        FENK_TRY(parse_expr_bp(in, ctx, tighter(prec)));
        break;
    }
  }
  return {};
}

// Most of these keywords settle the matter alone, but some words also occur in expressions and
// need the token after them: `union` may be a variable, `unsafe { }` and `const { }` are blocks,
// and `async move` begins a block or closure. A raw identifier does not start an item.
bool peek_item_start(const ParseStream& in) {
  const TokenTree* t = in.peek();
  if (t == nullptr || !t->is_ident() || t->raw) return false;
  const std::string_view kw = t->text;
  for (std::string_view item :
       {"fn", "struct", "enum", "trait", "impl", "mod", "use", "static", "type", "extern", "pub", "macro"}) {
    if (kw == item) return true;
  }
  const TokenTree* after = in.peek(1);
  if (kw == "union") return after != nullptr && after->is_ident();
  if (kw == "macro_rules") return in.peek_punct('!', 1);
  if (kw == "const" || kw == "unsafe") return after != nullptr && after->is_ident();
  if (kw == "async") return in.peek_ident("fn", 1) || in.peek_ident("unsafe", 1);
  return false;
}

// An item inside a block, skipped as tokens: up to its `;`, or up to its braced body unless
// it is a `use`, `static`, `type` or `const` item (whose braces may sit before the `;`).
Status skip_item(ParseStream& in) {
  // Counts modifiers ahead without consuming them, to find the keyword that decides how the item
  // ends. For `pub(crate) const fn f() {}` it skips `pub`, `(crate)` and `const`, reaches `fn` at
  // 3 and ends at the body. For `pub const N: u8 = { 1 };` it stops at `const` and waits for the
  // `;`.
  std::size_t n = 0;
  for (;;) {
    const TokenTree* t = in.peek(n);
    if (t == nullptr) break;
    if (t->is_ident("pub")) {
      n += in.peek_group(Delimiter::Parenthesis, n + 1) ? 2 : 1;
    } else if (t->is_ident("unsafe") || t->is_ident("async") || t->is_ident("default") ||
               t->is_ident("safe")) {
      ++n;
    } else if (t->is_ident("extern") && in.peek_literal(n + 1)) {
      n += 2;
    } else if (t->is_ident("const") && (in.peek_ident("fn", n + 1) || in.peek_ident("unsafe", n + 1) ||
                                        in.peek_ident("async", n + 1) || in.peek_ident("extern", n + 1))) {
      ++n;
    } else {
      break;
    }
  }
  const TokenTree* kw = in.peek(n);
  const bool semicolon_only = kw != nullptr && (kw->is_ident("use") || kw->is_ident("static") ||
                                                kw->is_ident("type") || kw->is_ident("const"));
  while (!in.at_end()) {
    // Tokens inside groups are not visited, so the `;` in `fn f() -> [u8; 3] {}` does not end the
    // item.
    const TokenTree& t = in.next();
    if (t.is_punct(';') || (!semicolon_only && t.is_group(Delimiter::Brace))) return {};
  }
  return {};
}

// let p: T = e else { .. };
Status parse_let_statement(ParseStream& in) {
  in.next();
  FENK_TRY(skip_pattern(
      in, [](const ParseStream& s) { return peek_op(s, "=") || peek_lone_colon(s) || s.peek_punct(';'); }));
  if (peek_lone_colon(in)) {
    in.next();
    FENK_TRY(parse_type_with(in, true));
  }
  if (peek_op(in, "=")) {
    in.next();
    // The expression ends at an `else` it does not own. In `let x = if c { 1 } else { 2 };` the
    // `else` has already been consumed by `parse_if`.
    FENK_TRY(parse_expr_in(in, ExprContext{}));
    if (in.peek_ident("else")) {
      in.next();
      FENK_TRY(expect_block(in));
    }
  }
  FENK_TRY(in.expect_punct(';'));
  return {};
}

// One statement: `;`, `let`, an item, or an expression (ended by `;`, the block's end, or its
// own closing brace).
Status parse_statement(ParseStream& in) {
  if (in.peek_punct(';')) {
    in.next();
    return {};
  }
  // Inner attributes have to be caught before the loop below, because `parse_outer_attribute`
  // reports an error for `#!`.
  if (in.peek_punct('#') && in.peek_punct('!', 1) && in.peek_group(Delimiter::Bracket, 2)) {
    in.next();
    in.next();
    in.next();
    return {};
  }
  while (in.peek_punct('#')) FENK_TRY(in.parse_outer_attribute());
  if (in.peek_ident("let")) return parse_let_statement(in);
  if (peek_item_start(in)) return skip_item(in);
  FENK_TRY(parse_expr_in(in, ExprContext{}));
  // The block's tail expression needs no `;`.
  if (in.at_end()) return {};
  if (in.peek_punct(';')) {
    in.next();
    return {};
  }
  if (ended_with_block(in)) return {};
  return error_at_next(in, ParseMessage::ExpectedPunct, ";");
}

}  // namespace

Status parse_expr_in(ParseStream& in, ExprContext ctx) {
  return parse_expr_bp(in, ctx, Prec::Assign);
}

// { let x = 1; f(x); x }
Status parse_block(ParseStream& in) {
  // The group's contents get their own stream, so a statement cannot run past the closing brace. A
  // statement that succeeds consumes at least one token, which is what makes the loop end.
  ParseStream statements = group_stream(in, in.next());
  while (!statements.at_end()) FENK_TRY(parse_statement(statements));
  return {};
}

}  // namespace fenk::syntax::detail
