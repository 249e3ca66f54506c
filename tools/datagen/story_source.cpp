/*
 * Reads the cast and the story chapters into script records, and lists the files those records
 * name. A record's first field holds either a command or a face file, so the two must not be
 * confused: the cast reader refuses faces named like commands, and the file listing relies on
 * that. While a chapter is read, the current face is carried from text to text, so that it is
 * written only when it changes.
 */
#include "datagen/story_source.h"

#include <set>

#include "datagen/game_text.h"
#include "datagen/source_file.h"

namespace datagen {
namespace {

bool is_command(const std::string& word) {
  static const std::set<std::string> commands = {"hai", "mid", "end", "clear"};
  return commands.contains(word);
}

// For "  hi " the first kept index is 2 and the last 3, so 3 + 1 - 2 = 2 characters are taken.
std::string trimmed(const std::string& text) {
  auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

StoryRecord text_record(const std::string& line, const Cast& cast, std::string& face,
                        const std::filesystem::path& file, int number) {
  // The first colon ends the speaker's name; later ones belong to the text. A command with the
  // wrong number of words also lands here and is reported as a fault of a text line.
  auto colon = line.find(':');
  if (colon == std::string::npos) {
    throw SourceError(file, number, "expected \"speaker: text\" or a command");
  }
  auto speaker = cast.find(trimmed(line.substr(0, colon)));
  if (speaker == cast.end()) {
    throw SourceError(file, number, "no face for \"" + trimmed(line.substr(0, colon)) + "\"");
  }
  std::string text = trimmed(line.substr(colon + 1));
  // The limit applies to the converted line, while the record keeps the text as it was read.
  if (game_line(text, file, number).size() > kLongestStoryText) {
    throw SourceError(file, number,
                      "text longer than " + std::to_string(kLongestStoryText) + " bytes");
  }
  // An empty command means the face stays. Two texts in a row by a speaker with zoel.bmp give
  // "zoel.bmp" and then "".
  std::string cmd = speaker->second == face ? "" : speaker->second;
  face = speaker->second;
  return {cmd, text};
}

}  // namespace

Cast read_cast(const std::filesystem::path& file) {
  Cast cast;
  for (const auto& line : read_source(file)) {
    if (is_blank_or_comment(line.text)) continue;
    auto words = split_words(line.text);
    if (words.size() != 2) throw SourceError(file, line.number, "expected \"speaker face.bmp\"");
    if (is_command(words[1])) {
      throw SourceError(file, line.number, "a face may not be named \"" + words[1] + "\"");
    }
    // A speaker listed twice keeps the last face.
    cast[words[0]] = words[1];
  }
  return cast;
}

std::vector<StoryRecord> read_chapter(const std::filesystem::path& file, const Cast& cast) {
  std::vector<StoryRecord> records;
  std::string face;  // the story window starts every chapter without a face
  int last_line = 0;
  for (const auto& line : read_source(file)) {
    if (is_blank_or_comment(line.text)) continue;
    // Tested when the next step arrives, so blank lines and comments may still follow the closing
    // command.
    if (!records.empty() && (records.back().cmd == "end" || records.back().cmd == "clear")) {
      throw SourceError(file, line.number, "nothing may follow \"" + records.back().cmd + "\"");
    }
    auto words = split_words(line.text);
    if ((words[0] == "hai" || words[0] == "mid") && words.size() == 2) {
      records.push_back({words[0], words[1]});
    } else if ((words[0] == "end" || words[0] == "clear") && words.size() == 1) {
      records.push_back({words[0], ""});
    } else {
      records.push_back(text_record(line.text, cast, face, file, line.number));
    }
    last_line = line.number;
  }
  // Also catches a file without any step; last_line is then still 0.
  if (records.empty() || (records.back().cmd != "end" && records.back().cmd != "clear")) {
    throw SourceError(file, last_line, "the chapter must end with \"end\" or \"clear\"");
  }
  return records;
}

// Names are listed in script order and repeated when a record repeats them.
StoryFiles files_named(const std::vector<StoryRecord>& records) {
  StoryFiles files;
  for (const auto& r : records) {
    if (r.cmd == "hai") {
      files.pictures.push_back(r.arg);
    } else if (r.cmd == "mid" && r.arg != "not") {
      files.tunes.push_back(r.arg);
    } else if (!is_command(r.cmd) && !r.cmd.empty()) {
      files.pictures.push_back(r.cmd);
    }
  }
  return files;
}

}  // namespace datagen
