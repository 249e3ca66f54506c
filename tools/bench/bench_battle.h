#pragma once
// The fights on the real back end: the wall time of a sword turn against the pauses it makes,
// and the win's shrinking and the death's growing picture beside their 51 frames.

#include <functional>
#include <string>

#include "bench/bench_setup.h"

namespace bench {

// Prints one figure: what, the game's time, the reference and the goal of their ratio.
using PrintRatio =
    std::function<void(const std::string& what, double game, double reference, double goal)>;

// Sets up a fight that neither side can end: an enemy and a player whose HP no turn uses up.
void endless_fight(StartedGame& game);

// Sets up a fight that neither side can end and plays `rounds` sword turns and animations.
void report_battle(StartedGame& game, int rounds, const PrintRatio& print_ratio);

// In the same fight, with the game heeding Shift as the executable does: prints the median wall
// time of `rounds` sword turns beside the pauses they ask for. Holding Shift meanwhile (as
// tools/bench/responsiveness.sh does through the display) makes them take an eighth.
void report_hurried_turns(StartedGame& game, int rounds);

}  // namespace bench
