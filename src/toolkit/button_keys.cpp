#include "toolkit/button_keys.h"

namespace toolkit {

std::vector<std::string_view> keys_of_button(std::string_view button) {
  std::vector<std::string_view> keys;
  for (const ButtonKey& entry : kButtonKeys) {
    if (entry.button == button) keys.push_back(entry.key);
  }
  return keys;
}

std::vector<std::string_view> buttons_of_key(std::string_view key) {
  std::vector<std::string_view> buttons;
  for (const ButtonKey& entry : kButtonKeys) {
    if (entry.key == key) buttons.push_back(entry.button);
  }
  return buttons;
}

}  // namespace toolkit
