#pragma once

#include <QString>
#include <string>

namespace qt {

// The game's Shift-JIS text as it is shown: a carriage return (alone or before a line feed)
// breaks the line.
QString display_text(const std::string& sjis);

}  // namespace qt
