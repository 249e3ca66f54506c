#pragma once
// Writes one session as a run file (record/run_format.h) while it is played: every line is
// appended and handed to the system at once, so that a session killed leaves each line before
// the kill. A failure to record writes one line to `errors` and records nothing more; the game
// goes on.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "record/run_format.h"

namespace record {

class Recorder {
 public:
  // Starts the next run file of `folder` (made when missing) with the header, and removes the
  // oldest runs beyond the folder's size (record/run_folder.h), the new one counted.
  Recorder(const std::filesystem::path& folder, const RunHeader& header, std::ostream& errors);
  // A script line, without its line feed.
  void line(const std::string& text);
  // The closing lines; nothing is written after them.
  void finish(const std::string& saved_sha256, std::uint64_t draws);
  // The run file; empty when recording failed before it was made.
  const std::filesystem::path& file() const { return file_; }

 private:
  void write(const std::string& text);
  void fail(const std::string& what);

  std::ostream& errors_;
  std::filesystem::path file_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> out_{nullptr, &std::fclose};
};

}  // namespace record
