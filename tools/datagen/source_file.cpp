/*
 * Supplies the shared ground of the source readers: numbered lines, word splitting, checked number
 * parsing and folder listing. A reader typically takes the lines, skips those that are blank or
 * comments, splits the rest and parses its words, passing file and line along so that a fault can
 * name its place. Failures are reported by throwing SourceError.
 */
#include "datagen/source_file.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>

namespace datagen {

// Builds "file:line: message".
SourceError::SourceError(const std::filesystem::path& file, int line, const std::string& what)
    : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + what) {}

std::vector<SourceLine> read_source(const std::filesystem::path& file) {
  // Binary mode leaves line ends untouched on every platform, so the CR of a CRLF file is removed
  // by hand below.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SourceError(file.string() + ": cannot be read");
  std::vector<SourceLine> lines;
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    // The number is raised before it is stored, so the first line is 1, and blank lines count too.
    lines.push_back({++number, text});
  }
  return lines;
}

bool is_blank_or_comment(const std::string& text) {
  // Leading blanks are passed over, so an indented "#" also starts a comment.
  auto first = text.find_first_not_of(" \t");
  return first == std::string::npos || text[first] == '#';
}

std::vector<std::string> split_words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  std::string word;
  while (in >> word) words.push_back(word);
  return words;
}

int parse_int(const std::string& word, int low, int high, const std::filesystem::path& file,
              int line) {
  int value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The parse must reach the end of the word: "12x" stops at the x and is refused. An empty word
  // fails with an error code.
  if (error != std::errc() || end != word.data() + word.size() || value < low || value > high) {
    throw SourceError(file, line,
                      "\"" + word + "\" is no whole number from " + std::to_string(low) + " to " +
                          std::to_string(high));
  }
  return value;
}

double parse_double(const std::string& word, double low, double high,
                    const std::filesystem::path& file, int line) {
  double value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || value < low || value > high) {
    // A stream prints a limit such as 0.05 briefly, where std::to_string would give 0.050000.
    std::ostringstream range;
    range << low << " to " << high;
    throw SourceError(file, line, "\"" + word + "\" is no number from " + range.str());
  }
  return value;
}

std::vector<std::filesystem::path> source_files(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    throw SourceError(folder.string() + ": folder missing");
  }
  std::filesystem::directory_iterator entries(folder, error);
  // A failed step sets the error and ends the loop, and the check after the loop reports it.
  for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    // Kept apart from the listing's own error, so an entry whose type cannot be read is skipped
    // without ending the listing.
    std::error_code kind;
    if (entries->is_regular_file(kind) && entries->path().extension() == ".txt") {
      files.push_back(entries->path());
    }
  }
  if (error) throw SourceError(folder.string() + ": cannot be read (" + error.message() + ")");
  // Directory order is unspecified; sorting gives the same order on each run.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace datagen
