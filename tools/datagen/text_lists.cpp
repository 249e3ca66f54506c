/*
 * Reads the name lists and the staff roll, checking each entry with game_line while its line
 * number is still known. The entries are returned as read; the converted text is not used. A
 * numbered list is filled by index in any order, while the roll keeps the order of its lines.
 */
#include "datagen/text_lists.h"

#include "datagen/game_text.h"
#include "datagen/source_file.h"

namespace datagen {

std::vector<std::string> read_numbered_list(const std::filesystem::path& file, int count) {
  std::vector<std::string> names(static_cast<std::size_t>(count));
  std::vector<bool> given(static_cast<std::size_t>(count), false);
  for (const auto& line : read_source(file)) {
    if (is_blank_or_comment(line.text)) continue;
    auto start = line.text.find_first_not_of(" \t");
    auto gap = line.text.find_first_of(" \t", start);
    // If no gap was found, this search starts at npos and finds nothing either, so both results
    // can be tested together. "5 " has a gap but no name.
    auto name_start = line.text.find_first_not_of(" \t", gap);
    if (gap == std::string::npos || name_start == std::string::npos) {
      throw SourceError(file, line.number, "expected a number and a name");
    }
    // The name runs to the last character that is not blank, so it may contain blanks itself.
    auto name_end = line.text.find_last_not_of(" \t") + 1;
    auto number = line.text.substr(start, gap - start);
    auto index = static_cast<std::size_t>(parse_int(number, 0, count - 1, file, line.number));
    if (given[index]) throw SourceError(file, line.number, "number given twice");
    given[index] = true;
    names[index] = line.text.substr(name_start, name_end - name_start);
    game_line(names[index], file, line.number);  // a name the game cannot hold stops here
  }
  return names;
}

std::vector<std::string> read_staff_roll(const std::filesystem::path& file, int count) {
  std::vector<std::string> roll;
  for (const auto& line : read_source(file)) {
    // Only "#" in the first column marks a comment here, since blank and indented lines belong to
    // the roll.
    if (!line.text.empty() && line.text[0] == '#') continue;
    if (line.text == "end") {
      throw SourceError(file, line.number, "\"end\" would stop the roll here");
    }
    // One place is kept for the closing "end": with a count of 5, the fifth line is refused.
    if (static_cast<int>(roll.size()) + 1 >= count) {
      throw SourceError(file, line.number,
                        "the roll holds " + std::to_string(count - 1) + " lines before \"end\"");
    }
    game_line(line.text, file, line.number);  // a line the game cannot hold stops here
    roll.push_back(line.text);
  }
  roll.push_back("end");
  return roll;
}

}  // namespace datagen
