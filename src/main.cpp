// Start-up: the game on Qt 6 Widgets with its sound, a clock that sleeps on the UI thread and a
// random source seeded from the clock. Every file lies beside the executable. The windows open at
// the zoom of `--zoom N`, else at the one the player last chose, kept in the user's settings.

#include <QApplication>
#include <QMetaObject>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <thread>

#include "audio/opening_sound.h"
#include "base/sjis.h"
#include "game/application.h"
#include "qt/fonts.h"
#include "qt/qt_ui.h"
#include "qt/zoom_settings.h"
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

}  // namespace

int main(int argc, char** argv) {
  // The font configuration is read on another thread while the window system connects. The
  // sound output opens once the main window is on the screen.
  std::thread font_configuration(qt::read_font_configuration);
  QApplication qapp(argc, argv);
  font_configuration.join();
  std::optional<int> asked_zoom = qt::command_line_zoom(qapp);
  qt::ZoomSettings settings(qt::user_settings_file(), std::cerr);
  audio::OpeningSound sound(post_to_ui);
  std::filesystem::path base_dir = state::executable_folder();
  qt::QtUi ui(sjis::lit("すやりん"));
  toolkit::SleepClock clock;
  toolkit::ClockSeededRandom random;
  toolkit::Platform platform{ui, clock, random, sound.wave_mix(), sound.media_player(), base_dir};
  game::Application app(platform);
  ui.set_zoom(asked_zoom ? *asked_zoom : settings.zoom().value_or(1));
  ui.set_on_zoom_chosen([&settings](int zoom) { settings.remember_zoom(zoom); });
  app.start();
  ui.after_first_frame([&sound] { sound.open_soon(); });
  return qapp.exec();
}
