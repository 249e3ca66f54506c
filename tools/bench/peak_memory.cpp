#include "bench/peak_memory.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

#include "bench/bench_road.h"
#include "bench/bench_setup.h"
#include "bench/child_process.h"
#include "fakes/temp_folder.h"
#include "state/paths.h"

namespace bench {

namespace {

// Time for the window's first frames and for the sound output to open.
constexpr int kSettleMs = 1500;
constexpr int kSteps = 5;
constexpr int kMusicMs = 5000;

// The peak resident set of this process in kB, from /proc/self/status; 0 when not found.
long peak_resident_kb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return 0;
}

int report() {
  std::printf("%ld\n", peak_resident_kb());
  std::fflush(stdout);
  return 0;
}

double read_mb(ChildProcess& child) {
  return std::strtod(child.read_line().c_str(), nullptr) / 1024.0;
}

}  // namespace

int report_peak_memory(int argc, char** argv) {
  if (std::string(argv[2]) == "bare") {
    QApplication qapp(argc, argv);
    BareWindow bare;
    bare.widget().show();
    idle_for(kSettleMs);
    return report();
  }
  MiddleRandom quiet_road;
  StartedGame game(argc, argv, argv[3], &quiet_road);
  idle_for(kSettleMs);
  game.form1().testClick();
  for (int step = 0; step < kSteps; ++step) {
    game.form1().go_bClick();
    idle_for(100);
  }
  if (std::string(argv[2]) == "music") {
    game.form1().play_bgm("theme.mid");
    idle_for(kMusicMs);
  }
  return report();
}

PeakMemory peak_memory() {
  fakes::TempFolder folder;
  std::error_code error;
  for (const char* data : {"dat", "cg"}) {
    std::filesystem::copy(state::executable_folder() / data, folder.path() / data,
                          std::filesystem::copy_options::recursive, error);
  }
  write_game_files(folder.path());
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  // One after the other: a second copy of the game on the same folder would find it taken.
  auto peak_mb = [&folder](const char* mode) {
    ChildProcess copy({"--memory", mode, folder.path().string()});
    return read_mb(copy);
  };
  double game = peak_mb("game");
  double music = peak_mb("music");
  return PeakMemory{game, music, peak_mb("bare")};
}

}  // namespace bench
