#pragma once
// The story scripts: chapter N is the file storyN.dat of dat, read by the line rules of the
// data files as records of two lines, a command (or a face picture, or nothing) and its
// argument (or the text to show).

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "base/file_error.h"

namespace story {

// One record of a script. Shift-JIS.
struct tstory {
  std::string cmd;  // "hai", "mid", "end", "clear", a face picture's file name, or empty
  std::string arg;  // the command's argument, or the text to show
};

constexpr int kStoryRecords = 513;
using StoryLines = std::array<tstory, kStoryRecords>;

// The longest text a record may hold. The story window shows about 150 bytes (five lines of fifteen
// full-width characters) and the game's own texts hold at most 90. QUIRK(mended): A longer text
// could not be read whole, and typing it, two bytes every 15 ms, holds both windows still: this
// many bytes take under eight seconds.
constexpr std::size_t kMaxTextBytes = 1024;

// The records of a script's bytes: the first 1026 lines, two a record; a short file leaves
// the records after its end empty.
StoryLines read_story_lines(const std::string& bytes);

// The line of the file (counting from 1) that holds the first text longer than kMaxTextBytes
// among the records that run, those before the first "end" or "clear"; nothing when every text
// fits.
std::optional<int> first_overlong_text(const StoryLines& lines);

// Whether two scripts run the same steps, the texts aside: the same commands with the same
// pictures and tunes and the same faces in the same records, up to the first "end" or "clear".
// The editions of a chapter in two languages do.
bool same_steps(const StoryLines& a, const StoryLines& b);

// The file name of chapter n: "story3.dat" for chapter 3.
std::string chapter_file_name(int n);

// Reads chapter n from the dat folder of base into lines; lines stay as they were on failure.
// A chapter with a text longer than kMaxTextBytes fails, its error naming the text's line.
base::FileResult load_chapter(const std::filesystem::path& base, int n, StoryLines& lines);

}  // namespace story
