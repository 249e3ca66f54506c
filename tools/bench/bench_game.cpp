// zandoria_bench: the game on the real Qt back end against its own timings and against a bare
// Qt window. Prints, each as a ratio measured in this run:
//   - the time from process start to the first frame / the same for the bare window;
//   - a table of the game idling 10 s on the title screen, the game screen and with the job
//     box open, with SDL's dummy sound device and without any: its CPU time and wake-ups per
//     second (voluntary context switches of all threads), sleeping and with its refresh timer
//     never stopping, beside a bare Qt window with an empty 10 ms timer and one without a
//     timer; the CPU time as a ratio to the bare window with the timer;
//   - the wall time of show_msg (0, 4 and 40 bytes), of each flash, of a step forward and back
//     and of the trap's fall / the pauses they make;
//   - the wall time of a sword turn in a fight / its pauses, and of the win's and the death's
//     pictures beside their 51 frames.
//   - the story window's zoom and the typing of a long text / their pauses, and a whole staff
//     roll / its ticks of 100 ms;
//   - the time the recorder takes in a session of 100 000 random clicks on the in-memory
//     toolkit / the session's (--recording CLICKS alone plays that many).
// With --held-input SECONDS it only plays a fight on the display's window while
// tools/bench/held_input.py clicks into it, and times the input held by the turns' pauses.
// Runs on the display of $DISPLAY, or offscreen when there is none.

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "bench/bench_battle.h"
#include "bench/bench_road.h"
#include "bench/bench_setup.h"
#include "bench/bench_story.h"
#include "bench/effect_latency.h"
#include "bench/first_frame.h"
#include "bench/held_input.h"
#include "bench/idle_cpu.h"
#include "bench/pause_ratios.h"
#include "bench/peak_memory.h"
#include "bench/recording_cost.h"
#include "fakes/temp_folder.h"

