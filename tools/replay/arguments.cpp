/*
 * Turns the command line's words into checked values and the script file into commands. Bad usage
 * comes back as an empty optional, while a script that cannot be read throws, so the caller can
 * tell the two apart.
 */
#include "replay/arguments.h"

#include <cerrno>
#include <charconv>
#include <sstream>

#include "base/file_io.h"
#include "base/language_choice.h"

namespace replay {

std::optional<Arguments> parse_arguments(const std::vector<std::string>& args) {
  // The size is checked first, so args[1] exists here and args[3] to args[5] exist in the six-word
  // form below.
  if ((args.size() != 4 && args.size() != 6) || args[1] != "--seed") return std::nullopt;
  std::optional<std::uint64_t> seed = parse_seed(args[2]);
  if (!seed) return std::nullopt;
  if (args.size() == 4) return Arguments{args[0], *seed, text::Language::kJapanese, args[3]};
  std::optional<text::Language> language = text::language_named(args[4]);
  if (args[3] != "--language" || !language) return std::nullopt;
  return Arguments{args[0], *seed, *language, args[5]};
}

std::optional<std::uint64_t> parse_seed(const std::string& text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  std::uint64_t seed = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  // With only digits left, this catches a number too large: 18446744073709551615 passes, one more
  // does not.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return seed;
}

std::vector<Command> read_script_file(const std::filesystem::path& file) {
  std::string bytes;
  base::FileResult result = base::read_file(file, bytes);
  if (!result.ok) {
    throw ScriptError("cannot read the script: " + result.reason);
  }
  std::istringstream in(bytes);
  return read_script(in);
}

}  // namespace replay
