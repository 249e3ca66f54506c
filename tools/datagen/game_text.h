#pragma once
// The game's text files: Shift-JIS (code page 932) lines, each ended with CR LF.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace datagen {

// The Shift-JIS bytes of a UTF-8 line that the game can hold as one line: throws SourceError
// for a character outside code page 932 or a CR or LF inside the line.
std::string game_line(const std::string& utf8);
// The same for a line of a source file: the fault names the file and line.
std::string game_line(const std::string& utf8, const std::filesystem::path& file, int line);

// The file's bytes: every line converted and ended with CR LF, then empty lines up to
// `count` lines in all. Throws SourceError when there are more than `count` lines.
std::string game_text_file(const std::vector<std::string>& utf8_lines, std::size_t count);

}  // namespace datagen
