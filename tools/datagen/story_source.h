#pragma once
// The story chapters in a readable form. The cast file gives each speaker a face picture:
//
//   ゾエル zoel.bmp
//
// A chapter file holds one step per line (blank lines and comments skipped):
//
//   mid theme.mid          start a tune from dat ("mid not" stops the music)
//   hai road.bmp           show a background picture from cg
//   ゾエル: text            a text by that speaker, shown with the speaker's face
//   end                    back to the game (chapters 1 to 6)
//   clear                  the end of the game and the staff roll (the last chapter)
//
// The game's script repeats the face file only when the speaker changes.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace datagen {

// The longest text in Shift-JIS bytes: three lines of the story window at fifteen
// full-width characters, leaving the fourth line free beside the "OK" button.
constexpr std::size_t kLongestStoryText = 90;

// One record of the game's script, in UTF-8: the command line and its argument line.
struct StoryRecord {
  std::string cmd;
  std::string arg;
};

using Cast = std::map<std::string, std::string>;  // speaker → face file

Cast read_cast(const std::filesystem::path& file);

// The chapter's records. Throws SourceError for an unknown speaker or command, a text too
// long for the story window, a face named like a command, or a chapter that does not end
// with its last line "end" or "clear".
std::vector<StoryRecord> read_chapter(const std::filesystem::path& file, const Cast& cast);

// The files the records name: faces and backgrounds from cg, tunes from dat.
struct StoryFiles {
  std::vector<std::string> pictures;
  std::vector<std::string> tunes;
};
StoryFiles files_named(const std::vector<StoryRecord>& records);

}  // namespace datagen
