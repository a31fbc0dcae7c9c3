// The cursor's primitives, attributes, derive inputs of every shape with their spans, and
// every parser message at its line:column.

#include "syntax/parser.h"

#include <gtest/gtest.h>

#include <set>

#include "lib.h"
#include "syntax/parse_internal.h"
#include "test_support.h"

namespace fenk::syntax {
namespace {

// Checks the `ParseStream` primitives one by one, then attributes and whole derive inputs, and
// finally the error reports. Small printers turn a result or an error into one string, so most
// tests are tables of source and expected text. A test holds on to the `Lexed` of its source
// because the map in it turns span ids into line:column. The error table serves two tests: one
// compares each outcome, the other collects the messages and demands that every message template
// was produced by some row.
TEST(ParseKeywords, StrictAndReservedWordsOf2021AndUnderscore) {
  for (const char* kw :
       {"as",    "async",  "await",    "break",   "const",   "continue", "crate", "dyn",    "else",
        "enum",  "extern", "false",    "fn",      "for",     "if",       "impl",  "in",     "let",
        "loop",  "match",  "mod",      "move",    "mut",     "pub",      "ref",   "return", "Self",
        "self",  "static", "struct",   "super",   "trait",   "true",     "type",  "unsafe", "use",
        "where", "while",  "abstract", "become",  "box",     "do",       "final", "macro",  "override",
        "priv",  "try",    "typeof",   "unsized", "virtual", "yield",    "_"}) {
    // `_` is in the list because `parse_ident` treats it as a keyword and reports "expected
    // identifier, found keyword `_`".
    EXPECT_TRUE(is_keyword(kw)) << kw;
  }
  for (const char* word : {"union", "macro_rules", "gen", "raw", "safe", "auto", "default", "Type", "self_",
                           "__", "", "r#type"}) {
    // Words with meaning only in certain places, such as `union` and `auto`, stay usable as names.
    // `self_` and `__` show that the whole word must match, and `r#type` that the raw prefix takes
    // a word out of the keywords.
    EXPECT_FALSE(is_keyword(word)) << word;
  }
}

// "ok <ident as written>", or the error as line:col: message.
std::string ident_outcome(std::string_view src) {
  const Lexed lexed = lex_source(src);
  // The second argument is the span reported when the tokens run out, so the empty source fails
  // with "call_site: expected identifier".
  ParseStream in(lexed.tokens, call_site);
  auto ident = in.parse_ident();
  if (!ident.ok()) return error_text(ident.error(), lexed.map);
  // Accepting an identifier must consume exactly one token. Any other position adds a note to the
  // text, which then matches no expected outcome.
  return "ok " + ident.value().ident_as_written() + (in.position() == 1 ? "" : " (position moved wrongly)");
}

TEST(ParseStreamIdent, AcceptsIdentifiersAndRawOnesRejectsKeywords) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"x", "ok x"},
      {"Struct_1", "ok Struct_1"},
      {"r#type", "ok r#type"},
      {"r#match", "ok r#match"},
      {"union", "ok union"},
      {"type", "1:1: expected identifier, found keyword `type`"},
      {"Self", "1:1: expected identifier, found keyword `Self`"},
      {"true", "1:1: expected identifier, found keyword `true`"},
      {"_", "1:1: expected identifier, found keyword `_`"},
      {"\"x\"", "1:1: expected identifier"},
      {", x", "1:1: expected identifier"},
      {"(x)", "1:1: expected identifier"},
      {"'a", "1:1: expected identifier"},
      {"", "call_site: expected identifier"},
  };
  for (const auto& [src, outcome] : cases) EXPECT_EQ(ident_outcome(src), outcome) << src;
}

