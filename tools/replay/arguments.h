#pragma once
// The replay tool's command line: FOLDER --seed N [--language ja|en] SCRIPT.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/translation.h"
#include "replay/script.h"

namespace replay {

struct Arguments {
  std::filesystem::path folder;
  std::uint64_t seed = 0;
  text::Language language = text::Language::kJapanese;
  std::filesystem::path script;
};

// The arguments after the program's name; none when they do not follow the usage.
std::optional<Arguments> parse_arguments(const std::vector<std::string>& args);

// The seed: decimal digits only, no sign, within 64 bits.
std::optional<std::uint64_t> parse_seed(const std::string& text);

// Reads the script file's commands; throws ScriptError when the file is no readable file
// (missing, a folder, a device) or a line cannot be read.
std::vector<Command> read_script_file(const std::filesystem::path& file);

}  // namespace replay
