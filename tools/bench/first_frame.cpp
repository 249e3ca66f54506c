/*
 * Times a program from its spawn to its first frame, using two processes. The copy shows a window
 * and writes one line when FirstFrame calls report_frame; the parent blocks on that line and
 * subtracts the copy's start time.
 */
#include "bench/first_frame.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "bench/bench_setup.h"
#include "bench/child_process.h"
#include "qt/first_frame.h"

namespace bench {

namespace {

// Reports once the first frame is on the screen, and ends the process.
void report_frame() {
  std::fputs("frame\n", stdout);
  std::fflush(stdout);
  // _Exit runs no destructors and need not flush stdio, hence the fflush before it.
  std::_Exit(0);
}

}  // namespace

int show_first_frame(int argc, char** argv) {
  if (std::string(argv[2]) == "bare") {
    QApplication qapp(argc, argv);
    BareWindow bare;
    qt::FirstFrame first_frame(bare.widget(), report_frame);
    bare.widget().show();
    return QApplication::exec();
  }
  StartedGame game(argc, argv, argv[3]);
  qt::FirstFrame first_frame(game.main_window(), report_frame);
  return QApplication::exec();
}

double first_frame_ms(const std::string& mode, const std::filesystem::path& base) {
  ChildProcess copy({"--first-frame", mode, base.string()});
  copy.read_line();
  auto shown = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::milli>(shown - copy.started()).count();
}

}  // namespace bench
