#pragma once
// The zoom the windows open at: `--zoom N` on the command line for one run, else the zoom the
// player last chose, which the user's settings file keeps.

#include <QCoreApplication>
#include <QString>
#include <filesystem>
#include <optional>
#include <ostream>

namespace qt {

// The user's settings file: zandoria/zandoria.conf in the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config).
std::filesystem::path user_settings_file();

// The remembered zoom, key window/zoom of the settings file. The file is read and written only
// when it is a regular file (a symbolic link to one is followed) or when there is none yet: a
// pipe would hold the start for ever, and a device would be replaced by a plain file. Anything
// else is left alone, and the first attempt to use it says so on the warnings stream.
class ZoomSettings {
 public:
  explicit ZoomSettings(std::filesystem::path file, std::ostream& warnings);

  // The remembered zoom, as it stands there; nothing when none is kept or the file is left
  // alone.
  std::optional<int> zoom();
  void remember_zoom(int zoom);

 private:
  // True when the file may be used; warns the first time it may not.
  bool usable();

  std::filesystem::path file_;
  std::ostream& warnings_;
  bool warned_ = false;
};

// The zoom that `--zoom N` asks for, N a whole number from 1 to 4; nothing without the option.
// Any other N ends the program with a usage line on standard error and exit status 2. --help
// (which shows the description) and --version answer and end the program.
std::optional<int> command_line_zoom(const QCoreApplication& app, const QString& description);

}  // namespace qt
