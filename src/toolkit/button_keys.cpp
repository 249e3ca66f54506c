/*
 * Holds one changeable copy of kButtonKeys for the whole program, made at the first call that
 * needs it. The lookups scan it in table order, and rebinding replaces a button's entries in
 * place, so a span from button_keys() must not be kept across a rebind.
 */
#include "toolkit/button_keys.h"

#include <algorithm>
#include <deque>
#include <iterator>

namespace toolkit {

namespace {

// The table in use, with the names of the keys that rebind_button brought, which it refers to.
struct Table {
  std::vector<ButtonKey> entries{std::begin(kButtonKeys), std::end(kButtonKeys)};
  // A deque, since the entries hold views into these strings: emplace_back leaves earlier elements
  // where they are, while a growing vector could move them.
  std::deque<std::string> names;
};

Table& table() {
  static Table in_use;
  return in_use;
}

}  // namespace

std::span<const ButtonKey> button_keys() {
  return table().entries;
}

void rebind_button(std::string_view button, const std::vector<std::string>& keys) {
  Table& in_use = table();
  auto first = std::find_if(in_use.entries.begin(), in_use.entries.end(),
                            [button](const ButtonKey& entry) { return entry.button == button; });
  if (first == in_use.entries.end()) return;
  // Entry and index are saved because the erase invalidates the iterator; the index stays right,
  // as no entry of this button stands before it.
  const ButtonKey kept = *first;
  const auto place = first - in_use.entries.begin();
  std::erase_if(in_use.entries,
                [button](const ButtonKey& entry) { return entry.button == button; });
  std::vector<ButtonKey> rebound;
  for (const std::string& key : keys) {
    rebound.push_back({in_use.names.emplace_back(key), kept.button, kept.action, kept.caption});
  }
  in_use.entries.insert(in_use.entries.begin() + place, rebound.begin(), rebound.end());
}

std::vector<std::string_view> keys_of_button(std::string_view button) {
  std::vector<std::string_view> keys;
  for (const ButtonKey& entry : button_keys()) {
    if (entry.button == button) keys.push_back(entry.key);
  }
  return keys;
}

std::vector<std::string_view> buttons_of_key(std::string_view key) {
  std::vector<std::string_view> buttons;
  for (const ButtonKey& entry : button_keys()) {
    if (entry.key == key) buttons.push_back(entry.button);
  }
  return buttons;
}

}  // namespace toolkit
