/*
 * Reads the lines in order through one TextReader, so the result has `count` entries however short
 * the file.
 */
#include "state/data_files.h"

#include "state/text_reader.h"

namespace state {

std::vector<std::string> read_data_lines(const std::string& bytes, int count) {
  TextReader in(bytes);
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) lines.push_back(in.read_line());
  return lines;
}

}  // namespace state
