// Feeds arbitrary bytes to the reader of score files and of the runs they hold: whatever it
// reads must be a score its own format writes back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "record/run_reader.h"
#include "record/score_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  try {
    const record::Score score = record::read_score(bytes);
    const bool current =
        bytes.starts_with("zandoria-score " + std::to_string(record::kScoreFormatVersion) + "\n");
    if (current && record::score_text(score) != bytes) std::abort();
    for (const std::string& run : score.runs) {
      try {
        record::read_run(run);
      } catch (const record::RunFileError&) {
      }
    }
  } catch (const record::ScoreFileError&) {
  }
  return 0;
}
