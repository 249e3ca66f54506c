#include "bench/bench_road.h"

namespace bench {

namespace {

constexpr int kForwardPauses = 60 + 20;
constexpr int kBackPauses = 3 * 20 + 10;
constexpr int kFallPauses = 13 * 10 + 400;

}  // namespace

// As many steps back as forward, so the walk ends where it started.
std::vector<PauseRatio> measure_road_ratios(window::TForm1& form1, int rounds) {
  std::vector<PauseRatio> ratios;
  ratios.push_back({"go_bClick", median_ms([&] { form1.go_bClick(); }, rounds), kForwardPauses});
  ratios.push_back({"back_bClick", median_ms([&] { form1.back_bClick(); }, rounds), kBackPauses});
  ratios.push_back({"trap's fall", median_ms([&] { form1.fall_down(); }, rounds), kFallPauses});
  return ratios;
}

}  // namespace bench
