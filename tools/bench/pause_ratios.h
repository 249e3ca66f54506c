#pragma once
// The wall time of the blocking effects on the real back end, divided by the pauses they make:
// what drawing each step at once costs on top of the pauses.

#include <functional>
#include <string>
#include <vector>

#include "window/tform1.h"

namespace bench {

struct PauseRatio {
  std::string what;
  double wall_ms;
  int paused_ms;
};

// The median wall time of `rounds` runs, every run started after a moment of idling, as a
// click would start it.
double median_ms(const std::function<void()>& run, int rounds);

// show_msg with 0, 4 and 40 bytes and the three flashes, each the median of `rounds` runs,
// every run started after a moment of idling, as a click would start it.
std::vector<PauseRatio> measure_pause_ratios(window::TForm1& form1, int rounds);

// The median wall time of `rounds` runs, each started after a moment of idling.
double median_ms(const std::function<void()>& run, int rounds);

}  // namespace bench
