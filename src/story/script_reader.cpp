/*
 * Turns a chapter file into records and checks them before the story window gets them. Loading
 * reads the bytes, pairs the lines into records and refuses a chapter with an overlong text, and
 * only then hands the records over. The comparison of two scripts tells whether one can take the
 * other's place in the middle of a chapter.
 */
#include "story/script_reader.h"

#include <vector>

#include "base/file_io.h"
#include "base/sjis.h"
#include "base/translation.h"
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

std::optional<int> first_overlong_text(const StoryLines& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const tstory& line = lines[i];
    if (line.cmd == "end" || line.cmd == "clear") break;
    if (line.cmd == "hai" || line.cmd == "mid") continue;
    // The text is the second line of its record.
    if (line.arg.size() > kMaxTextBytes) return static_cast<int>(2 * i + 2);
  }
  return std::nullopt;
}

bool same_steps(const StoryLines& a, const StoryLines& b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].cmd != b[i].cmd) return false;
    // The commands are already known to be equal here, so both scripts stop at the same record,
    // and whatever follows it may differ.
    if (a[i].cmd == "end" || a[i].cmd == "clear") break;
    const bool command = a[i].cmd == "hai" || a[i].cmd == "mid";
    if (command && a[i].arg != b[i].arg) return false;
  }
  return true;
}

std::string chapter_file_name(int n) {
  return "story" + std::to_string(n) + ".dat";
}

base::FileResult load_chapter(const std::filesystem::path& base, int n, StoryLines& lines) {
  std::string bytes;
  base::FileResult read = base::read_file(state::text_dat_file(base, chapter_file_name(n)), bytes);
  if (!read.ok) return read;
  // Kept in a local until the check has passed, so that a refused chapter leaves the caller's
  // records untouched.
  StoryLines read_lines = read_story_lines(bytes);
  if (std::optional<int> line = first_overlong_text(read_lines)) {
    return base::FileResult::failure(
        text::tr("%1の%2行目の文章が長すぎます", {chapter_file_name(n), std::to_string(*line)}),
        "line " + std::to_string(*line) + " of " + sjis::to_utf8(chapter_file_name(n)) +
            " holds a text longer than the story window can show");
  }
  lines = std::move(read_lines);
  return read;
}

}  // namespace story
