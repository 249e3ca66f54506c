// Feeds arbitrary bytes to the reader of the story scripts, the check of their texts' length
// and the conversion for display.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "base/sjis.h"
#include "story/script_reader.h"

namespace {

void check_line(const std::string& line) {
  if (line.find('\r') != std::string::npos || line.find('\x1A') != std::string::npos) std::abort();
  sjis::to_utf8(line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  story::StoryLines records =
      story::read_story_lines(std::string(reinterpret_cast<const char*>(data), size));
  for (const story::tstory& record : records) {
    check_line(record.cmd);
    check_line(record.arg);
  }
  // The line named must be the text of a record, and that text too long.
  if (std::optional<int> line = story::first_overlong_text(records)) {
    if (*line < 2 || *line % 2 != 0 || *line / 2 > story::kStoryRecords) std::abort();
    if (records[static_cast<std::size_t>(*line / 2 - 1)].arg.size() <= story::kMaxTextBytes) {
      std::abort();
    }
  }
  return 0;
}
