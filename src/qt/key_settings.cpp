#include "qt/key_settings.h"

#include <QKeySequence>
#include <QString>
#include <algorithm>
#include <vector>

#include "qt/keys.h"
#include "toolkit/button_keys.h"
#include "toolkit/pad_buttons.h"

namespace qt {

namespace {

// Whether Qt knows the name as one key, with or without modifiers.
bool is_key(std::string_view name) {
  const QKeySequence keys =
      QKeySequence::fromString(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
                               QKeySequence::PortableText);
  return keys.count() == 1 && keys[0].key() != Qt::Key_unknown && keys[0].key() != 0;
}

// Whether a button bound to the key would take one of the windows' own keys: it is bound alone
// and with the hurry modifier.
bool takes_own_key(std::string_view name) {
  const QKeyCombination key = button_key(name)[0];
  const QKeyCombination hurried(key.keyboardModifiers() | kHurryModifier, key.key());
  return std::ranges::any_of(own_keys(),
                             [&](QKeyCombination own) { return own == key || own == hurried; });
}

// The keys of the value, when it names one key at least and nothing else.
std::optional<std::vector<std::string>> keys_of(std::string_view value) {
  std::vector<std::string> keys;
  for (std::string_view key : toolkit::pad_keys(value)) {
    if (!is_key(key)) return std::nullopt;
    keys.emplace_back(key);
  }
  if (keys.empty()) return std::nullopt;
  return keys;
}

void warn(std::ostream& warnings, std::string_view section, std::string_view name,
          std::string_view value, std::string_view why) {
  warnings << "zandoria: the setting [" << section << "] " << name << "=" << value << " " << why
           << "; the default is kept\n";
}

constexpr std::string_view kNoKey = "names no key";

}  // namespace

void use_key_settings(const SettingValue& value, std::ostream& warnings) {
  for (const KeySetting& setting : kKeySettings) {
    const std::optional<std::string> chosen = value("keys", setting.name);
    if (!chosen) continue;
    const auto keys = keys_of(*chosen);
    if (!keys) {
      warn(warnings, "keys", setting.name, *chosen, kNoKey);
    } else if (auto own = std::ranges::find_if(*keys, takes_own_key); own != keys->end()) {
      warn(warnings, "keys", setting.name, *chosen,
           "takes " + *own + ", which the game keeps for the zoom, the help or the language");
    } else {
      toolkit::rebind_button(setting.button, *keys);
    }
  }
  std::vector<std::string> pad_buttons;
  for (const toolkit::PadButton& pad : toolkit::pad_buttons()) pad_buttons.emplace_back(pad.button);
  for (const std::string& button : pad_buttons) {
    const std::optional<std::string> chosen = value("pad", button);
    if (!chosen) continue;
    if (keys_of(*chosen)) {
      toolkit::rebind_pad_button(button, *chosen);
    } else {
      warn(warnings, "pad", button, *chosen, kNoKey);
    }
  }
}

}  // namespace qt
