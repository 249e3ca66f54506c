#include "bench/first_frame.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "bench/bench_setup.h"
#include "bench/child_process.h"

namespace bench {

namespace {

// Reports once the first paint of the window has been handled (and so put on the screen).
class FirstPaint final : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      QTimer::singleShot(0, [] {
        std::fputs("frame\n", stdout);
        std::fflush(stdout);
        std::_Exit(0);
      });
    }
    return false;
  }
};

}  // namespace

int show_first_frame(int argc, char** argv) {
  FirstPaint first_paint;
  if (std::string(argv[2]) == "bare") {
    QApplication qapp(argc, argv);
    BareWindow bare;
    bare.widget().installEventFilter(&first_paint);
    bare.widget().show();
    return QApplication::exec();
  }
  StartedGame game(argc, argv, argv[3]);
  game.main_window().installEventFilter(&first_paint);
  return QApplication::exec();
}

double first_frame_ms(const std::string& mode, const std::filesystem::path& base) {
  ChildProcess copy({"--first-frame", mode, base.string()});
  copy.read_line();
  auto shown = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::milli>(shown - copy.started()).count();
}

}  // namespace bench
