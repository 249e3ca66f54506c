#pragma once
// The CPU time a program uses while it idles. The game and the bare window idle side by side,
// each in a process of its own, so that both meet the same load of the machine.

#include <filesystem>
#include <string>

namespace bench {

struct IdleCpu {
  double game_ms;
  double bare_ms;
};

// In a started copy (arguments: --idle MODE BASE): shows the bare window (MODE "bare") or the
// game on its title screen ("title") or, after "COUTINUE", on its game screen ("game"), lets
// it idle for the given time and reports the CPU time it used meanwhile.
int idle_and_report(int argc, char** argv, int idle_ms);

// In the benchmark: the game in the mode and the bare window, idling at the same time.
IdleCpu idle_side_by_side(const std::string& game_mode, const std::filesystem::path& base);

}  // namespace bench
