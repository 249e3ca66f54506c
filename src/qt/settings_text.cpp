#include "qt/settings_text.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace qt {

namespace {

constexpr std::string_view kSection = "window";
constexpr std::string_view kKey = "zoom";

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

// The value of the line when it gives the zoom's key.
std::optional<std::string_view> zoom_value(std::string_view line) {
  std::size_t equals = line.find('=');
  if (equals == std::string_view::npos || trimmed(line.substr(0, equals)) != kKey) {
    return std::nullopt;
  }
  return trimmed(line.substr(equals + 1));
}

// Where the zoom stands in the lines: the section's header and the last zoom line in it.
struct ZoomPlace {
  std::optional<std::size_t> header;
  std::optional<std::size_t> line;
};

ZoomPlace zoom_place(const std::vector<std::string_view>& lines) {
  ZoomPlace place;
  bool inside = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (std::optional<std::string_view> section = section_named(lines[i])) {
      inside = *section == kSection;
      if (inside && !place.header) place.header = i;
    } else if (inside && zoom_value(lines[i])) {
      place.line = i;
    }
  }
  return place;
}

}  // namespace

std::optional<int> zoom_in_settings(const std::string& text) {
  const std::vector<std::string_view> lines = lines_of(text);
  const ZoomPlace place = zoom_place(lines);
  if (!place.line) return std::nullopt;
  const std::string_view value = *zoom_value(lines[*place.line]);
  int zoom = 0;
  auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), zoom);
  if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
  return zoom;
}

std::string settings_with_zoom(const std::string& text, int zoom) {
  const std::string zoom_line = std::string(kKey) + "=" + std::to_string(zoom);
  const std::vector<std::string_view> lines = lines_of(text);
  const ZoomPlace place = zoom_place(lines);
  if (!place.header) {
    std::string result = text;
    if (!result.empty() && result.back() != '\n') result += '\n';
    if (!result.empty()) result += '\n';
    return result + "[" + std::string(kSection) + "]\n" + zoom_line + "\n";
  }
  std::string result;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (place.line == i) {
      result += zoom_line + "\n";
      continue;
    }
    result += std::string(lines[i]) + "\n";
    if (!place.line && place.header == i) result += zoom_line + "\n";
  }
  return result;
}

}  // namespace qt
