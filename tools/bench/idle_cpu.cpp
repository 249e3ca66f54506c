#include "bench/idle_cpu.h"

#include <QApplication>
#include <cstdio>
#include <ctime>

#include "bench/bench_setup.h"
#include "bench/child_process.h"

namespace bench {

namespace {

constexpr int kSettleMs = 500;

double process_cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

int report_idle_cpu(int idle_ms) {
  idle_for(kSettleMs);
  double start = process_cpu_ms();
  idle_for(idle_ms);
  std::printf("%.3f\n", process_cpu_ms() - start);
  std::fflush(stdout);
  return 0;
}

}  // namespace

int idle_and_report(int argc, char** argv, int idle_ms) {
  std::string mode = argv[2];
  if (mode == "bare") {
    QApplication qapp(argc, argv);
    BareWindow bare;
    bare.widget().show();
    return report_idle_cpu(idle_ms);
  }
  StartedGame game(argc, argv, argv[3]);
  if (mode == "game") game.form1().testClick();
  return report_idle_cpu(idle_ms);
}

IdleCpu idle_side_by_side(const std::string& game_mode, const std::filesystem::path& base) {
  ChildProcess game({"--idle", game_mode, base.string()});
  ChildProcess bare({"--idle", "bare", base.string()});
  double game_ms = std::stod(game.read_line());
  double bare_ms = std::stod(bare.read_line());
  return IdleCpu{game_ms, bare_ms};
}

}  // namespace bench
