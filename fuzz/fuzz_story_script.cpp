// Feeds arbitrary bytes to the reader of the story scripts and the conversion for display.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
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
  return 0;
}
