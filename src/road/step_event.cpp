// The random event of a step on the road: one number below 50 chooses it.

#include <cstdint>

#include "state/jobs.h"
#include "window/tform1.h"

namespace window {

namespace {

constexpr std::int32_t kEventRoll = 50;
constexpr std::int32_t kThiefsFindRoll = 8;

}  // namespace

void TForm1::step_event() {
  refresh_status();
  form.repaint();
  std::int32_t r = platform_.random.below(kEventRoll);
  if (r <= 8) {
    enemy_event();
  } else if (r <= 10) {
    trap_event();
  } else if (r <= 13) {
    blue_drug();
  } else if (r <= 15) {
    red_drug();
  } else if (r == 16) {
    curse();
  } else if (r == 17) {
    // nothing happens
  } else if (r == 18) {
    gold_dust();
  } else if (r == 19) {
    visitor_event();
  } else {
    quiet_step();
  }
}

// A thief finds a drug on one quiet step in four; an angel silently gains 1 HP on each.
void TForm1::quiet_step() {
  if (my.job == state::job::kThief) {
    std::int32_t r = platform_.random.below(kThiefsFindRoll);
    if (r == 0) blue_drug();
    if (r == 1) red_drug();
  } else if (my.job == state::job::kAngel) {
    my.hp += 1;
  }
}

}  // namespace window