namespace {

constexpr int kIdleMs = 10000;
constexpr int kStarts = 9;
constexpr int kPauseRounds = 5;
constexpr long kRecordedClicks = 100000;

void print_ratio(const std::string& what, double game, double reference, double goal) {
  double ratio = game / reference;
  std::printf("%-38s %8.1f ms / %8.1f ms = %5.3f  (goal <= %.2f%s)\n", what.c_str(), game,
              reference, ratio, goal, ratio <= goal ? "" : ", missed");
  std::fflush(stdout);
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void first_frames(const std::filesystem::path& base) {
  std::vector<double> game;
  std::vector<double> bare;
  for (int i = 0; i < kStarts; ++i) {
    bare.push_back(bench::first_frame_ms("bare", base));
    game.push_back(bench::first_frame_ms("game", base));
  }
  print_ratio("start to first frame, median of " + std::to_string(kStarts), median(game),
              median(bare), 1.3);
}

void peak_memory() {
  bench::PeakMemory memory = bench::peak_memory();
  std::printf("%-38s %8.1f MB / %8.1f MB = %5.3f  (goal <= 1.50%s)\n",
              "peak resident size, a few steps / bare", memory.game_mb, memory.bare_mb,
              memory.game_mb / memory.bare_mb,
              memory.game_mb <= 1.5 * memory.bare_mb ? "" : ", missed");
  std::printf("%-38s %8.1f MB / %8.1f MB = %5.3f  (the synthesizer and its SoundFont)\n",
              "peak resident size, with music / bare", memory.with_music_mb, memory.bare_mb,
              memory.with_music_mb / memory.bare_mb);
  std::fflush(stdout);
}

void idle_table(const std::filesystem::path& base) {
  std::printf(
      "idling 10 s: CPU ms / wake-ups per s    %-15s %-15s %-15s %-15s  game/10ms CPU"
      " (goal <= 0.30, wake-ups <= 5/s)\n",
      "game", "game no sleep", "bare 10 ms", "bare no timer");
  const std::pair<const char*, const char*> screens[] = {{"title screen", "title"},
                                                         {"game screen", "game"},
                                                         {"job box open", "jobbox"},
                                                         {"game, pad in", "game-pad"}};
  for (bool device : {false, true}) {
    for (auto [screen, mode] : screens) {
      bench::IdleRow r = bench::idle_side_by_side(mode, device, base);
      double ratio = r.game.cpu_ms / r.bare_timer.cpu_ms;
      bool met = ratio <= 0.3 && r.game.wakeups_per_s - r.bare_still.wakeups_per_s <= 5;
      std::printf(
          "%-13s %-24s %6.1f / %5.1f  %6.1f / %5.1f  %6.1f / %5.1f  %6.1f / %5.1f  %5.3f%s\n",
          screen, device ? "dummy sound device" : "no sound device", r.game.cpu_ms,
          r.game.wakeups_per_s, r.game_awake.cpu_ms, r.game_awake.wakeups_per_s,
          r.bare_timer.cpu_ms, r.bare_timer.wakeups_per_s, r.bare_still.cpu_ms,
          r.bare_still.wakeups_per_s, ratio, met ? "" : "  missed");
      std::fflush(stdout);
    }
  }
}

void pause_ratios(int& argc, char** argv, const std::filesystem::path& base) {
  bench::MiddleRandom quiet_road;
  bench::StartedGame game(argc, argv, base, &quiet_road);
  std::printf("sound device: %s\n",
              game.audio_driver().empty() ? "none" : game.audio_driver().c_str());
  game.form1().testClick();
  for (const bench::PauseRatio& r : bench::measure_pause_ratios(game.form1(), kPauseRounds)) {
    print_ratio(r.what + ", median of " + std::to_string(kPauseRounds), r.wall_ms, r.paused_ms,
                1.02);
  }
  for (const bench::PauseRatio& r : bench::measure_road_ratios(game.form1(), kPauseRounds)) {
    print_ratio(r.what + ", median of " + std::to_string(kPauseRounds), r.wall_ms, r.paused_ms,
                1.02);
  }
  bench::report_battle(game, kPauseRounds, print_ratio);
  for (const bench::PauseRatio& r : bench::measure_story_ratios(game.app(), base, kPauseRounds)) {
    print_ratio(r.what, r.wall_ms, r.paused_ms, 1.02);
  }
}

int recording_cost(long clicks) {
  fakes::TempFolder folder;
  bench::write_game_files(folder.path());
  const bench::RecordingCost cost = bench::measure_recording_cost(folder.path(), clicks);
  print_ratio("recording " + std::to_string(cost.clicks) + " clicks in " +
                  std::to_string(cost.sessions) + " sessions",
              cost.recording_ms, cost.session_ms, 0.01);
  return 0;
}

int hurried_turns(int& argc, char** argv) {
  fakes::TempFolder folder;
  bench::write_game_files(folder.path());
  bench::MiddleRandom quiet_road;
  bench::StartedGame game(argc, argv, folder.path(), &quiet_road);
  game.form1().testClick();
  bench::report_hurried_turns(game, kPauseRounds);
  return 0;
}

// The game's start to its first frame alone, in ms, for the web edition's benchmark to set the
// page's navigation to its title beside.
int first_frame_alone() {
  fakes::TempFolder folder;
  bench::write_game_files(folder.path());
  std::vector<double> game;
  for (int i = 0; i < kStarts; ++i) game.push_back(bench::first_frame_ms("game", folder.path()));
  std::printf("%.1f\n", median(game));
  return 0;
}

int run(int& argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  if (argc == 2 && std::string(argv[1]) == "--effect-latency")
    return bench::report_effect_latency();
  if (argc == 2 && std::string(argv[1]) == "--hurried-turns") return hurried_turns(argc, argv);
  if (argc == 2 && std::string(argv[1]) == "--first-frame-ms") return first_frame_alone();
  if (argc == 3 && std::string(argv[1]) == "--recording") return recording_cost(std::stol(argv[2]));
  if (argc == 3 && std::string(argv[1]) == "--held-input") {
    return bench::report_held_input(argc, argv, std::stoi(argv[2]));
  }
  std::string mode = argc == 4 ? argv[1] : "";
  if (mode == "--first-frame") return bench::show_first_frame(argc, argv);
  if (mode == "--idle") return bench::idle_and_report(argc, argv, kIdleMs);
  if (mode == "--memory") return bench::report_peak_memory(argc, argv);

  fakes::TempFolder folder;
  bench::write_game_files(folder.path());
  std::printf("zandoria_bench on the Qt platform %s\n",
              qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ? "xcb (DISPLAY)" : "offscreen");
  first_frames(folder.path());
  peak_memory();
  idle_table(folder.path());
  pause_ratios(argc, argv, folder.path());
  recording_cost(kRecordedClicks);
  return bench::report_effect_latency();
}

}  // namespace

// A game folder that cannot be made or written ends the run with its reason.
int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zandoria_bench: %s\n", e.what());
    return 1;
  }
}
