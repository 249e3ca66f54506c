/*
 * Converts UTF-8 lines to the game's bytes and turns a failed conversion into a SourceError, to
 * which the overload with a file and line adds the place.
 */
#include "datagen/game_text.h"

#include <stdexcept>

#include "base/sjis.h"
#include "datagen/source_file.h"

namespace datagen {

std::string game_line(const std::string& utf8) {
  // A break let through here would become an extra line in the file and shift those after it.
  if (utf8.find_first_of("\r\n") != std::string::npos) {
    throw SourceError("a line break inside the line \"" + utf8 + "\"");
  }
  try {
    return sjis::from_utf8(utf8);
  } catch (const std::invalid_argument&) {
    throw SourceError("\"" + utf8 + "\" holds a character that Shift-JIS cannot hold");
  }
}

std::string game_line(const std::string& utf8, const std::filesystem::path& file, int line) {
  try {
    return game_line(utf8);
  } catch (const SourceError& e) {
    throw SourceError(file, line, e.what());
  }
}

std::string game_text_file(const std::vector<std::string>& utf8_lines, std::size_t count) {
  if (utf8_lines.size() > count) {
    throw SourceError(std::to_string(utf8_lines.size()) + " lines where the file holds " +
                      std::to_string(count));
  }
  std::string bytes;
  for (const auto& line : utf8_lines) bytes += game_line(line) + "\r\n";
  // With 3 lines and a count of 5, two bare CR LF pairs follow.
  for (std::size_t i = utf8_lines.size(); i < count; ++i) bytes += "\r\n";
  return bytes;
}

}  // namespace datagen
