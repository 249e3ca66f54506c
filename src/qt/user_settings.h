#pragma once
// What the player last chose, which the user's settings file keeps: the zoom the windows open at
// unless `--zoom N` (qt/command_line.h) asks for another one for this run, and any other
// `key=value` of a section.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace qt {

// The user's settings file: zandoria/zandoria.conf in the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config).
std::filesystem::path user_settings_file();

// The settings file is at most this large; a larger one is none of ours.
constexpr std::size_t kMaxSettingsBytes = std::size_t{64} << 10;

// The settings file. It is read and written only
// when it is a regular file (a symbolic link to one is followed) of at most kMaxSettingsBytes,
// or when there is none yet: a pipe would hold the start for ever, a device would be replaced by
// a plain file, and a huge file would hold the start and the memory. Anything else is left
// alone, and the first attempt to use it says so on the warnings stream. A value is kept by
// replacing the file whole (base::write_file_atomically), with its other lines as they were;
// nothing beside the file is used, no lock file either.
class UserSettings {
 public:
  explicit UserSettings(std::filesystem::path file, std::ostream& warnings);

  // The value of section/key as it stands there; nothing when none is kept or the file is left
  // alone.
  std::optional<std::string> value(std::string_view section, std::string_view key);
  void remember(std::string_view section, std::string_view key, std::string_view value);

  // Whether section/key turns its thing on (qt::switch_value's spellings); `by_default` when no
  // value is kept, and when the value is none of those spellings, which is said on the warnings
  // stream.
  bool switched_on(std::string_view section, std::string_view key, bool by_default);

  // The remembered zoom, key window/zoom, when it is a whole number.
  std::optional<int> zoom();
  void remember_zoom(int zoom);

 private:
  // The file's text, empty when there is no file yet; nothing when it is left alone.
  std::optional<std::string> read_text();
  // Says what is wrong with the file, the first time only.
  void warn(const std::string& what);

  std::filesystem::path file_;
  std::ostream& warnings_;
  bool warned_ = false;
};

}  // namespace qt
