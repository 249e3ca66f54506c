/*
 * Keeps the player's settings as lines of one text file, which is read anew at every call, so
 * nothing is cached between calls. Lookups and changes alike first go through read_text, which
 * decides whether the file may be used: empty text means there is no file yet, nothing means hands
 * off. The functions of settings_text then work on the text alone, and remember writes the result
 * back whole. All complaints about the file share one flag, so only the first is printed.
 */
#include "qt/user_settings.h"

#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <string>
#include <system_error>
#include <utility>

#include "base/file_io.h"
#include "qt/settings_text.h"

namespace qt {

namespace {

// True when there is no file yet or a regular file, perhaps through symbolic links. A link to
// nothing is not taken: writing would make a file wherever it points.
bool is_regular_or_missing(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::file_status target = std::filesystem::status(file, error);
  if (std::filesystem::is_regular_file(target)) return true;
  // A status that cannot be found out, say for lack of permission, has another type than
  // not_found, so such a file is left alone.
  if (target.type() != std::filesystem::file_type::not_found) return false;
  // status follows links, so a link to nothing also ends up here as not_found; symlink_status
  // looks at the link itself and tells the two apart.
  return std::filesystem::symlink_status(file, error).type() ==
         std::filesystem::file_type::not_found;
}

}  // namespace

std::filesystem::path user_settings_file() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return std::filesystem::path(QFile::encodeName(folder).toStdString()) / "zandoria" /
         "zandoria.conf";
}

// The stream is held by reference and must outlive this object.
UserSettings::UserSettings(std::filesystem::path file, std::ostream& warnings)
    : file_(std::move(file)), warnings_(warnings) {}

std::optional<std::string> UserSettings::value(std::string_view section, std::string_view key) {
  std::optional<std::string> text = read_text();
  if (!text) return std::nullopt;
  return setting_in_text(*text, section, key);
}

void UserSettings::remember(std::string_view section, std::string_view key,
                            std::string_view value) {
  // Reading just before writing carries over lines that another run changed in the meantime.
  std::optional<std::string> text = read_text();
  if (!text) return;
  // An error here needs no message of its own: without the folder the write below fails and warns.
  std::error_code ignored;
  std::filesystem::create_directories(file_.parent_path(), ignored);
  base::FileResult written =
      base::write_file_atomically(file_, text_with_setting(*text, section, key, value));
  if (!written.ok) {
    warn("cannot be written (" + written.reason + "): the settings are not kept");
  }
}

bool UserSettings::switched_on(std::string_view section, std::string_view key, bool by_default) {
  const std::optional<std::string> chosen = value(section, key);
  if (!chosen) return by_default;
  if (std::optional<bool> on = switch_value(*chosen)) return *on;
  // Written straight to the stream, not through warn, so it appears at every call with such a
  // value and leaves the file's single warning unspent.
  warnings_ << "zandoria: the setting [" << section << "] " << key << "=" << *chosen
            << " is neither true nor false (nor yes, no, on, off, 1, 0); the default, "
            << (by_default ? "true" : "false") << ", is kept\n";
  return by_default;
}

std::optional<int> UserSettings::zoom() {
  std::optional<std::string> text = read_text();
  if (!text) return std::nullopt;
  return zoom_in_settings(*text);
}

void UserSettings::remember_zoom(int zoom) {
  remember("window", "zoom", std::to_string(zoom));
}

std::optional<std::string> UserSettings::read_text() {
  const std::string left_alone = ": the settings are neither read from it nor kept in it";
  if (!is_regular_or_missing(file_)) {
    warn("is no regular file" + left_alone);
    return std::nullopt;
  }
  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(file_, missing);
  // Empty text, unlike nothing, lets remember go on and create the file.
  if (missing) return std::string();
  std::string text;
  // The size is checked before reading, so that a huge file never gets into memory. 65536 bytes
  // still pass, 65537 do not.
  if (size <= kMaxSettingsBytes) {
    base::FileResult read = base::read_file(file_, text);
    if (!read.ok) {
      warn("cannot be read (" + read.reason + ")" + left_alone);
      return std::nullopt;
    }
  }
  // The text is measured too, as the file may have grown after its size was taken.
  if (size > kMaxSettingsBytes || text.size() > kMaxSettingsBytes) {
    warn("is larger than " + std::to_string(kMaxSettingsBytes) + " bytes" + left_alone);
    return std::nullopt;
  }
  return text;
}

void UserSettings::warn(const std::string& what) {
  if (warned_) return;
  warnings_ << "zandoria: " << file_.string() << " " << what << "\n";
  warned_ = true;
}

}  // namespace qt
