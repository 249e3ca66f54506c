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

// Sets up a fight that neither side can end and plays `rounds` sword turns and animations.
void report_battle(StartedGame& game, int rounds, const PrintRatio& print_ratio);

}  // namespace bench
