/*
 * Looks up and replaces single entries in the text of an INI file, working on strings alone and
 * leaving the reading and writing of the file to the caller. Lookup and change both cut the text
 * into lines and let one search decide where the key stands, so a value written is the value read
 * back next. The lines are views into the caller's text, which must outlive them.
 */
#include "qt/settings_text.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace qt {

namespace {

// The carriage return counts as a space, so a file with CRLF line ends gives the same names and
// values.
std::string_view trimmed(std::string_view text) {
  const std::string_view spaces = " \t\r";
  std::size_t first = text.find_first_not_of(spaces);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

// The text cut into lines, each without its line break; a last line without one counts too.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    // A break at the very end leaves nothing to cut, so "a\n" is one line, while "a\n\nb" is
    // three, the middle one empty.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  return lines;
}

// The name of the section the line begins, when it begins one.
std::optional<std::string_view> section_named(std::string_view line) {
  line = trimmed(line);
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
  return trimmed(line.substr(1, line.size() - 2));
}

// The value of the line when it gives the key.
std::optional<std::string_view> value_of(std::string_view line, std::string_view key) {
  // Only the first equals sign divides the line: "a=b=c" gives the key a the value "b=c".
  std::size_t equals = line.find('=');
  if (equals == std::string_view::npos || trimmed(line.substr(0, equals)) != key) {
    return std::nullopt;
  }
  return trimmed(line.substr(equals + 1));
}

// Where a key stands in the lines: its section's header and the key's last line in it.
struct KeyPlace {
  std::optional<std::size_t> header;
  std::optional<std::size_t> line;
};

KeyPlace key_place(const std::vector<std::string_view>& lines, std::string_view section_name,
                   std::string_view key) {
  KeyPlace place;
  bool inside = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (std::optional<std::string_view> section = section_named(lines[i])) {
      inside = *section == section_name;
      // A section may appear more than once: its first header is kept as the place for a new key,
      // while the key's line is the last one found under any of them.
      if (inside && !place.header) place.header = i;
    } else if (inside && value_of(lines[i], key)) {
      place.line = i;
    }
  }
  return place;
}

}  // namespace

std::optional<std::string> setting_in_text(const std::string& text, std::string_view section,
                                           std::string_view key) {
  const std::vector<std::string_view> lines = lines_of(text);
  const KeyPlace place = key_place(lines, section, key);
  if (!place.line) return std::nullopt;
  return std::string(*value_of(lines[*place.line], key));
}

std::string text_with_setting(const std::string& text, std::string_view section,
                              std::string_view key, std::string_view value) {
  const std::string key_line = std::string(key) + "=" + std::string(value);
  const std::vector<std::string_view> lines = lines_of(text);
  const KeyPlace place = key_place(lines, section, key);
  if (!place.header) {
    std::string result = text;
    if (!result.empty() && result.back() != '\n') result += '\n';
    // A blank line sets the new section apart: "a=1" becomes "a=1", an empty line, "[window]" and
    // "zoom=2". An empty text starts with the header at once.
    if (!result.empty()) result += '\n';
    return result + "[" + std::string(section) + "]\n" + key_line + "\n";
  }
  std::string result;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // An empty optional equals no index, so without an existing line nothing is replaced and the
    // key goes in below the header.
    if (place.line == i) {
      result += key_line + "\n";
      continue;
    }
    result += std::string(lines[i]) + "\n";
    if (!place.line && place.header == i) result += key_line + "\n";
  }
  return result;
}

std::optional<bool> switch_value(std::string_view value) {
  std::string lower;
  for (char c : value) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  for (std::string_view on : {"true", "yes", "on", "1"}) {
    if (lower == on) return true;
  }
  for (std::string_view off : {"false", "no", "off", "0"}) {
    if (lower == off) return false;
  }
  return std::nullopt;
}

std::optional<int> zoom_in_settings(const std::string& text) {
  const std::optional<std::string> value = setting_in_text(text, "window", "zoom");
  if (!value) return std::nullopt;
  int zoom = 0;
  auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), zoom);
  // The number must fill the whole value: "2x" stops at the x and gives nothing, as does a number
  // too large for an int. The range is left to the caller, since "-1" passes.
  if (error != std::errc() || end != value->data() + value->size()) return std::nullopt;
  return zoom;
}

std::string settings_with_zoom(const std::string& text, int zoom) {
  return text_with_setting(text, "window", "zoom", std::to_string(zoom));
}

}  // namespace qt