TEST(ParseStreamPrimitives, PeeksTakeAndErrorsAtTheEnd) {
  // Eight tokens, at indices 0 to 7, with the bracket pair counting as one group. The offsets
  // below count from the current position, which stays at 0 until `next` is called.
  const Lexed lexed = lex_source("a , \"s\" r\"s\" b\"s\" c\"s\" 'c' ( )");
  // Stands for the end of input: once the stream is past the last token, `current_span` and the
  // errors it makes must carry this id.
  const SpanId end = 99;
  ParseStream in(lexed.tokens, end);
  EXPECT_TRUE(in.peek_ident("a"));
  EXPECT_FALSE(in.peek_ident("b"));
  EXPECT_TRUE(in.peek_punct(',', 1));
  EXPECT_TRUE(in.peek_string_literal(2));
  // A raw string counts as a string literal; the byte string, C string and character that follow
  // do not, although `peek_literal` accepts the character.
  EXPECT_TRUE(in.peek_string_literal(3));
  EXPECT_FALSE(in.peek_string_literal(4));  // byte string
  EXPECT_FALSE(in.peek_string_literal(5));  // C string
  EXPECT_FALSE(in.peek_string_literal(6));  // character
  EXPECT_TRUE(in.peek_literal(6));
  EXPECT_TRUE(in.peek_group(Delimiter::Parenthesis, 7));
  EXPECT_EQ(in.peek(8), nullptr);
  // Still returns `a`, which shows that the peeks above moved nothing.
  EXPECT_EQ(in.next().text, "a");
  ASSERT_TRUE(in.expect_punct(',').ok());
  // The error points at the token found instead of the `;`, here the string at column 5.
  auto wrong = in.expect_punct(';');
  ASSERT_FALSE(wrong.ok());
  EXPECT_EQ(error_text(wrong.error(), lexed.map), "1:5: expected `;`");
  // `reset` takes an absolute token index, and 8 is one past the last token.
  in.reset(8);
  EXPECT_TRUE(in.at_end());
  EXPECT_EQ(in.current_span(), end);
  EXPECT_EQ(in.error("x").messages.front().start, end);
  // Counts from index 6 up to the current position 8, which leaves the character and the group.
  EXPECT_EQ(in.tokens_since(6).size(), 2u);
  // Reading past the end throws instead of returning a parse error, so callers must check for the
  // end before calling `next`.
  EXPECT_THROW(in.next(), InternalError);
}

TEST(ParseStreamTerminated, CommaListsWithOptionalTrailingComma) {
  // An item must follow each comma unless the list ends there. So `a, b,` has two items, while
  // `a,, b` fails at the second comma, column 3, and a lone comma fails at once although the empty
  // list is accepted.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "0"},
      {"a", "1"},
      {"a, b", "2"},
      {"a, b,", "2"},
      {"a b", "1:3: expected `,`"},
      {"a,, b", "1:3: expected identifier"},
      {",", "1:1: expected identifier"},
  };
  for (const auto& [src, outcome] : cases) {
    const Lexed lexed = lex_source(src);
    ParseStream in(lexed.tokens, call_site);
    // The template argument is the item type, and the callback parses one item; the stream deals
    // with the commas.
    auto items = in.parse_terminated<TokenTree>([](ParseStream& s) { return s.parse_ident(); });
    EXPECT_EQ(items.ok() ? std::to_string(items.value().size()) : error_text(items.error(), lexed.map),
              outcome)
        << src;
  }
}

// "path=<path> <meta> ..." for one attribute.
std::string attribute_text(const Attribute& attr) {
  std::string out = "path=" + tokens_text(attr.path);
  switch (attr.meta) {
    case Attribute::Meta::Path:
      out += " path";
      break;
    case Attribute::Meta::List:
      // `attr.list` is a single group token, so it is wrapped into a one-token stream. Its
      // delimiter is printed along with it, which tells `arg(short)` from `arg[short]`.
      out += " list=" + tokens_text({attr.list});
      break;
    case Attribute::Meta::NameValue:
      out += " value=" + tokens_text(attr.value.tokens);
      break;
  }
  // Null unless the path is one plain identifier: both `fenk::arg` and `::arg` print
  // `single=none`.
  const TokenTree* ident = attr.single_ident();
  out += ident != nullptr ? " single=" + ident->ident_as_written() : " single=none";
  return out;
}

TEST(ParseAttribute, PathListOrNameValue) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"#[inline]", "path=inline path single=inline"},
      {"#[derive(Debug, Clone)]", "path=derive list=(Debug , Clone) single=derive"},
      {"#[arg[short]]", "path=arg list=[short] single=arg"},
      {"#[arg{short}]", "path=arg list={ short } single=arg"},
      {"#[arg()]", "path=arg list=() single=arg"},
      {"#[doc = \" Text\"]", "path=doc value=\" Text\" single=doc"},
      {"#[doc = include_str!(\"a.md\")]", "path=doc value=include_str ! (\"a.md\") single=doc"},
      {"#[fenk::arg(short)]", "path=fenk :: arg list=(short) single=none"},
      {"#[::arg(short)]", "path=:: arg list=(short) single=none"},
      {"#[r#arg(short)]", "path=r#arg list=(short) single=r#arg"},
      {"#[unsafe(no_mangle)]", "path=unsafe list=(no_mangle) single=unsafe"},
      {"#[a = 1 + 2]", "path=a value=1 + 2 single=a"},
  };
  for (const auto& [src, text] : cases) {
    const Lexed lexed = lex_source(src);
    ParseStream in(lexed.tokens, call_site);
    auto attr = in.parse_outer_attribute();
    ASSERT_TRUE(attr.ok()) << src << ": " << error_text(attr.error(), lexed.map);
    EXPECT_EQ(attribute_text(attr.value()), text) << src;
    // The attribute must use up its source, so nothing inside or after the brackets is left
    // behind.
    EXPECT_TRUE(in.at_end()) << src;
    EXPECT_EQ(attr.value().style, Attribute::Style::Outer);
    // `#[inline]` lexes to two tokens, `#` and the bracket group, and the span has to reach from
    // the first to the last.
    EXPECT_EQ(attr.value().span.first, lexed.tokens.front().span);
    EXPECT_EQ(attr.value().span.last, lexed.tokens.back().span);
  }
}

