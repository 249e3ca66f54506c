#pragma once
// The most memory a program held in RAM (its peak resident set, VmHWM), each program in a
// process of its own: the game with its own sounds and pictures, played for a few steps with
// SDL's dummy sound device, and a bare Qt window.

#include <filesystem>

namespace bench {

struct PeakMemory {
  double game_mb;        // a few steps, as before the first story chapter
  double with_music_mb;  // the same, then a tune played for a while
  double bare_mb;
};

// In a started copy (arguments: --memory MODE BASE): shows the bare window ("bare") or the game
// with its files below BASE, which takes a few steps once its sound is open ("game") and then
// plays the walking theme for a while ("music"); reports the peak resident set in kB.
int report_peak_memory(int argc, char** argv);

// In the benchmark: both, side by side, the game with the sounds and pictures of the build
// folder beside the benchmark.
PeakMemory peak_memory();

}  // namespace bench
