// Expressions: the forms attribute values and array lengths are written in, how far one
// expression reaches, and Rust's restrictions (struct literals in conditions, chained
// comparisons and ranges).

#include <gtest/gtest.h>

#include "lib.h"
#include "syntax/parser.h"
#include "test_support.h"

namespace fenk::syntax {
namespace {

// Each is one whole expression: parse_expr_from accepts it and keeps all its tokens.
const std::vector<std::string> kWholeExpressions = {
    // literals and paths
    "1",
    "-1",
    "1.5e3",
    "'c'",
    "b'x'",
    "\"text\"",
    "r#\"raw\"#",
    "b\"bytes\"",
    "true",
    "false",
    "x",
    "r#type",
    "a::b::c",
    "::std::u8::MAX",
    "Self",
    "self.x",
    "Self::VARIANT",
    "crate::X",
    "super::X",
    "Vec::<u8>::new",
    "a::b::<T>::c",
    "size_of::<[u8; 4]>()",
    "<T as Default>::default()",
    "<T>::MAX",
    "<Vec<u8> as IntoIterator>::into_iter(v)",
    // calls, methods, fields, indexing, `?`, `.await`
    "f()",
    "f(1, 2,)",
    "f(a)(b)",
    "x.f()",
    "x.f::<u8>(1)",
    "x.collect::<Vec<_>>()",
    "x.field",
    "x.0",
    "x.0.1",
    "x.0.1.2",
    "x[0]",
    "x[1..]",
    "x[..]",
    "m[\"k\"][0].v",
    "x?",
    "x.f()?.g()?",
    "fut.await",
    "fut.await?",
    "r#try.r#match",
    // unary, binary, casts
    "-x",
    "!x",
    "*x",
    "&x",
    "&mut x",
    "&&x",
    "&raw const x",
    "- -x",
    "!!x",
    "*&mut *x",
    "1 + 2 * 3 - 4 / 5 % 6",
    "a << 2 >> 1",
    "a & b ^ c | d",
    "a == b",
    "a != b",
    "a < b",
    "a <= b",
    "a > b",
    "a >= b",
    "a && b || c",
    "a < b && c > d",
    "a == (b == c)",
    "x as u8",
    "x as u8 as u16",
    "-x as i64 + 1",
    "x as *const T",
    "x as &dyn Trait",
    "(x as u8) < y",
    "a.len() as f64 / 2.0",
    // assignment
    "a = 1",
    "a = b = c",
    "a += 1",
    "a -= 1",
    "a *= 2",
    "a /= 2",
    "a %= 2",
    "a ^= b",
    "a &= b",
    "a |= b",
    "a <<= 1",
    "a >>= 1",
    "*x.get_mut() = y",
    // ranges
    "1..2",
    "1..=2",
    "1..",
    "..2",
    "..=2",
    "..",
    "a + 1..b * 2",
    "(1..)",
    "(a..b) == (c..d)",
    // closures
    "|x| x + 1",
    "|| 0",
    "| | 0",
    "move || x",
    "|a: u8, b| a + b",
    "move |a: u8| -> u8 { a }",
    "|&(a, b): &(u8, u8)| a",
    "|x| |y| x + y",
    "|_| ()",
    "async || 1",
    "async move |x| x",
    "|s: &str| s.parse::<u8>()",
    // groups, arrays, tuples, struct literals, macros
    "()",
    "(1)",
    "(1,)",
    "(1, 2)",
    "((1, 2), (3,))",
    "[]",
    "[1, 2, 3]",
    "[1, 2,]",
    "[0; 4]",
    "[[0u8; 2]; N]",
    "S {}",
    "S { a: 1 }",
    "S { a: 1, b, }",
    "S { a, ..Default::default() }",
    "S { ..s }",
    "T { 0: 1 }",
    "a::S::<u8> { x }",
    "Self { x: 1 }",
    "S { #[cfg(x)] a: 1 }",
    "vec![1, 2]",
    "m!(x y z)",
    "a::m! { }",
    "format!(\"{}\", x).len()",
    "S { a: S { b: 1 } }.a",
    // blocks and block-like expressions
    "{}",
    "{ 1 }",
    "{ let x = 1; x }",
    "{ let x: u8; let (a, b) = (1, 2); let Some(y) = o else { return; }; y }",
    "{ fn f() {} struct S; struct T { a: u8 } enum E { A } use a::{b, c}; const X: S = S {}; X }",
    "{ pub(crate) fn f() -> u8 { 1 } impl S where S: Tr { } macro_rules! m { () => {} } 1 }",
    "{ #[allow(x)] let y = 1; ;; y }",
    "{ #![allow(x)] 1 }",
    "{ f(); g() }",
    "{ if a { b } c }",
    "{ match x {} - 1 }",
    "{ loop {} }",
    "{ m! {} x }",
    "{ x; }",
    "{ let v: Vec<Vec<u8>>= w; v }",
    "unsafe { f() }",
    "async { 1 }",
    "async move { x }",
    "const { 1 + 1 }",
    "if a { 1 } else { 2 }",
    "if a {} else if b {} else if c {} else {}",
    "if let Some(x) = y { x } else { 0 }",
    "if let Some(x) = y && let Ok(z) = x && z > 0 {}",
    "if let 1..=5 = x {}",
    "if x == S {}",
    "if (S { a: 1 }).a {}",
    "if f(S { a: 1 }) {}",
    "if { S {} }.ok() {}",
    "if x { S { a: 1 } } else { S {} }",
    "match x { 1 | 2 => 'a', 3..=4 if y => { b } _ => c, }",
    "match x { _ => {} }",
    "match x { }",
    "match (a, b) { (Some(x), _) if x > 1 && let Ok(y) = x => y, #[cfg(x)] _ => return, }",
    "match x.get() { S { a, .. } => a, }",
    "while x < 10 { x += 1; }",
    "while let Some(x) = it.next() {}",
    "loop { break; }",
    "loop { break 1; }",
    "for x in 0..n { }",
    "for (i, x) in v.iter().enumerate() { s += x; }",
    "for x in 0.. {}",
    "'outer: loop { break 'outer; }",
    "'a: for x in y { continue 'a; }",
    "'a: while c { break 'a; }",
    "'b: { break 'b 1; }",
    "return",
    "return 1",
    "break",
    "break 'a",
    "break 'a x",
    "continue",
    "continue 'a",
    "#[attr] x",
};

// Success alone would not show that the right tokens were kept, so the kept tokens and both ends
// of the span are compared with the lexed source as well.
TEST(ParseExprForms, AreConsumedWhole) {
  for (const std::string& src : kWholeExpressions) {
    const Lexed lexed = lex_source(src);
    auto parsed = parse_expr_from(lexed.tokens);
    if (!parsed.ok()) {
      // Records the failure and goes on, so one rejected form does not hide the results of those
      // after it.
      ADD_FAILURE() << src << ": " << error_text(parsed.error(), lexed.map);
      continue;
    }
    EXPECT_EQ(tokens_text(parsed.value().tokens), tokens_text(lexed.tokens)) << src;
    // The span must reach from the first token to the last. For a one-token source such as `x`
    // both ends are the same token.
    EXPECT_EQ(parsed.value().span.first, lexed.tokens.front().span) << src;
    EXPECT_EQ(parsed.value().span.last, lexed.tokens.back().span) << src;
  }
}

// One expression ends where Rust ends it; the caller sees the rest.
TEST(ParseExprForms, StopWhereTheExpressionEnds) {
  // consumed is the leading part of src that belongs to the expression; what follows it must be
  // left alone.
  struct Case {
    std::string src;
    std::string consumed;
  };
  // The rows sit at easily confused borders. In `x as u8 + 1, y` the type ends at `u8` and the
  // addition still belongs to the expression. In `a => b` the arrow must not be read as an
  // assignment, or match arms would break. In `S { a: 1 } { }` the second pair of braces is left
  // for the caller, and in `"a" "b"` two literals without an operator do not join.
  const std::vector<Case> cases = {
      {"a, b", "a"},
      {"\"a\" \"b\"", "\"a\""},
      {"\"a\".to_owned(), b", "\"a\".to_owned()"},
      {"x as u8 + 1, y", "x as u8 + 1"},
      {"a => b", "a"},
      {"a b", "a"},
      {"|x| x + 1, 2", "|x| x + 1"},
      {"1.. , 2", "1.."},
      {"m!(x) y", "m!(x)"},
      {"a::b: c", "a::b"},
      {"f() g()", "f()"},
      {"x = y; z", "x = y"},
      {"a..=b, c", "a..=b"},
      {"return, x", "return"},
      {"break 'a, x", "break 'a"},
      {"x.0 .1", "x.0 .1"},
      {"S { a: 1 } { }", "S { a: 1 }"},
  };
  for (const Case& c : cases) {
    const Lexed lexed = lex_source(c.src);
    // Uses the stream itself, since parse_expr reads one expression and may leave tokens behind,
    // which is the very thing under test here.
    ParseStream in(lexed.tokens, call_site);
    auto expr = in.parse_expr();
    ASSERT_TRUE(expr.ok()) << c.src << ": " << error_text(expr.error(), lexed.map);
    // The expected text goes through normalised first, so the rows can be written with ordinary
    // source spacing.
    EXPECT_EQ(tokens_text(expr.value().tokens), normalised(c.consumed)) << c.src;
  }
}

// A group with Delimiter::None prints no brackets but still binds its content together. Lexed text
// cannot contain one, so the test puts it in place of the token X.
TEST(ParseExprInvisibleGroups, AreOneOperand) {
  TokenStream tokens = lex_source("X * 2").tokens;
  tokens[0] = TokenTree::group(Delimiter::None, lex_source("1 + 1").tokens);
  auto parsed = parse_expr_from(tokens);
  ASSERT_TRUE(parsed.ok());
  // The three tokens are the group, `*` and `2`. Had the group been dissolved there would be five,
  // and `1 + 1 * 2` means 3 where the grouped form means 4.
  EXPECT_EQ(parsed.value().tokens.size(), 3u);

  // A group must also work as the receiver of a method call, where a postfix form follows it
  // directly.
  TokenStream method = lex_source("X.len()").tokens;
  method[0] = TokenTree::group(Delimiter::None, lex_source("v").tokens);
  EXPECT_TRUE(parse_expr_from(method).ok());

  // The content of a group has to be one whole expression. The inner tokens keep their own spans,
  // so the error points at the leftover `2` in column 3.
  const Lexed two = lex_source("1 2");
  auto bad = parse_expr_from({TokenTree::group(Delimiter::None, two.tokens)});
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(error_text(bad.error(), two.map), "1:3: unexpected token");
}

// Separates real nesting, which must fail with the limit's message, from mere length, which must
// parse however often an operator repeats.
TEST(ParseExprDepth, DeepNestingFailsInsteadOfOverflowing) {
  // Not all nesting comes from brackets. The closures, assignments and returns rows have no
  // closing text: there the right-hand operand holds the next level, as in `a = a = 1`. The last
  // two rows nest types inside a turbofish, so the limit has to hold in types as well as in
  // expressions.
  const std::vector<NestingCase> cases = {
      {"parentheses", "(", "1", ")", "", "", true},
      {"blocks", "{", "1", "}", "", "", true},
      {"arrays", "[", "1", "]", "", "", true},
      {"calls", "f(", "1", ")", "", "", true},
      {"closures", "|x| ", "1", "", "", "", false},
      {"assignments", "a = ", "1", "", "", "", false},
      {"returns", "return ", "1", "", "", "", false},
      {"ifs", "if a { ", "1", " } else { 2 }", "", "", true},
      {"struct literals", "S { a: ", "1", " }", "", "", true},
      {"turbofish", "Vec<", "u8", ">", "f::<", ">()", false},
      {"array lengths", "[u8; ", "1", "]", "f::<", ">()", true},
  };
  // Built from the constant, so changing the limit needs no edit here; the wording must still
  // match the parser's message exactly.
  const std::string limit = "too deeply nested (more than " + std::to_string(kMaxNestingDepth) + " levels)";
  // Deep parses need the stack the entry point gives them.
  EXPECT_TRUE(fenk::derive::run_on_large_stack_of([&]() noexcept {
    // The lambda is noexcept, so an exception escaping from it would end the whole test program. A
    // failing ASSERT in here would leave just the lambda and not the test.
    expect_nesting_limit(cases, limit, parse_expr_from);
    // Prefix operators and long chains repeat without nesting.
    std::string prefixes(5000, '!');
    std::string chain = "x";
    // Each round adds an operator, a method call and a `?` at the same level, giving 5000
    // additions in a row. If each of them counted as a level, this would hit the limit.
    for (int i = 0; i < 5000; ++i) chain += " + x.f()?";
    for (const std::string& src : {prefixes + "x", chain}) {
      const Lexed lexed = lex_source(src);
      EXPECT_TRUE(parse_expr_from(lexed.tokens).ok());
    }
    // Starts from a single literal and wraps it once per round, ending with one top-level token
    // that is 5000 groups deep.
    TokenStream tokens = {TokenTree::literal("1")};
    for (int i = 0; i < 5000; ++i) {
      TokenStream outer;
      // tokens is moved from here and refilled by the next statement, so nothing may read it in
      // between.
      outer.push_back(TokenTree::group(Delimiter::None, std::move(tokens)));
      tokens = std::move(outer);
    }
    // Invisible groups count as levels although they add no characters to the source. The expected
    // failure relies on 5000 being above kMaxNestingDepth.
    auto parsed = parse_expr_from(tokens);
    // The branch keeps error() from being called on a result that succeeded.
    if (parsed.ok()) {
      ADD_FAILURE() << "5000 invisible groups";
    } else {
      EXPECT_EQ(parsed.error().messages.front().message, limit);
    }
  }));
}

}  // namespace
}  // namespace fenk::syntax
