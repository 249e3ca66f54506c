/*
 * Parses a run file in two passes: lines_of splits and checks the raw bytes, then read_run takes
 * the header by fixed line numbers and the rest as steps until a "saved" line. Every helper
 * reports a fault through refuse, which throws, so a caller gets either a complete Run or a
 * RunFileError. The lines are views into the caller's bytes, while the Run holds copies and may
 * outlive them.
 */
#include "record/run_reader.h"

#include <charconv>
#include <optional>

#include "toolkit/button_keys.h"

namespace record {
namespace {

// Callers rely on this not returning: number_of dereferences its optional right after the check,
// and read_step ends on it without a value.
[[noreturn]] void refuse(int line, const std::string& what) {
  throw RunFileError("line " + std::to_string(line) + ": " + what);
}

void check_line(std::string_view line, int number) {
  if (line.size() > kMaxRunLine) refuse(number, "longer than " + std::to_string(kMaxRunLine));
  for (char c : line) {
    // Where char is signed, bytes from 0x80 up are negative and fail the first test; where it is
    // unsigned they fail the second.
    if (c < 0x20 || c > 0x7e) refuse(number, "a byte that is no printable ASCII character");
  }
}

struct Lines {
  std::vector<std::string_view> whole;  // without their line feeds
  bool cut = false;                     // a last line without its line feed followed them
};

// The file's lines, each checked to be printable ASCII; a last line without its line feed is
// checked too, and left out.
Lines lines_of(std::string_view bytes) {
  if (bytes.size() > kMaxRunBytes) {
    throw RunFileError("larger than " + std::to_string(kMaxRunBytes) + " bytes: no run file");
  }
  Lines lines;
  while (!bytes.empty()) {
    // Counted from the whole lines so far, so the first line is 1 and a partial last line gets the
    // number it would have had.
    const int number = static_cast<int>(lines.whole.size()) + 1;
    const std::size_t end = bytes.find('\n');
    check_line(bytes.substr(0, end), number);
    // A file that ends with a line feed leaves nothing over and ends the loop above, so `cut` is
    // set only by leftover bytes.
    if (end == std::string_view::npos) {
      lines.cut = true;
      break;
    }
    lines.whole.push_back(bytes.substr(0, end));
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

bool is_name(std::string_view text) {
  if (text.empty() || text.size() > 40) return false;
  for (char c : text) {
    const bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

bool is_sha256(std::string_view text) {
  return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::optional<std::uint64_t> whole_number(std::string_view text) {
  // The largest 64-bit number, 18446744073709551615, has 20 digits. Greater numbers of 20 digits
  // pass this test and are caught by from_chars.
  if (text.empty() || text.size() > 20 || (text.size() > 1 && text[0] == '0') ||
      text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  std::uint64_t n = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

// The value of "key value" on the line; refused when the key is another.
std::string_view value_of(std::string_view line, std::string_view key, int number) {
  // The key must be followed by a space, so "seeds 5" is no "seed" line. The size is compared
  // first to keep the index inside the line. An empty value passes here and is left for the caller
  // to refuse.
  if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != ' ') {
    refuse(number, "expected \"" + std::string(key) + " ...\"");
  }
  return line.substr(key.size() + 1);
}

std::uint64_t number_of(std::string_view line, std::string_view key, int number) {
  std::optional<std::uint64_t> n = whole_number(value_of(line, key, number));
  if (!n) {
    refuse(number,
           std::string(key) + " must be a whole number from 0 to 2^64 - 1, without leading zeros");
  }
  return *n;
}

// Absence is allowed for the save before and after a session, but not for the data files, whose
// hash must be there.
std::string hash_of(std::string_view line, std::string_view key, int number, bool may_be_none) {
  std::string_view value = value_of(line, key, number);
  if (!is_sha256(value) && !(may_be_none && value == kNoSave)) {
    refuse(number, std::string(key) + " must be 64 lower-case hexadecimal digits" +
                       (may_be_none ? " or none" : ""));
  }
  return std::string(value);
}

// The header's line of that number; refused when the file ends before it.
std::string_view header_line(const std::vector<std::string_view>& lines, int number) {
  if (static_cast<std::size_t>(number) > lines.size()) refuse(number, "the header ends early");
  return lines[static_cast<std::size_t>(number) - 1];
}

std::optional<std::string> language_of(std::string_view text) {
  if (text == "ja" || text == "en") return std::string(text);
  return std::nullopt;
}

RunHeader read_header(const std::vector<std::string_view>& lines) {
  // Checked before any other line, so that a file of another version is refused for its version
  // and not for a line that version may write differently.
  if (number_of(header_line(lines, 1), kRunFormatKey, 1) != kRunFormatVersion) {
    refuse(1, "a run file of another format version than " + std::to_string(kRunFormatVersion));
  }
  RunHeader header;
  const std::string_view version = value_of(header_line(lines, kGameLine), "game", kGameLine);
  if (version.empty() || version.find(' ') != std::string_view::npos || version.size() > 40) {
    refuse(kGameLine, "game must be one word");
  }
  header.game_version = version;
  header.seed = number_of(header_line(lines, kSeedLine), "seed", kSeedLine);
  std::optional<std::string> language =
      language_of(value_of(header_line(lines, kLanguageLine), "language", kLanguageLine));
  if (!language) refuse(kLanguageLine, "language must be ja or en");
  header.language = *language;
  header.save_sha256 = hash_of(header_line(lines, kSaveLine), "save", kSaveLine, true);
  header.data_sha256 = hash_of(header_line(lines, kDataLine), "data", kDataLine, false);
  return header;
}

// Each form must match the whole line: "close " with a trailing space is refused. A known word
// with a bad argument, such as "language fr", falls through to the refusal at the end.
RunStep read_step(std::string_view line, int number) {
  if (line == "close") return {RunStep::Kind::close, "", false, number};
  if (line == "answer yes") return {RunStep::Kind::answer, "", true, number};
  if (line == "answer no") return {RunStep::Kind::answer, "", false, number};
  if (line.starts_with("click ") && is_name(line.substr(6))) {
    return {RunStep::Kind::click, std::string(line.substr(6)), false, number};
  }
  // A key counts only when the toolkit has buttons for it, so a step with an unknown key is
  // refused here and not during a replay.
  if (line.starts_with("key ") && !toolkit::buttons_of_key(line.substr(4)).empty()) {
    return {RunStep::Kind::key, std::string(line.substr(4)), false, number};
  }
  if (line.starts_with("language ")) {
    if (std::optional<std::string> language = language_of(line.substr(9))) {
      return {RunStep::Kind::language, *language, false, number};
    }
  }
  refuse(number, "neither a step of the script nor the run's end: " + std::string(line));
}

}  // namespace

Run read_run(std::string_view bytes) {
  const Lines read = lines_of(bytes);
  const std::vector<std::string_view>& lines = read.whole;
  Run run;
  run.lines = static_cast<int>(lines.size());
  run.cut_in_a_line = read.cut;
  run.header = read_header(lines);
  for (std::size_t i = kDataLine; i < lines.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    const std::string_view line = lines[i];
    // These lines, among them the "# key NAME" notes, make no step but still count in the
    // numbering.
    if (line.starts_with("#")) continue;
    if (line.starts_with("saved ")) {
      RunEnd end;
      end.saved_sha256 = hash_of(line, "saved", number, true);
      end.saved_line = number;
      // The end's lines are written together: "saved" alone is an end cut off midway.
      if (i + 1 == lines.size()) break;
      end.draws = number_of(lines[i + 1], "draws", number + 1);
      end.draws_line = number + 1;
      if (i + 2 < lines.size() || read.cut) refuse(number + 2, "a line after the run's end");
      run.end = end;
      break;
    }
    run.steps.push_back(read_step(line, number));
  }
  return run;
}

}  // namespace record
