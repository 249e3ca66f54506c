#include "bench/idle_cpu.h"

#include <sys/resource.h>

#include <SDL.h>
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <sstream>

#include "bench/bench_setup.h"
#include "bench/child_process.h"
#include "fakes/temp_folder.h"
#include "pad/pad_reader.h"

namespace bench {

namespace {

// The idle time is measured from when the screen's sounds are over and the sound device has
// rested its second after them.
constexpr int kSettleMs = 2500;
constexpr char kAwake[] = "-awake";
constexpr char kPad[] = "-pad";

// Plugs in one of SDL's virtual pads, which the reader opens once SDL's start on its thread is
// over.
void plug_in_pad(pad::PadReader& reader) {
  for (int waited_ms = 0; !reader.reading() && waited_ms < 1000; ++waited_ms) idle_for(1);
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  if (SDL_JoystickAttachVirtualEx(&desc) < 0) return;
  reader.wake();
  for (int waited_ms = 0; reader.pads() == 0 && waited_ms < 1000; ++waited_ms) idle_for(1);
}

double process_cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Voluntary context switches of every thread of the process, ended ones included.
long wakeups() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_nvcsw;
}

int report_idle_cost(int idle_ms) {
  idle_for(kSettleMs);
  double cpu = process_cpu_ms();
  long woken = wakeups();
  idle_for(idle_ms);
  std::printf("%.3f %.3f\n", process_cpu_ms() - cpu,
              static_cast<double>(wakeups() - woken) * 1000.0 / idle_ms);
  std::fflush(stdout);
  return 0;
}

IdleCost read_cost(ChildProcess& child) {
  std::istringstream line(child.read_line());
  IdleCost cost;
  line >> cost.cpu_ms >> cost.wakeups_per_s;
  return cost;
}

}  // namespace

int idle_and_report(int argc, char** argv, int idle_ms) {
  std::string mode = argv[2];
  if (mode == "bare" || mode == "bare-still") {
    QApplication qapp(argc, argv);
    BareWindow bare(mode == "bare");
    bare.widget().show();
    return report_idle_cost(idle_ms);
  }
  StartedGame game(argc, argv, argv[3]);
  if (mode.ends_with(kAwake)) {
    game.form1().sleep_when_idle = false;
    mode.resize(mode.size() - sizeof kAwake + 1);
  }
  std::optional<pad::PadReader> pads;
  if (mode.ends_with(kPad)) {
    pads.emplace([](std::string_view) {});
    plug_in_pad(*pads);
    mode.resize(mode.size() - sizeof kPad + 1);
  }
  if (mode != "title") game.form1().testClick();
  if (mode == "jobbox") game.form1().job_box.set_visible(true);
  return report_idle_cost(idle_ms);
}

IdleRow idle_side_by_side(const std::string& game_mode, bool sound_device,
                          const std::filesystem::path& base) {
  ::setenv("SDL_AUDIODRIVER", sound_device ? "dummy" : "none", 1);
  // Each copy of the game on a save folder of its own: a second one would find it taken.
  fakes::TempFolder awake_base;
  write_game_files(awake_base.path());
  ChildProcess game({"--idle", game_mode, base.string()});
  ChildProcess awake({"--idle", game_mode + kAwake, awake_base.path().string()});
  ChildProcess bare({"--idle", "bare", base.string()});
  ChildProcess still({"--idle", "bare-still", base.string()});
  IdleRow row;
  row.game = read_cost(game);
  row.game_awake = read_cost(awake);
  row.bare_timer = read_cost(bare);
  row.bare_still = read_cost(still);
  return row;
}

}  // namespace bench
