#include "bench_setup.h"

#include <QEventLoop>
#include <fstream>

#include "qt/fonts.h"
#include "state/game_state.h"
#include "state/save_file.h"
#include "state/sjis.h"

namespace bench {

namespace {

void write_file(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// The application object, made as the executable makes it: the font configuration is read on
// a second thread meanwhile.
std::unique_ptr<QApplication> make_application(int& argc, char** argv) {
  std::thread font_configuration(qt::read_font_configuration);
  auto qapp = std::make_unique<QApplication>(argc, argv);
  font_configuration.join();
  return qapp;
}

}  // namespace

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

StartedGame::StartedGame(int& argc, char** argv, const std::filesystem::path& base)
    : qapp_(make_application(argc, argv)),
      ui_(base, sjis::lit("すやりん")),
      platform_{ui_, clock_, random_, wave_mix_, media_player_, base},
      app_(platform_) {
  app_.start();
}

QWidget& StartedGame::main_window() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == QStringLiteral("Form1")) return *w;
  }
  throw std::runtime_error("the main window is missing");
}

BareWindow::BareWindow() {
  widget_.setFixedSize(239, 248);
  widget_.setWindowTitle(QStringLiteral("bare"));
  timer_.setInterval(10);
  QObject::connect(&timer_, &QTimer::timeout, [] {});
  timer_.start();
}

}  // namespace bench
