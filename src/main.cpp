// Start-up: the game on Qt 6 Widgets with its sound, a clock that sleeps on the UI thread and a
// random source seeded from the clock. Every file lies beside the executable.

#include <QApplication>
#include <QFile>
#include <QMetaObject>
#include <filesystem>
#include <functional>
#include <thread>

#include "qt/fonts.h"
#include "qt/qt_ui.h"
#include "state/sjis.h"
#include "toolkit/clock.h"
#include "toolkit/media_player.h"
#include "toolkit/platform.h"
#include "toolkit/random.h"
#include "toolkit/wave_mix.h"
#include "window/application.h"

namespace {

using PostToUi = std::function<void(std::function<void()>)>;

// Runs the closure on the UI thread once the event loop gets to it, after the handler that
// runs now. Safe to call from any thread.
void post_to_ui(std::function<void()> closure) {
  QMetaObject::invokeMethod(qApp, std::move(closure), Qt::QueuedConnection);
}

// The sound output until the real one is wired in: takes every call and plays nothing.
class SilentSound {
 public:
  explicit SilentSound(const PostToUi&) {}
  toolkit::WaveMix& wave_mix() { return wave_mix_; }
  toolkit::MediaPlayer& media_player() { return media_player_; }

 private:
  struct WaveMix final : toolkit::WaveMix {
    bool open_channels(unsigned) override { return false; }
    Wave open(const std::filesystem::path&) override { return 0; }
    bool play(int, Wave) override { return false; }
    bool busy(Wave) const override { return false; }
    void release(Wave) override {}
    void close() override {}
  };
  struct MediaPlayer final : toolkit::MediaPlayer {
    bool open(const std::filesystem::path&) override { return false; }
    bool play() override { return false; }
    bool stop() override { return false; }
    void close() override {}
    void set_on_notify(std::function<void(toolkit::NotifyOutcome)>) override {}
  };
  WaveMix wave_mix_;
  MediaPlayer media_player_;
};

std::filesystem::path executable_folder() {
  return std::filesystem::path(
      QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
}

}  // namespace

int main(int argc, char** argv) {
  // The font configuration is read on a second thread while the window system connects.
  std::thread font_configuration(qt::read_font_configuration);
  QApplication qapp(argc, argv);
  font_configuration.join();
  std::filesystem::path base_dir = executable_folder();
  qt::QtUi ui(base_dir, sjis::lit("すやりん"));
  toolkit::SleepClock clock;
  toolkit::ClockSeededRandom random;
  SilentSound sound(post_to_ui);
  toolkit::Platform platform{ui, clock, random, sound.wave_mix(), sound.media_player(), base_dir};
  window::Application app(platform);
  app.start();
  return qapp.exec();
}
