#pragma once
// The zoom's line in the text of the settings file, an INI file: `zoom=N` in the section
// `[window]`. Every other line of the file stays as it is.

#include <optional>
#include <string>

namespace qt {

// The zoom the text keeps: the last line `zoom=N` of the section [window] (spaces around the
// name and the number allowed), when N is a whole number.
std::optional<int> zoom_in_settings(const std::string& text);

// The text with the zoom kept: the last zoom line of [window] replaced, else one added at the
// top of the section, else the section added at the end.
std::string settings_with_zoom(const std::string& text, int zoom);

}  // namespace qt