// Prints the field list so that the three empty shapes stay apart: `struct S;` gives `unit`,
// `struct S {}` gives `{}` and `struct S();` gives `()`.
std::string fields_text(const Fields& fields) {
  std::string out;
  switch (fields.kind) {
    case FieldsKind::Unit:
      return "unit";
    case FieldsKind::Named:
      out = "{";
      break;
    case FieldsKind::Unnamed:
      out = "(";
      break;
  }
  for (std::size_t i = 0; i < fields.fields.size(); ++i) {
    const ParsedField& field = fields.fields[i];
    if (i > 0) out += "; ";
    // Attributes appear only as a count. Doc comments are among them, so a field with `/// a` and
    // `#[arg(long)]` starts with `2#`.
    if (!field.attrs.empty()) out += std::to_string(field.attrs.size()) + "#";
    if (!field.vis.empty()) out += tokens_text(field.vis) + " ";
    // Tuple fields have no identifier and print as visibility and type alone.
    if (field.ident) out += field.ident->ident_as_written() + ": ";
    out += tokens_text(field.ty.tokens);
  }
  return out + (fields.kind == FieldsKind::Named ? "}" : ")");
}

// The whole input as one line: `[attrs#] [vis] struct Name <generics> [where] fields`.
std::string input_text(const ParsedInput& input) {
  std::string out;
  if (!input.attrs.empty()) out += std::to_string(input.attrs.size()) + "# ";
  // Tests for tokens, not for text. A visibility made of one empty invisible group is not empty,
  // so it prints nothing followed by a space, and that is why one expected text below begins with
  // a space.
  if (!input.vis.empty()) out += tokens_text(input.vis) + " ";
  switch (input.data) {
    case DataKind::Struct:
      out += "struct ";
      break;
    case DataKind::Enum:
      out += "enum ";
      break;
    case DataKind::Union:
      out += "union ";
      break;
  }
  out += input.ident.ident_as_written();
  // The where clause is printed ahead of the fields wherever it stood in the source: `struct
  // S<T>(T) where T: X;` gives `struct S < T > where T : X (T)`.
  const SplitGenerics split = split_for_impl(input.generics);
  if (!split.impl_generics.empty()) out += " " + tokens_text(split.impl_generics);
  if (!split.where_clause.empty()) out += " " + tokens_text(split.where_clause);
  // Structs and unions end here with their fields; an enum goes on to its variants and never
  // prints `input.fields`.
  if (input.data != DataKind::Enum) return out + " " + fields_text(input.fields);
  out += " [";
  for (std::size_t i = 0; i < input.variants.size(); ++i) {
    const ParsedVariant& variant = input.variants[i];
    if (i > 0) out += ", ";
    if (!variant.attrs.empty()) out += std::to_string(variant.attrs.size()) + "# ";
    out += variant.ident.ident_as_written() + " " + fields_text(variant.fields);
    // The discriminant is optional and printed from its tokens, so `A = 1 << 2` shows as `A unit =
    // 1 << 2`.
    if (variant.discriminant) out += " = " + tokens_text(variant.discriminant->tokens);
  }
  return out + "]";
}

// One row: a derive input and the line `input_text` must give for it. A failing row is named by
// its source.
struct InputCase {
  std::string src;
  std::string text;
  friend void PrintTo(const InputCase& c, std::ostream* os) { *os << c.src; }
};

