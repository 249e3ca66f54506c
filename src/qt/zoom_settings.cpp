/*
 * Gets the zoom for the windows from two separate sources. command_line_zoom parses the program's
 * arguments and lets only a zoom from kMinZoom to kMaxZoom through. ZoomSettings keeps a zoom in
 * an INI file and calls usable before each opening of it, since what stands at the path may change
 * between calls. The remembered number is not held to the range here, so a caller must be ready
 * for one such as 9.
 */
#include "qt/zoom_settings.h"

#include <QCommandLineParser>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "qt/zoom.h"

namespace qt {

namespace {

// QSettings splits the key at the slash: the file holds zoom= under [window].
const QString kZoomKey = QStringLiteral("window/zoom");

// The zoom a text of the command line names, when it is one of the zooms there are.
std::optional<int> zoom_named_by(const QString& text) {
  bool valid = false;
  int zoom = text.toInt(&valid);
  // "abc", "2.5" and an empty text fail the conversion; "5" converts but lies above kMaxZoom.
  if (!valid || zoom < kMinZoom || zoom > kMaxZoom) return std::nullopt;
  return zoom;
}

// True when there is no file yet or a regular file, perhaps through symbolic links. A link to
// nothing is not taken: writing would make a file wherever it points.
bool is_regular_or_missing(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::file_status target = std::filesystem::status(file, error);
  if (std::filesystem::is_regular_file(target)) return true;
  if (target.type() != std::filesystem::file_type::not_found) return false;
  // Looks at the link itself, because status reports a link to nothing as not_found as well.
  return std::filesystem::symlink_status(file, error).type() ==
         std::filesystem::file_type::not_found;
}

QString as_qt_path(const std::filesystem::path& file) {
  // The counterpart of encodeName: the path's bytes are decoded as a file name, so letters outside
  // ASCII survive.
  return QFile::decodeName(QByteArray::fromStdString(file.native()));
}

}  // namespace

std::filesystem::path user_settings_file() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return std::filesystem::path(QFile::encodeName(folder).toStdString()) / "zandoria" /
         "zandoria.conf";
}

ZoomSettings::ZoomSettings(std::filesystem::path file, std::ostream& warnings)
    : file_(std::move(file)), warnings_(warnings) {}

std::optional<int> ZoomSettings::zoom() {
  if (!usable()) return std::nullopt;
  QSettings settings(as_qt_path(file_), QSettings::IniFormat);
  bool valid = false;
  int zoom = settings.value(kZoomKey).toInt(&valid);
  // A missing key and a value that is no whole number both end here, since toInt clears the flag
  // for either.
  if (!valid) return std::nullopt;
  return zoom;
}

void ZoomSettings::remember_zoom(int zoom) {
  if (!usable()) return;
  QSettings settings(as_qt_path(file_), QSettings::IniFormat);
  // This changes only the object's memory; its destructor writes the file as the function returns.
  settings.setValue(kZoomKey, zoom);
}

bool ZoomSettings::usable() {
  if (is_regular_or_missing(file_)) return true;
  if (!warned_) {
    warnings_ << "zandoria: " << file_.string()
              << " is no regular file: the zoom is neither read from it nor kept in it\n";
    warned_ = true;
  }
  return false;
}

std::optional<int> command_line_zoom(const QCoreApplication& app, const QString& description) {
  QCommandLineParser parser;
  parser.setApplicationDescription(description);
  parser.addHelpOption();
  parser.addVersionOption();
  QCommandLineOption zoom_option(
      QStringLiteral("zoom"), QStringLiteral("Opens the windows at zoom N (1 to 4) for this run."),
      QStringLiteral("N"));
  parser.addOption(zoom_option);
  // Ends the program itself for --help, --version and options it does not know.
  parser.process(app);
  if (!parser.isSet(zoom_option)) return std::nullopt;
  // When the option is given more than once the last one counts: --zoom 2 --zoom 3 gives 3.
  QString asked = parser.value(zoom_option);
  if (std::optional<int> zoom = zoom_named_by(asked)) return zoom;
  std::fprintf(stderr,
               "zandoria: --zoom takes a whole number from %d to %d, not \"%s\"\n"
               "usage: zandoria [--zoom N]\n",
               kMinZoom, kMaxZoom, qPrintable(asked));
  std::exit(2);
}

}  // namespace qt
