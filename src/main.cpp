// Start-up: the game on Qt 6 Widgets with its sound, a clock that sleeps on the UI thread and a
// random source seeded from the clock. Every file lies beside the executable. The windows open at
// the zoom of `--zoom N`, else at the one the player last chose, kept in the user's settings.

#include <QApplication>
#include <QCommandLineParser>
#include <QMetaObject>
#include <QSettings>
#include <filesystem>
#include <functional>
#include <thread>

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

// The zoom to open at: the command line's for this run, else the remembered one, else 1.
int starting_zoom(const QApplication& qapp) {
  QCommandLineParser parser;
  parser.addHelpOption();
  QCommandLineOption zoom(QStringLiteral("zoom"),
                          QStringLiteral("Opens the windows at zoom N (1 to 4) for this run."),
                          QStringLiteral("N"));
  parser.addOption(zoom);
  parser.process(qapp);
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
  std::thread font_configuration(qt::read_font_configuration);
  QApplication qapp(argc, argv);
  font_configuration.join();
  audio::OpeningSound sound(post_to_ui);
  std::filesystem::path base_dir = state::executable_folder();
  qt::QtUi ui(sjis::lit("すやりん"));
  toolkit::SleepClock clock;
  toolkit::ClockSeededRandom random;
  toolkit::Platform platform{ui,
                             clock,
                             random,
                             sound.wave_mix(),
                             sound.media_player(),
                             base_dir,
                             state::portable_save_folder(base_dir),
                             state::portable_submission_folder(base_dir)};
  game::Application app(platform);
  ui.set_zoom(starting_zoom(qapp));
  ui.set_on_zoom_chosen(remember_zoom);
  if (!app.start()) return 1;
  ui.after_first_frame([&sound] { sound.open_soon(); });
  return qapp.exec();
}