// The expected texts use the spacing of `tokens_text`, as in `Vec < u8 >`. Some rows differ only
// in what a parenthesis after `pub` means: in `pub(crate) u8` it restricts the visibility, while
// in `pub (crate::A)` and `pub (u8, u16)` it begins the field's type.
const std::vector<InputCase> kInputCases = {
    // structs
    {"struct S;", "struct S unit"},
    {"struct S {}", "struct S {}"},
    {"struct S();", "struct S ()"},
    {"struct S { a: u8 }", "struct S {a: u8}"},
    {"struct S { a: u8, }", "struct S {a: u8}"},
    {"struct S { pub a: Vec<u8>, pub(crate) b: &'static str, r#type: () }",
     "struct S {pub a: Vec < u8 >; pub (crate) b: & 'static str; r#type: ()}"},
    {"struct S(u8, pub String,);", "struct S (u8; pub String)"},
    {"struct S(pub (u8, u16), pub(crate) u8, pub(self) u8, pub(super) u8, pub(in crate::a) u8);",
     "struct S (pub (u8 , u16); pub (crate) u8; pub (self) u8; pub (super) u8; pub (in crate :: a) u8)"},
    {"struct S(pub (crate::A));", "struct S (pub (crate :: A))"},
    {"/// Doc\n#[derive(Debug)]\n#[arg(short)]\npub struct S { /// a\n#[arg(long)] a: u8 }",
     "3# pub struct S {2#a: u8}"},
    {"pub(crate) struct r#S;", "pub (crate) struct r#S unit"},
    {"struct S<T> where T: X { a: T }", "struct S < T > where T : X {a: T}"},
    {"struct S<T>(T) where T: X;", "struct S < T > where T : X (T)"},
    {"struct S<T> where T: X;", "struct S < T > where T : X unit"},
    {"struct S { f: fn(u8) -> u8, g: Box<dyn Fn() + Send>, h: [u8; 4], i: <T as X>::Y }",
     "struct S {f: fn (u8) -> u8; g: Box < dyn Fn () + Send >; h: [u8 ; 4]; i: < T as X >:: Y}"},
    // enums
    {"enum E {}", "enum E []"},
    {"enum E { A }", "enum E [A unit]"},
    {"enum E { A, B, }", "enum E [A unit, B unit]"},
    {"enum E { A(u8), B { x: u8, y: String }, C = 3, D() }",
     "enum E [A (u8), B {x: u8; y: String}, C unit = 3, D ()]"},
    {"enum E { A = 1 << 2, B = -1, C = X::Y as isize }",
     "enum E [A unit = 1 << 2, B unit = - 1, C unit = X :: Y as isize]"},
    {"enum E<T> { #[arg(x)] /// d\nA(T), r#B }", "enum E < T > [2# A (T), r#B unit]"},
    {"pub enum E<'a> where Self: 'a { A(&'a str) }", "pub enum E < 'a > where Self : 'a [A (& 'a str)]"},
    // unions
    {"union U { a: u8, b: f32 }", "union U {a: u8; b: f32}"},
    {"union U<T: Copy> { a: T }", "union U < T : Copy > {a: T}"},
};

class ParseDeriveInputShapes : public testing::TestWithParam<InputCase> {};

TEST_P(ParseDeriveInputShapes, EveryShapeParses) {
  const InputCase& c = GetParam();
  const Lexed lexed = lex_source(c.src);
  auto parsed = parse_derive_input(lexed.tokens);
  // Fatal, because `value()` below may only be read after a successful parse.
  ASSERT_TRUE(parsed.ok()) << error_text(parsed.error(), lexed.map);
  EXPECT_EQ(input_text(parsed.value()), c.text);
}

INSTANTIATE_TEST_SUITE_P(Parse, ParseDeriveInputShapes, testing::ValuesIn(kInputCases));

// Errors raised over a field or variant cover it from its first attribute to its last token.
TEST(ParseDeriveInputSpans, FieldsAndVariantsSpanAttributesToLastToken) {
  const Lexed lexed = lex_source(
      "struct S {\n"
      "    /// doc\n"
      "    #[arg(long)]\n"
      "    pub a: Vec<u8>,\n"
      "    b: [u8; 4],\n"
      "}");
  auto parsed = parse_derive_input(lexed.tokens);
  ASSERT_TRUE(parsed.ok());
  const auto& fields = parsed.value().fields.fields;
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(span_text(fields[0].span.first, lexed.map), "2:5");
  // In `    pub a: Vec<u8>,` column 18 is the closing `>`. The comma at column 19 lies outside the
  // span.
  EXPECT_EQ(span_text(fields[0].span.last, lexed.map), "4:18");
  EXPECT_EQ(span_text(fields[1].span.first, lexed.map), "5:5");
  // The last token is the whole group `[u8; 4]`, and its span prints as the place where it opens,
  // column 8. The spans of variants `A` and `C` below end the same way, at their `(` and `{`.
  EXPECT_EQ(span_text(fields[1].span.last, lexed.map), "5:8");

  const Lexed en = lex_source(
      "enum E {\n"
      "    #[arg(x)] A(u8),\n"
      "    B = 1 + 2,\n"
      "    C { x: u8 }\n"
      "}");
  auto parsed_enum = parse_derive_input(en.tokens);
  ASSERT_TRUE(parsed_enum.ok());
  const auto& variants = parsed_enum.value().variants;
  ASSERT_EQ(variants.size(), 3u);
  EXPECT_EQ(span_text(variants[0].span.first, en.map), "2:5");
  EXPECT_EQ(span_text(variants[0].span.last, en.map), "2:16");
  EXPECT_EQ(span_text(variants[1].span.first, en.map), "3:5");
  // The variant's span includes its discriminant: in `    B = 1 + 2,` the `2` is at column 13. The
  // discriminant's own span begins at the `1`, column 9.
  EXPECT_EQ(span_text(variants[1].span.last, en.map), "3:13");
  EXPECT_EQ(span_text(variants[2].span.last, en.map), "4:7");
  ASSERT_TRUE(variants[1].discriminant);
  EXPECT_EQ(span_text(variants[1].discriminant->span.first, en.map), "3:9");
}

