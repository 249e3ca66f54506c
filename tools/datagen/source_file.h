#pragma once
// The hand-written UTF-8 sources in assets/: reading them line by line, splitting lines into
// words, and the error that names the file and line of a fault.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace datagen {

struct SourceLine {
  int number = 0;  // counted from 1
  std::string text;
};

class SourceError : public std::runtime_error {
 public:
  SourceError(const std::filesystem::path& file, int line, const std::string& what);
  explicit SourceError(const std::string& what) : std::runtime_error(what) {}
};

// Every line of the file, numbered; a CR before the line end is dropped.
std::vector<SourceLine> read_source(const std::filesystem::path& file);

// True for a line with nothing to read: empty, blanks only, or a comment starting with '#'.
bool is_blank_or_comment(const std::string& text);

// The blank-separated words of a line.
std::vector<std::string> split_words(const std::string& text);

// A whole decimal number within [low, high]; throws SourceError at the line otherwise.
int parse_int(const std::string& word, int low, int high, const std::filesystem::path& file,
              int line);
double parse_double(const std::string& word, double low, double high,
                    const std::filesystem::path& file, int line);

// The files of a folder whose names end in ".txt", sorted by name.
std::vector<std::filesystem::path> source_files(const std::filesystem::path& folder);

}  // namespace datagen
