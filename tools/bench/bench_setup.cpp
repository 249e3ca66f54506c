/*
 * Sets up what a benchmark measures: a folder of game files, the running game, or a plain window
 * to compare with it. The files have to be in place before StartedGame is built, because its
 * constructor already starts the game on that folder. Waiting goes through idle_for, whose event
 * loop keeps windows and timers working meanwhile.
 */
#include "bench/bench_setup.h"

#include <QEventLoop>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "base/sjis.h"
#include "qt/fonts.h"
#include "state/game_state.h"
#include "state/paths.h"
#include "state/save_file.h"
#include "toolkit/clock_seed.h"

namespace bench {

namespace {

// The application object, made as the executable makes it: the font configuration is read on
// another thread while the application object connects to the window system.
std::unique_ptr<QApplication> open_application(int& argc, char** argv) {
  std::thread font_configuration(qt::read_font_configuration);
  auto qapp = std::make_unique<QApplication>(argc, argv);
  // Joined before the object is handed on, so the fonts are read before the members after qapp_
  // are built.
  font_configuration.join();
  return qapp;
}

}  // namespace

void write_file(const std::filesystem::path& file, const std::string& bytes) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  std::ofstream out(file, std::ios::binary);
  out << bytes;
  // Closing flushes the buffer, so it comes before the check: a failed open, write or flush leaves
  // the stream failed, and one test catches them all.
  out.close();
  if (error || !out) throw std::runtime_error(file.string() + ": cannot be written");
}

void write_game_files(const std::filesystem::path& base) {
  state::tmy my;
  state::new_game(my);
  my.name = sjis::from_utf8("ゾエル");
  write_file(base / "dat" / "my.dat", state::write_save(my));
  write_file(base / "dat" / "name.dat", sjis::from_utf8("スライム\r\n"));
  write_file(base / "dat" / "job.dat", sjis::from_utf8("みならい\r\n"));
  write_file(base / "dat" / "staff.dat", "end\r\n");
}

void idle_for(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// Members are built in the order the class declares them: the application object before ui_, and
// ui_ before the sound and the clock that use it.
StartedGame::StartedGame(int& argc, char** argv, const std::filesystem::path& base,
                         toolkit::Random* random)
    : qapp_(open_application(argc, argv)),
      ui_(sjis::lit("すやりん")),
      sound_([this](std::function<void()> closure) { ui_.post(std::move(closure)); }),
      clock_(ui_.pause_time()),
      random_(toolkit::clock_seed()),
      platform_{ui_,
                clock_,
                random != nullptr ? *random : random_,
                sound_.wave_mix(),
                sound_.media_player(),
                base,
                state::portable_save_folder(base),
                state::portable_submission_folder(base)},
      app_(platform_) {
  app_.start();
  // The sound output opens once the main window is on the screen.
  ui_.after_first_frame([this] { sound_.open_soon(); });
}

QWidget& StartedGame::main_window() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == QStringLiteral("Form1")) return *w;
  }
  throw std::runtime_error("the main window is missing");
}

BareWindow::BareWindow(bool with_timer) {
  widget_.setFixedSize(239, 248);
  widget_.setWindowTitle(QStringLiteral("bare"));
  timer_.setInterval(10);
  // The empty slot gives each timeout something to call, though it does no work.
  QObject::connect(&timer_, &QTimer::timeout, [] {});
  if (with_timer) timer_.start();
}

}  // namespace bench
