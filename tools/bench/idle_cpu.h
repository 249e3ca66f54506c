#pragma once
// What a program costs while it idles: CPU time and wake-ups (voluntary context switches of all
// its threads). The game and the bare windows idle side by side, each in a process of its own,
// so that all meet the same load of the machine.

#include <filesystem>
#include <string>

namespace bench {

struct IdleCost {
  double cpu_ms = 0;
  double wakeups_per_s = 0;
};

struct IdleRow {
  IdleCost game;        // the game as it runs
  IdleCost game_awake;  // the game with its refresh timer never stopping
  IdleCost bare_timer;  // a bare Qt window with an empty 10 ms timer
  IdleCost bare_still;  // a bare Qt window without any timer
};

// In a started copy (arguments: --idle MODE BASE): shows a bare window ("bare" with its 10 ms
// timer, "bare-still" without) or the game on its title screen ("title"), after "COUTINUE" on
// its game screen ("game") or with the job box open ("jobbox"); a game mode ending in
// "-awake" keeps the refresh timer running; one ending in "-pad" (before any "-awake") reads
// the pads, with one of SDL's virtual pads plugged in. Lets it idle for the given time and reports
// the CPU time and the wake-ups meanwhile.
int idle_and_report(int argc, char** argv, int idle_ms);

// In the benchmark: the game in the mode, with and without sleeping, and both bare windows,
// idling at the same time; with SDL's dummy sound device or with none.
IdleRow idle_side_by_side(const std::string& game_mode, bool sound_device,
                          const std::filesystem::path& base);

}  // namespace bench