// `tokens` with every identifier `name` (at any depth) replaced by an invisible group holding
// `contents`, as a macro_rules fragment arrives.
void substitute(TokenStream& tokens, const std::string& name, const TokenStream& contents) {
  // Works in place and puts a copy of `contents` at each match, so both uses of `VIS` in one
  // source are replaced. It goes down into the groups of the source but not into a group it has
  // just inserted, so contents that held `name` themselves would not make it loop.
  for (TokenTree& token : tokens) {
    if (token.is_ident(name)) {
      // The new group takes the span of the identifier it replaces, so an error at the group still
      // points into the original source.
      token = TokenTree::group(Delimiter::None, contents, token.span);
    } else if (token.kind == TokenKind::Group) {
      substitute(token.stream, name, contents);
    }
  }
}

TEST(ParseDeriveInputMacroFragments, VisibilityAttributesBoundsAndTypesInInvisibleGroups) {
  struct Case {
    std::string src;
    // Pairs of a placeholder name and the source text that takes its place.
    std::vector<std::pair<std::string, std::string>> fragments;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"VIS struct S { VIS a: u8 }", {{"VIS", "pub(crate)"}}, "pub (crate) struct S {pub (crate) a: u8}"},
      {"VIS struct S(VIS u8);", {{"VIS", ""}}, " struct S ( u8)"},
      {"struct S(TY);", {{"TY", "(u8, u16)"}}, "struct S ((u8 , u16))"},
      {"struct S(pub TY);", {{"TY", "u8"}}, "struct S (pub u8)"},
      {"#[META] struct S;", {{"META", "doc = \" x\""}}, "1# struct S unit"},
      {"struct S<T: BOUND + Clone>(T);",
       {{"BOUND", "std::fmt::Debug"}},
       "struct S < T : std :: fmt :: Debug + Clone > (T)"},
      {"struct S { a: [u8; N], b: Array<u8, N> }",
       {{"N", "4"}},
       "struct S {a: [u8 ; 4]; b: Array < u8 , 4 >}"},
      {"enum E { A = N }", {{"N", "-1"}}, "enum E [A unit = - 1]"},
  };
  for (const Case& c : cases) {
    // Not const, since `substitute` edits the tokens. The map goes on serving the error text.
    Lexed lexed = lex_source(c.src);
    for (const auto& [name, contents] : c.fragments) {
      // An empty fragment becomes a group with nothing in it, which is what a macro passes on when
      // a visibility was left out. The parser has to read it as no visibility and carry on with
      // `struct` or the field type.
      substitute(lexed.tokens, name, contents.empty() ? TokenStream{} : lex_source(contents).tokens);
    }
    auto parsed = parse_derive_input(lexed.tokens);
    ASSERT_TRUE(parsed.ok()) << c.src << ": " << error_text(parsed.error(), lexed.map);
    // Invisible groups do not show in the text, so `[u8; N]` with `N` as `4` prints as `[u8 ; 4]`.
    EXPECT_EQ(input_text(parsed.value()), c.text) << c.src;
  }
  // The attribute reads through the group.
  Lexed attr = lex_source("#[META] struct S;");
  substitute(attr.tokens, "META", lex_source("arg(short)").tokens);
  auto parsed = parse_derive_input(attr.tokens);
  ASSERT_TRUE(parsed.ok());
  ASSERT_EQ(parsed.value().attrs.size(), 1u);
  // The placeholder was a single token, so `List` can only come from reading `arg(short)` inside
  // the group.
  EXPECT_EQ(parsed.value().attrs[0].meta, Attribute::Meta::List);
  ASSERT_NE(parsed.value().attrs[0].single_ident(), nullptr);
  EXPECT_EQ(parsed.value().attrs[0].single_ident()->text, "arg");
  // The field type keeps its group, so the classifier can see through it.
  Lexed ty = lex_source("struct S { a: TY }");
  substitute(ty.tokens, "TY", lex_source("Vec<u8>").tokens);
  auto typed = parse_derive_input(ty.tokens);
  ASSERT_TRUE(typed.ok());
  // The group stays in the tree as a type of its own around `Vec<u8>`, and code that inspects
  // field types has to unwrap it.
  EXPECT_EQ(typed.value().fields.fields[0].ty.kind, TypeKind::Group);
}

