#pragma once
// An ItemModel shown as text, one line per part, so a failing case says what differs:
//
//   kind: arg [...other... @1:20] @1:12
//   name: max_count
//   cases: kebab, screaming_snake
//   group id: max_count
//   calls: short('m') long("max-count")
//
// Always shown: kind (with its class or skip payload and spans), name, cases, group id. Shown
// when present: doc calls, calls, group calls, value parser, action, display order, help
// heading, flags that differ from their defaults, deprecation notes. A derived name is its
// identifier as written; explicit tokens are shown in backticks. Tokens are shown compactly:
// a space only between two identifiers or literals and after `,` and `;`.

#include <string>

#include "item.h"
#include "syntax/lexer.h"

std::string compact_tokens(const fenk::syntax::TokenStream& tokens);
std::string case_style_text(fenk::model::CaseStyle style);
std::string call_text(const fenk::model::BuilderCall& call);
std::string item_name_text(const fenk::model::ItemName& name);
std::string kind_text_with_spans(const fenk::model::Located<fenk::model::ItemKind>& kind,
                                 const fenk::syntax::SourceMap& map);
std::string print_item(const fenk::model::ItemModel& item, const fenk::syntax::SourceMap& map);

// The lines of print_item whose labels appear in `wanted` (lines "label: text"), grouped in the
// order of `wanted`'s labels and joined with "\n"; a wanted label the item does not show gives
// "label: (none)". Comparing the result with `wanted` checks just those parts.
std::string print_item_parts(const fenk::model::ItemModel& item, const fenk::syntax::SourceMap& map,
                             std::string_view wanted);
