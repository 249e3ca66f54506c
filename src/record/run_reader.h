#pragma once
// Reads a run file (record/run_format.h) strictly: anything but the format, a file larger than
// kMaxRunBytes or a line longer than kMaxRunLine is refused, naming the first line at fault.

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
  enum class Kind { click, key, answer, close };
  Kind kind;
  std::string name;  // click: the button; key: the key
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
  std::optional<RunEnd> end;  // none when the session ended without them (it was killed)
  int lines = 0;              // lines in the file
};

struct RunFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws RunFileError ("line N: what is wrong") for anything but a run file.
Run read_run(std::string_view bytes);

}  // namespace record