// How each malformed input is reported. Entry: 'i' derive input, 't' type, 'e' expression.
struct ErrorCase {
  char entry;
  std::string src;
  // The text as `line:col: message`, or with `call_site` for the position when the input ended too
  // early. Empty means the input must parse, as `struct S<T: >;` does.
  std::string error;
};

// Repeats `open` and `close` `depth` times around `core`: `nested("Vec<", 2, "u8", ">")` gives
// `Vec<Vec<u8>>`.
std::string nested(const std::string& open, int depth, const std::string& core, const std::string& close) {
  std::string out;
  for (int i = 0; i < depth; ++i) out += open;
  out += core;
  for (int i = 0; i < depth; ++i) out += close;
  return out;
}

// The table is a local static, built on the first call and then shared by both error tests, so the
// returned reference stays valid for the whole run.
const std::vector<ErrorCase>& error_cases() {
  // Input that stops inside a group is reported at the group, not at the call site: `struct S { a:
  // }` fails at the brace, column 10. The depth rows compute their column. `Vec<` is four
  // characters long, so the first one past the limit starts at `4 * kMaxNestingDepth + 1`. With
  // `return `, seven characters long, exactly the limit is nested and the final `1` is the level
  // too many.
  static const std::vector<ErrorCase> cases = {
      // derive input
      {'i', "", "call_site: expected `struct`, `enum` or `union`"},
      {'i', "fn f() {}", "1:1: expected `struct`, `enum` or `union`"},
      {'i', "pub union", "1:5: expected `struct`, `enum` or `union`"},
      {'i', "struct", "call_site: expected identifier"},
      {'i', "struct type;", "1:8: expected identifier, found keyword `type`"},
      {'i', "struct S", "call_site: expected `where`, `{`, `(` or `;`"},
      {'i', "struct S = 1;", "1:10: expected `where`, `{`, `(` or `;`"},
      {'i', "struct S(u8)", "call_site: expected `;`"},
      {'i', "struct S; x", "1:11: unexpected token"},
      {'i', "struct S {};", "1:12: unexpected token"},
      {'i', "struct S<T> where T: X x", "1:24: expected `where`, `{`, `(` or `;`"},
      {'i', "struct S<T> where T X {}", "1:21: expected `:`"},
      {'i', "struct S { a u8 }", "1:14: expected `:`"},
      {'i', "struct S { a: u8 b: u8 }", "1:18: expected `,`"},
      {'i', "struct S { a: }", "1:10: expected type"},
      {'i', "struct S { a: u8, 1 }", "1:19: expected identifier"},
      {'i', "struct S { pub(in) a: u8 }", "1:15: expected identifier"},
      {'i', "struct S { #[a] }", "1:10: expected identifier"},
      {'i', "struct S<T T>;", "1:12: expected `>`"},
      {'i', "struct S<1>;", "1:10: expected generic parameter"},
      {'i', "struct S<T: >;", ""},
      {'i', "struct S<const N>;", "1:17: expected `:`"},
      {'i', "struct S<const N: usize = x + 1>;", "1:29: expected `>`"},
      {'i', "struct S<'a: T>;", "1:14: expected `>`"},
      {'i', "enum E;", "1:7: expected `{`"},
      {'i', "enum E { A B }", "1:12: expected `,`"},
      {'i', "enum E { pub A }", "1:10: expected identifier, found keyword `pub`"},
      {'i', "enum E { A = }", "1:8: expected an expression"},
      {'i', "union U(u8);", "1:8: expected `{`"},
      {'i', "#![inner] struct S;", "1:1: an inner attribute is not permitted in this context"},
      {'i', "struct S { #![inner] a: u8 }", "1:12: an inner attribute is not permitted in this context"},
      {'i', "# struct S;", "1:3: expected `[`"},
      {'i', "#[] struct S;", "1:2: expected identifier"},
      {'i', "#[a::] struct S;", "1:2: expected identifier"},
      {'i', "#[a b] struct S;", "1:5: expected `=`, `(`, `[` or `{` after the attribute path"},
      {'i', "#[a(b) c] struct S;", "1:8: unexpected token"},
      {'i', "#[doc = \"a\" \"b\"] struct S;", "1:13: unexpected token"},
      {'i', "#[doc = ] struct S;", "1:2: expected an expression"},
      // types
      {'t', "", "call_site: expected type"},
      {'t', "1", "1:1: expected type"},
      {'t', "{}", "1:1: expected type"},
      {'t', "match", "1:1: expected type"},
      {'t', "u8 u16", "1:4: unexpected token"},
      {'t', "Vec<u8", "call_site: expected `>`"},
      {'t', "Vec<u8 u16>", "1:8: expected `>`"},
      {'t', "Vec<,>", "1:5: expected generic argument"},
      {'t', "a::", "call_site: expected identifier"},
      {'t', "a::type", "1:4: expected identifier, found keyword `type`"},
      {'t', "*u8", "1:2: expected `mut` or `const` in raw pointer type"},
      {'t', "[u8; ]", "1:1: expected an expression"},
      {'t', "[u8, u16]", "1:4: expected `;`"},
      {'t', "(u8 u16)", "1:5: expected `,`"},
      {'t', "<T as Trait>", "call_site: expected `::`"},
      {'t', "<T as Trait::X", "call_site: expected `>`"},
      {'t', "impl", "call_site: expected trait or lifetime"},
      {'t', "dyn + Send", "1:5: expected trait or lifetime"},
      {'t', "Fn(u8) ->", "call_site: expected type"},
      {'t', "extern \"C\" u8", "1:12: expected `fn`"},
      {'t', "fn", "call_site: expected `(`"},
      {'t', "fn(u8 u16)", "1:7: expected `,`"},
      {'t', "for<T> fn()", "1:5: expected lifetime"},
      {'t', "for<'a fn()", "1:8: expected `>`"},
      {'t', "Trait + ?", "call_site: expected trait or lifetime"},
      {'t', nested("Vec<", kMaxNestingDepth + 1, "u8", ">"),
       "1:" + std::to_string(4 * kMaxNestingDepth + 1) + ": too deeply nested (more than " +
           std::to_string(kMaxNestingDepth) + " levels)"},
      // expressions
      {'e', "", "call_site: expected an expression"},
      {'e', ",", "1:1: expected an expression"},
      {'e', "1 +", "call_site: expected an expression"},
      {'e', "1 + ,", "1:5: expected an expression"},
      {'e', "type", "1:1: expected an expression"},
      {'e', "let x = 1", "1:1: expected an expression"},
      {'e', "(let x = 1)", "1:2: expected an expression"},
      {'e', "f(1 2)", "1:5: expected `,`"},
      {'e', "f(,)", "1:3: expected an expression"},
      {'e', "[1; 2; 3]", "1:6: unexpected token"},
      {'e', "x[1, 2]", "1:4: unexpected token"},
      {'e', "a == b == c", "1:8: comparison operators cannot be chained"},
      {'e', "a < b > c", "1:7: comparison operators cannot be chained"},
      {'e', "a..b..c", "1:5: range operators cannot be chained"},
      {'e', "..a..b", "1:4: range operators cannot be chained"},
      {'e', "x.", "call_site: expected identifier"},
      {'e', "x.match", "1:3: expected identifier, found keyword `match`"},
      {'e', "x.f::<u8>", "call_site: expected `(`"},
      {'e', "x as", "call_site: expected type"},
      {'e', "x as u8 < y", "call_site: expected `>`"},
      {'e', "S { a: 1 b: 2 }", "1:10: expected `,`"},
      {'e', "S { ..a, }", "1:8: unexpected token"},
      {'e', "S { type: 1 }", "1:5: expected identifier, found keyword `type`"},
      {'e', "if x { S { a: 1 } } else { }", ""},
      {'e', "if S { a: 1 } {}", "1:9: expected `;`"},
      {'e', "if x", "call_site: expected `{`"},
      {'e', "if x {} else", "call_site: expected `{`"},
      {'e', "if x {} else y", "1:14: expected `{`"},
      {'e', "while x", "call_site: expected `{`"},
      {'e', "match x { 1 }", "1:9: expected `=>`"},
      {'e', "match x { 1 => a 2 => b }", "1:18: expected `,`"},
      {'e', "match x { => a }", "1:11: expected pattern"},
      {'e', "match x", "call_site: expected `{`"},
      {'e', "for x y {}", "call_site: expected `in`"},
      {'e', "for in y {}", "1:5: expected pattern"},
      {'e', "if let = x {}", "1:8: expected pattern"},
      {'e', "if let x {}", "call_site: expected `=`"},
      {'e', "{ let x = 1 }", "1:1: expected `;`"},
      {'e', "{ a b }", "1:5: expected `;`"},
      {'e', "{ let x = 1 else 2; }", "1:18: expected `{`"},
      {'e', "|x", "call_site: expected `|`"},
      {'e', "|x| -> u8 x", "1:11: expected `{`"},
      {'e', "|, x| 1", "1:2: expected pattern"},
      {'e', "'a: x", "1:5: expected `{`"},
      {'e', "'a loop {}", "1:4: expected `:`"},
      {'e', "async x", "1:7: expected `|`"},
      {'e', "m!", "1:2: unexpected token"},
      {'e', "1 = ", "call_site: expected an expression"},
      {'e', "..=", "call_site: expected an expression"},
      {'e', "&mut", "call_site: expected an expression"},
      {'e', nested("-(", 200, "1", ")"), ""},
      {'e', nested("return ", kMaxNestingDepth, "1", ""),
       "1:" + std::to_string(7 * kMaxNestingDepth + 1) + ": too deeply nested (more than " +
           std::to_string(kMaxNestingDepth) + " levels)"},
  };
  return cases;
}

