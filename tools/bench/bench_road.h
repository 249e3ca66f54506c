#pragma once
// The wall time of the road's animations on the real back end, divided by the pauses they
// make: a step forward, a step back and the fall into the pit.

#include <cstdint>
#include <vector>

#include "bench/pause_ratios.h"
#include "toolkit/random.h"
#include "window/tform1.h"

namespace bench {

// Every draw in the middle of its range: the footprints stand in the middle of their squares
// and every step event is a quiet step, so a step's time is the walk's own.
class MiddleRandom final : public toolkit::Random {
 public:
  std::int32_t below(std::int32_t n) override { return n > 1 ? n / 2 : 0; }
};

// Needs a game at the first metre of a new game, drawing from MiddleRandom.
std::vector<PauseRatio> measure_road_ratios(window::TForm1& form1, int rounds);

}  // namespace bench
