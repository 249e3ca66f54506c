/*
 * Holds the program's one changeable copy of kPadButtons and splits key lists at their spaces. The
 * views pad_keys returns point into the text it was given and last only as long as that text.
 */
#include "toolkit/pad_buttons.h"

#include <deque>
#include <iterator>

namespace toolkit {

namespace {

// The table in use, with the keys that rebind_pad_button brought, which it refers to.
struct Table {
  std::vector<PadButton> entries{std::begin(kPadButtons), std::end(kPadButtons)};
  std::deque<std::string> keys;
};

Table& table() {
  static Table in_use;
  return in_use;
}

}  // namespace

std::span<const PadButton> pad_buttons() {
  return table().entries;
}

void rebind_pad_button(std::string_view button, std::string keys) {
  Table& in_use = table();
  for (PadButton& entry : in_use.entries) {
    // The first match moves the keys away, so a button's name must stay unique in the table.
    if (entry.button == button) entry.keys = in_use.keys.emplace_back(std::move(keys));
  }
}

std::vector<std::string_view> pad_keys(std::string_view keys) {
  std::vector<std::string_view> result;
  while (!keys.empty()) {
    const std::size_t space = keys.find(' ');
    const std::string_view key = keys.substr(0, space);
    // Skips the empty pieces that leading, trailing or doubled spaces leave.
    if (!key.empty()) result.push_back(key);
    if (space == std::string_view::npos) break;
    keys.remove_prefix(space + 1);
  }
  return result;
}

}  // namespace toolkit
