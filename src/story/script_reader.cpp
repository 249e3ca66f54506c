#include "story/script_reader.h"

#include <vector>

#include "base/file_io.h"
#include "state/data_files.h"
#include "state/paths.h"

namespace story {

StoryLines read_story_lines(const std::string& bytes) {
  std::vector<std::string> lines = state::read_data_lines(bytes, 2 * kStoryRecords);
  StoryLines records;
  for (std::size_t i = 0; i < records.size(); ++i) {
    records[i].cmd = std::move(lines[2 * i]);
    records[i].arg = std::move(lines[2 * i + 1]);
  }
  return records;
}

std::string chapter_file_name(int n) {
  return "story" + std::to_string(n) + ".dat";
}

base::FileResult load_chapter(const std::filesystem::path& base, int n, StoryLines& lines) {
  std::string bytes;
  base::FileResult read = base::read_file(state::dat_file(base, chapter_file_name(n)), bytes);
  if (!read.ok) return read;
  lines = read_story_lines(bytes);
  return read;
}

}  // namespace story
