#pragma once
// Lines of the text of the settings file, an INI file: `key=value` in sections such as
// `[window]`. Every other line of the file stays as it is.

#include <optional>
#include <string>
#include <string_view>

namespace qt {

// The value the text keeps for the key of the section: that of the key's last line there
// (spaces around the name and the value allowed).
std::optional<std::string> setting_in_text(const std::string& text, std::string_view section,
                                           std::string_view key);

// The text with the value kept: the key's last line of the section replaced, else one added at
// the top of the section, else the section added at the end.
std::string text_with_setting(const std::string& text, std::string_view section,
                              std::string_view key, std::string_view value);

// The value of an entry that turns something on or off, in any case: true for "true", "yes",
// "on" and "1", false for "false", "no", "off" and "0"; nothing for any other.
std::optional<bool> switch_value(std::string_view value);

// The zoom the text keeps, key zoom of [window], when it is a whole number.
std::optional<int> zoom_in_settings(const std::string& text);
std::string settings_with_zoom(const std::string& text, int zoom);

}  // namespace qt
