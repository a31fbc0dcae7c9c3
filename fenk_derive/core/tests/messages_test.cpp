// Every message the item model raises appears in at least one expected result of the model
// suites (their case tables record themselves; see model_fixture.h).

#include "utils/messages.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model_fixture.h"

using namespace fenk::model;

namespace {

// The template's fixed fragments (between its `{}` marks) appear in `text` in order.
bool matches(std::string_view tmpl, std::string_view text) {
  std::size_t at = 0;
  std::size_t pos = 0;
  while (true) {
    const std::size_t mark = tmpl.find("{}", pos);
    const std::string_view fragment =
        tmpl.substr(pos, mark == std::string_view::npos ? tmpl.npos : mark - pos);
    const std::size_t found = text.find(fragment, at);
    if (found == std::string_view::npos) return false;
    at = found + fragment.size();
    if (mark == std::string_view::npos) return true;
    pos = mark + 2;
  }
}

TEST(ModelMessages, EveryMessageIsExpectedSomewhere) {
  const std::vector<std::pair<Message, std::string_view>> all = {
#define FENK_X(name, text) {Message::name, #name},
      FENK_MODEL_MESSAGES(FENK_X)
#undef FENK_X
  };
  const std::vector<std::string>& expected = recorded_expected_errors();
  for (const auto& entry : all) {
    const std::string_view tmpl = message_template(entry.first);
    const bool used = std::any_of(expected.begin(), expected.end(),
                                  [tmpl](const std::string& e) { return matches(tmpl, e); });
    EXPECT_TRUE(used) << "no test expects Message::" << entry.second << ": " << tmpl;
  }
}

TEST(ModelMessages, TextFillsMarksInOrder) {
  EXPECT_EQ(message_text(Message::KindCannotBeUsedWith, {"skip", "arg"}), "`skip` cannot be used with `arg`");
  EXPECT_EQ(message_text(Message::NoMethodsForFlatten), "methods are not allowed for flattened entry");
  EXPECT_EQ(message_text(Message::RequiresValue), "attribute `` requires a value");
  EXPECT_EQ(fill_template("{}{}", {"a", "b", "c"}), "ab");
}

}  // namespace
