#pragma once
// How soon the input held during a fight's sword turns is handled once their pauses are over,
// on the window of the display (tools/bench/responsiveness.sh clicks into it).

namespace bench {

// Runs the game in a fight that never ends for `seconds` and a few more, while something else
// clicks "剣" and asks the window to close. Each click made on "剣" during a pause, and each
// close, is timed from the end of the last pause before it was handled; the closes are
// counted and then refused, so that the fight goes on. Prints the median and the worst of
// each, and the input held but never handled. Returns 1 when the worst missed 50 ms or input
// was left unhandled.
int report_held_input(int& argc, char** argv, int seconds);

}  // namespace bench
