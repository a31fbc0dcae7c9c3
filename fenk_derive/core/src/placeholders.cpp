/*
 * Builds Rust implementation blocks out of quoted templates, in which `#name` stands for the type
 * name the caller passes in. Two of the blocks are shared: the `fenk::CommandFactory` one is
 * appended to the parser's output, and the `fenk::FromArgMatches` one to the output of both the
 * args and the subcommand builder. Each call assembles a fresh stream, and no state is kept
 * between calls.
 */
#include "placeholders.h"

#include "syntax/quote.h"

namespace fenk::derive {

using syntax::quote;

TokenStream command_factory_placeholder(const TokenTree& name) {
  return quote(call_site,
               "#[automatically_derived] impl fenk::CommandFactory for #name {"
               "  fn command<'b>() -> fenk::Command { unimplemented!() }"
               "  fn command_for_update<'b>() -> fenk::Command { unimplemented!() }"
               "}",
               {{"name", name}});
}

TokenStream parser_placeholder(const TokenTree& name) {
  TokenStream factory = command_factory_placeholder(name);
  // The block has no body, which Rust accepts only while every item of `fenk::Parser` has a
  // default.
  TokenStream out =
      quote(call_site, "#[automatically_derived] impl fenk::Parser for #name {}", {{"name", name}});
  append(out, std::move(factory));
  return out;
}

TokenStream from_arg_matches_placeholder(const TokenTree& name) {
  // Paths such as `::std::result::Result` start with `::` because the block is placed in the
  // user's module, where a plain `Result` may name something else.
  return quote(call_site,
               "#[automatically_derived] impl fenk::FromArgMatches for #name {"
               "  fn from_arg_matches(_m: &fenk::ArgMatches) -> ::std::result::Result<Self, fenk::Error> {"
               "    unimplemented!()"
               "  }"
               "  fn update_from_arg_matches(&mut self, matches: &fenk::ArgMatches)"
               "      -> ::std::result::Result<(), fenk::Error> {"
               "    unimplemented!()"
               "  }"
               "}",
               {{"name", name}});
}

TokenStream args_placeholder(const TokenTree& name) {
  TokenStream from_matches = from_arg_matches_placeholder(name);
  TokenStream out =
      quote(call_site,
            "#[automatically_derived] impl fenk::Args for #name {"
            "  fn augment_args(_cmd: fenk::Command) -> fenk::Command { unimplemented!() }"
            "  fn augment_args_for_update(_cmd: fenk::Command) -> fenk::Command { unimplemented!() }"
            "}",
            {{"name", name}});
  // The output now holds the `fenk::FromArgMatches` block, so it must not be joined with the
  // subcommand placeholder for the same type: Rust refuses two implementations of one trait for
  // one type.
  append(out, std::move(from_matches));
  return out;
}

TokenStream subcommand_placeholder(const TokenTree& name) {
  TokenStream from_matches = from_arg_matches_placeholder(name);
  TokenStream out =
      quote(call_site,
            "#[automatically_derived] impl fenk::Subcommand for #name {"
            "  fn augment_subcommands(_cmd: fenk::Command) -> fenk::Command { unimplemented!() }"
            "  fn augment_subcommands_for_update(_cmd: fenk::Command) -> fenk::Command {"
            "    unimplemented!()"
            "  }"
            "  fn has_subcommand(name: &str) -> bool { unimplemented!() }"
            "}",
            {{"name", name}});
  append(out, std::move(from_matches));
  return out;
}

TokenStream value_enum_placeholder(const TokenTree& name) {
  return quote(call_site,
               "#[automatically_derived] impl fenk::ValueEnum for #name {"
               "  fn value_variants<'a>() -> &'a [Self] { unimplemented!() }"
               "  fn from_str(_input: &str, _ignore_case: bool) -> ::std::result::Result<Self, String> {"
               "    unimplemented!()"
               "  }"
               "  fn to_possible_value<'a>(&self) -> ::std::option::Option<fenk::builder::PossibleValue> {"
               "    unimplemented!()"
               "  }"
               "}",
               {{"name", name}});
}

}  // namespace fenk::derive
