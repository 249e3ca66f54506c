// Start-up: the game on Qt 6 Widgets with its sound, a clock that sleeps on the UI thread and a
// random source seeded from the clock. The files lie beside the executable when a folder dat is
// there, else the game is installed: its data in the installation, the player's files in the
// user's data folder. The windows open at the zoom of `--zoom N`, else at the one the player last
// chose, kept in the user's settings.

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QMetaObject>
#include <QSettings>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include <pwd.h>
#include <unistd.h>

#include "audio/opening_sound.h"
#include "base/sjis.h"
#include "game/application.h"
#include "qt/fonts.h"
#include "qt/qt_ui.h"
#include "state/paths.h"
#include "toolkit/clock.h"
#include "toolkit/platform.h"
#include "toolkit/random.h"

namespace {

// Runs the closure on the UI thread when its event loop (or that of a modal box) next handles
// events, never inside a handler's own steps. Safe to call from any thread.
void post_to_ui(std::function<void()> closure) {
  QMetaObject::invokeMethod(qApp, std::move(closure), Qt::QueuedConnection);
}

// The user's settings of the game, in the user's configuration folder.
QSettings user_settings() {
  return QSettings(QStringLiteral("zandoria"), QStringLiteral("zandoria"));
}

const QString kZoomSetting = QStringLiteral("window/zoom");

// The user's home folder, from HOME or else the user database.
std::string home_folder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* user = ::getpwuid(::getuid()); user != nullptr) return user->pw_dir;
  return {};
}

state::GameFolders game_folders() {
  const char* xdg_data_home = std::getenv("XDG_DATA_HOME");
  return state::find_game_folders(state::executable_folder(), ZANDORIA_DATA_FROM_BIN,
                                  {xdg_data_home != nullptr ? xdg_data_home : "", home_folder()});
}

// What --help says of the files: which layout this copy uses and where the save is.
QString layout_description(const state::GameFolders& folders) {
  auto shown = [](const std::filesystem::path& path) { return QString::fromStdString(path); };
  QString layout =
      folders.portable
          ? QStringLiteral("Layout: portable, everything beside the executable in %1")
                .arg(shown(folders.data))
          : QStringLiteral("Layout: installed, the game's data in %1").arg(shown(folders.data));
  return QStringLiteral("Zandoria, a small role-playing game.\n\n%1\nSave: %2\nSubmission file: %3")
      .arg(layout, shown(state::save_file(folders.save)),
           shown(state::submission_file(folders.submission)));
}

// The zoom to open at: the command line's for this run, else the remembered one, else 1.
// The command line is read before the window system is reached, so that --help and --version
// answer, and end the program here, without a display.
int starting_zoom(int& argc, char** argv, const state::GameFolders& folders) {
  QCoreApplication command_line(argc, argv);
  QCoreApplication::setApplicationVersion(QStringLiteral(ZANDORIA_VERSION));
  QCommandLineParser parser;
  parser.setApplicationDescription(layout_description(folders));
  parser.addHelpOption();
  parser.addVersionOption();
  QCommandLineOption zoom(QStringLiteral("zoom"),
                          QStringLiteral("Opens the windows at zoom N (1 to 4) for this run."),
                          QStringLiteral("N"));
  parser.addOption(zoom);
  parser.process(command_line);
  bool valid = false;
  int n = parser.value(zoom).toInt(&valid);
  if (parser.isSet(zoom) && valid) return n;
  n = user_settings().value(kZoomSetting, 1).toInt(&valid);
  return valid ? n : 1;
}

void remember_zoom(int zoom) {
  user_settings().setValue(kZoomSetting, zoom);
}

}  // namespace

int main(int argc, char** argv) {
  // The font configuration is read on another thread while the window system connects. The
  // sound output opens once the main window is on the screen.
  const state::GameFolders folders = game_folders();
  const int zoom = starting_zoom(argc, argv, folders);
  std::thread font_configuration(qt::read_font_configuration);
  QApplication qapp(argc, argv);
  font_configuration.join();
  audio::OpeningSound sound(post_to_ui);
  qt::QtUi ui(sjis::lit("すやりん"));
  toolkit::SleepClock clock;
  toolkit::ClockSeededRandom random;
  toolkit::Platform platform{ui,
                             clock,
                             random,
                             sound.wave_mix(),
                             sound.media_player(),
                             folders.data,
                             folders.save,
                             folders.submission};
  game::Application app(platform);
  ui.set_zoom(zoom);
  ui.set_on_zoom_chosen(remember_zoom);
  if (!app.start()) return 1;
  ui.after_first_frame([&sound] { sound.open_soon(); });
  return qapp.exec();
}
