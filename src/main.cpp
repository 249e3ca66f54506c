// Start-up: the game on Qt 6 Widgets with its sound, a clock that sleeps on the UI thread and a
// random source seeded from the clock. Every file lies beside the executable.

#include <QApplication>
#include <QMetaObject>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "audio/audio_system.h"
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

}  // namespace

int main(int argc, char** argv) {
  // The font configuration is read and the sound output opened on other threads while the
  // window system connects.
  std::thread font_configuration(qt::read_font_configuration);
  auto opening_sound = std::async(std::launch::async,
                                  [] { return std::make_unique<audio::AudioSystem>(post_to_ui); });
  QApplication qapp(argc, argv);
  font_configuration.join();
  std::unique_ptr<audio::AudioSystem> sound = opening_sound.get();
  std::filesystem::path base_dir = state::executable_folder();
  qt::QtUi ui(sjis::lit("すやりん"));
  toolkit::SleepClock clock;
  toolkit::ClockSeededRandom random;
  toolkit::Platform platform{ui, clock, random, sound->wave_mix(), sound->media_player(), base_dir};
  game::Application app(platform);
  app.start();
  return qapp.exec();
}
