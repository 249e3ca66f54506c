#pragma once

namespace bench {

// Plays a run of effects through the game's sound on the real sound output (SDL's dummy driver
// when there is no device) and prints the median and worst time from play_se to the effect's
// first sample leaving the mixer. Gives 0, or 1 when no output could be had.
int report_effect_latency();

}  // namespace bench