// Runs the parser that `entry` selects and returns its error text, or an empty string on success.
// Letters other than 'i' and 't' go to the expression parser.
std::string parsed_outcome(const ErrorCase& c) {
  const Lexed lexed = lex_source(c.src);
  switch (c.entry) {
    case 'i': {
      auto r = parse_derive_input(lexed.tokens);
      return r.ok() ? "" : error_text(r.error(), lexed.map);
    }
    case 't': {
      auto r = parse_type_from(lexed.tokens);
      return r.ok() ? "" : error_text(r.error(), lexed.map);
    }
    default: {
      auto r = parse_expr_from(lexed.tokens);
      return r.ok() ? "" : error_text(r.error(), lexed.map);
    }
  }
}

std::string error_outcome(const ErrorCase& c) {
  std::string outcome;
  // Deep cases need the stack the entry point gives them.
  EXPECT_TRUE(fenk::derive::run_on_large_stack_of([&]() noexcept { outcome = parsed_outcome(c); }));
  return outcome;
}

TEST(ParseErrors, EachMalformedInputFailsAtTheOffendingToken) {
  // `EXPECT_EQ` keeps the loop going after a mismatch, so one run reports every wrong row with its
  // entry letter and source.
  for (const ErrorCase& c : error_cases()) EXPECT_EQ(error_outcome(c), c.error) << c.entry << ": " << c.src;
}

