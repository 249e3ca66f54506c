#pragma once
// Writes one session as a run file (record/run_format.h) while it is played: every line is
// appended and handed to the system at once, so that a session killed leaves each line before
// the kill. Beside it goes a copy of the save the session began on, which the chain of a score
// needs when the session begins a new game (NEW GAME keeps some of the save). A failure to
// record writes one line to `errors` and records nothing more; the game goes on.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "record/run_format.h"

namespace record {

// The largest save kept beside a run: far above any save the game writes, whose name is at most
// state::kMaxNameBytes.
inline constexpr std::size_t kMaxStartSaveBytes = std::size_t{64} << 10;

// The save a session begins on, as its run holds it.
struct StartSave {
  std::string sha256;                // of its bytes, or kNoSave when there is none to read
  std::optional<std::string> bytes;  // for the copy beside the run, when it is a save's size
};

// Reads the save (my.dat) once, for its hash and its copy.
StartSave read_start_save(const std::filesystem::path& save);

class Recorder {
 public:
  // Starts the next run file of `folder` (made when missing) with the header, keeps the start
  // save's bytes beside it (record/run_folder.h) when given, and removes the oldest runs beyond
  // the folder's size, the new one counted.
  Recorder(const std::filesystem::path& folder, const RunHeader& header, std::ostream& errors,
           const std::optional<std::string>& start_save = std::nullopt);
  // A script line, without its line feed; written as printable ASCII (a key's name in the
  // player's settings may be any text).
  void line(const std::string& text);
  // The closing lines; nothing is written after them.
  void finish(const std::string& saved_sha256, std::uint64_t draws);
  // The run file; empty when recording failed before it was made.
  const std::filesystem::path& file() const { return file_; }

 private:
  void write(const std::string& text);
  void fail(const std::string& what);
  void keep_start_save(const std::string& bytes);

  std::ostream& errors_;
  std::filesystem::path file_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> out_{nullptr, &std::fclose};
};

}  // namespace record
