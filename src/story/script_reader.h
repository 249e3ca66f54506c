#pragma once
// The story scripts: chapter N is the file storyN.dat of dat, read by the line rules of the
// data files as records of two lines, a command (or a face picture, or nothing) and its
// argument (or the text to show).

#include <array>
#include <filesystem>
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

// The records of a script's bytes: the first 1026 lines, two a record; a short file leaves
// the records after its end empty.
StoryLines read_story_lines(const std::string& bytes);

// The file name of chapter n: "story3.dat" for chapter 3.
std::string chapter_file_name(int n);

// Reads chapter n from the dat folder of base into lines; lines stay as they were on failure.
base::FileResult load_chapter(const std::filesystem::path& base, int n, StoryLines& lines);

}  // namespace story
