#include "qt/key_settings.h"

#include <QKeySequence>
#include <QString>
#include <vector>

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
          std::string_view value) {
  warnings << "zandoria: the setting [" << section << "] " << name << "=" << value
           << " names no key; the default is kept\n";
}

}  // namespace

void use_key_settings(const SettingValue& value, std::ostream& warnings) {
  for (const KeySetting& setting : kKeySettings) {
    const std::optional<std::string> chosen = value("keys", setting.name);
    if (!chosen) continue;
    if (const auto keys = keys_of(*chosen)) {
      toolkit::rebind_button(setting.button, *keys);
    } else {
      warn(warnings, "keys", setting.name, *chosen);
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
      warn(warnings, "pad", button, *chosen);
    }
  }
}

}  // namespace qt
