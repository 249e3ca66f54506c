#pragma once
// Reads a run file (record/run_format.h) strictly: anything but the format, a file larger than
// kMaxRunBytes or a line longer than kMaxRunLine is refused, naming the first line at fault.
// A session cut off (killed, or its disk full) is read up to its last whole line: it has no end,
// and a last line without its line feed, written in part, is left out.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "record/run_format.h"

namespace record {

inline constexpr std::size_t kMaxRunBytes = std::size_t{16} << 20;
inline constexpr std::size_t kMaxRunLine = 200;

// The lines of the header's keys.
inline constexpr int kGameLine = 2, kSeedLine = 3, kLanguageLine = 4, kSaveLine = 5, kDataLine = 6;

struct RunStep {
  enum class Kind { click, key, answer, close, language };
  Kind kind;
  std::string name;  // click: the button; key: the key; language: ja or en
  bool yes = false;  // answer: yes, else no
  int line;          // in the run file, from 1
};

// The closing lines.
struct RunEnd {
  std::string saved_sha256;
  std::uint64_t draws = 0;
  int saved_line = 0;
  int draws_line = 0;
};

struct Run {
  RunHeader header;
  std::vector<RunStep> steps;
  // None when the session ended without them, or with "saved" alone: it was cut off.
  std::optional<RunEnd> end;
  int lines = 0;               // whole lines in the file
  bool cut_in_a_line = false;  // the file ends with a line written in part, left out
};

struct RunFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws RunFileError ("line N: what is wrong") for anything but a run file.
Run read_run(std::string_view bytes);

}  // namespace record
