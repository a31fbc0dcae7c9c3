/*
 * Looks up a message's template by a switch generated from the shared list, then fills its marks
 * from left to right.
 */
#include "utils/messages.h"

namespace fenk::model {

std::string_view message_template(Message message) {
  switch (message) {
#define FENK_X(name, text) \
  case Message::name:      \
    return text;
    FENK_MODEL_MESSAGES(FENK_X)
#undef FENK_X
  }
  return {};
}

std::string fill_template(std::string_view tmpl, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(tmpl.size() + 32);
  auto arg = args.begin();
  std::size_t pos = 0;
  while (pos < tmpl.size()) {
    const std::size_t mark = tmpl.find("{}", pos);
    if (mark == std::string_view::npos) {
      out.append(tmpl.substr(pos));
      break;
    }
    out.append(tmpl.substr(pos, mark - pos));
    // Once the arguments run out, marks are simply dropped. Inserted text is not searched again,
    // so a "{}" inside an argument stays as it is.
    if (arg != args.end()) out.append(*arg++);
    pos = mark + 2;
  }
  return out;
}

std::string message_text(Message message, std::initializer_list<std::string_view> args) {
  return fill_template(message_template(message), args);
}

}  // namespace fenk::model
