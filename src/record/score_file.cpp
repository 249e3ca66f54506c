/*
 * Turns a Score into the lines of a score file and back. Writing appends text in one pass; reading
 * first cuts the whole input into lines, then walks them by index: version, submission, an
 * optional start, then the runs. A run is taken by its line count, so its own lines are never
 * mistaken for headings. A malformed line throws with its number, counted from 1.
 */
#include "record/score_file.h"

#include <optional>

namespace record {
namespace {

[[noreturn]] void refuse(std::size_t line, const std::string& what) {
  throw ScoreFileError("line " + std::to_string(line) + ": " + what);
}

std::string hex_of(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (char c : bytes) {
    // A char may be signed: without the cast, bytes from 0x80 up would give a negative index.
    const auto byte = static_cast<unsigned char>(c);
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xf];
  }
  return hex;
}

// None for an odd length or a digit outside 0-9 and a-f; empty text gives empty bytes. "4a"
// becomes 4 * 16 + 10 = 74.
std::optional<std::string> bytes_of(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    int value = 0;
    for (char c : hex.substr(i, 2)) {
      const std::size_t digit = std::string_view("0123456789abcdef").find(c);
      if (digit == std::string_view::npos) return std::nullopt;
      value = value * 16 + static_cast<int>(digit);
    }
    bytes += static_cast<char>(value);
  }
  return bytes;
}

// The lines are views into `bytes`, which must outlive them; empty input gives no lines.
std::vector<std::string_view> lines_of(std::string_view bytes) {
  if (bytes.size() > kMaxScoreBytes) {
    throw ScoreFileError("larger than " + std::to_string(kMaxScoreBytes) + " bytes: no score file");
  }
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    if (end == std::string_view::npos)
      refuse(lines.size() + 1, "cut off: the line has no line end");
    lines.push_back(bytes.substr(0, end));
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace

std::string score_text(const Score& score) {
  std::string text = "zandoria-score " + std::to_string(kScoreFormatVersion) + "\nsubmission " +
                     hex_of(score.submission) + "\n";
  if (score.start) text += "start " + hex_of(*score.start) + "\n";
  for (const std::string& run : score.runs) {
    std::size_t lines = 0;
    // N counts line ends, so the last line of a run must be ended too for read_score to take the
    // same run back.
    for (char c : run) lines += c == '\n' ? 1 : 0;
    text += "run " + std::to_string(lines) + "\n" + run;
  }
  return text;
}

Score read_score(std::string_view bytes) {
  const std::vector<std::string_view> lines = lines_of(bytes);
  const std::string first = "zandoria-score " + std::to_string(kScoreFormatVersion);
  const bool first_version = !lines.empty() && lines[0] == "zandoria-score 1";
  if (lines.empty() || (lines[0] != first && !first_version)) {
    refuse(1, "expected \"" + first + "\"");
  }
  if (lines.size() < 2 || !lines[1].starts_with("submission ")) {
    refuse(2, "expected \"submission HEX\"");
  }
  Score score;
  std::optional<std::string> submission = bytes_of(lines[1].substr(11));
  if (!submission) refuse(2, "the submission must be pairs of lower-case hexadecimal digits");
  score.submission = *submission;
  std::size_t i = 2;
  // In a version 1 file a start line is not taken here, so the loop below refuses it as no run.
  if (!first_version && i < lines.size() && lines[i].starts_with("start ")) {
    score.start = bytes_of(lines[i].substr(6));
    if (!score.start) refuse(i + 1, "the start must be pairs of lower-case hexadecimal digits");
    ++i;
  }
  while (i < lines.size()) {
    const std::string_view line = lines[i];
    std::size_t count = 0;
    const std::string_view digits = line.starts_with("run ") ? line.substr(4) : "";
    // At most nine digits keep the count below 1,000,000,000, so it cannot overflow; "run 0" is
    // accepted, "run 07" is not.
    if (digits.empty() || digits.size() > 9 || (digits.size() > 1 && digits[0] == '0') ||
        digits.find_first_not_of("0123456789") != std::string_view::npos) {
      refuse(i + 1, "expected \"run N\"");
    }
    for (char c : digits) count = count * 10 + static_cast<std::size_t>(c - '0');
    // With 5 lines and i = 2, two lines are left, so "run 3" is refused.
    if (count > lines.size() - i - 1) refuse(i + 1, "the file ends within the run");
    std::string run;
    // lines_of cut the line ends off; they are put back here.
    for (std::size_t k = i + 1; k <= i + count; ++k) run += std::string(lines[k]) + "\n";
    score.runs.push_back(std::move(run));
    i += count + 1;
  }
  return score;
}

}  // namespace record
