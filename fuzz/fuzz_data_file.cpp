// Feeds arbitrary bytes to the reader of the data files and the conversion for display.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/sjis.h"
#include "state/data_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  auto lines = state::read_data_lines(bytes, state::kStaffLines);
  if (lines.size() != static_cast<std::size_t>(state::kStaffLines)) std::abort();
  for (const std::string& line : lines) {
    if (line.find('\r') != std::string::npos) std::abort();
    sjis::to_utf8(line);
  }
  return 0;
}