// A message no case produces is a message nobody has seen.
TEST(ParseErrors, EveryMessageIsProducedByACase) {
  std::set<std::string> produced;
  for (const ErrorCase& c : error_cases()) {
    const std::string text = error_outcome(c);
    // The first colon followed by a space ends the position. The colon inside `1:4` has no space
    // after it, so "1:4: unexpected token" leaves "unexpected token". Rows that parse give an
    // empty text and add nothing.
    const std::size_t colon = text.find(": ");
    if (colon != std::string::npos) produced.insert(text.substr(colon + 2));
  }
  // `FENK_PARSE_MESSAGES` applies `FENK_X` to its entries, and each expands to an enumerator with
  // a comma. A message added to that list is therefore checked here without an edit, and fails
  // until a row in `error_cases` produces it.
  const std::vector<detail::ParseMessage> messages = {
#define FENK_X(name, text) detail::ParseMessage::name,
      FENK_PARSE_MESSAGES(FENK_X)
#undef FENK_X
  };
  for (detail::ParseMessage message : messages) {
    const std::string_view tmpl = detail::parse_message_template(message);
    // `{}` marks the place of a variable part. Only the first mark is looked for, so a template
    // with two would have the second compared as plain text.
    const std::size_t mark = tmpl.find("{}");
    bool seen = false;
    for (const std::string& text : produced) {
      if (mark == std::string_view::npos) {
        // Without a mark the produced message must equal the template exactly.
        seen = seen || text == tmpl;
      } else {
        // With a mark, the fixed text before and after it must match. A template "expected `{}`"
        // has 13 characters and its mark at 10, so "expected `;`" matches by its first 10
        // characters and its last one. The length check comes first because a shorter text could
        // make the subtraction below wrap around, or let the two fixed parts overlap.
        seen = seen || (text.size() >= tmpl.size() - 2 && text.compare(0, mark, tmpl.substr(0, mark)) == 0 &&
                        text.compare(text.size() - (tmpl.size() - mark - 2), std::string::npos,
                                     tmpl.substr(mark + 2)) == 0);
      }
    }
    // Not fatal, so one run lists all the messages that still lack a row.
    EXPECT_TRUE(seen) << "no case produces \"" << tmpl << "\"";
  }
}

}  // namespace
}  // namespace fenk::syntax
