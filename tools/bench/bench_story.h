#pragma once
// The story window on the real back end: the zoom of a background and the typing of a long
// text against the pauses they make, and a whole staff roll against its 100 ms ticks.

#include <filesystem>
#include <vector>

#include "bench/pause_ratios.h"
#include "game/application.h"

namespace bench {

// Writes a chapter and its background below base, opens the chapter in the started game and
// measures; the zoom and the typing are the median of `rounds` runs, the roll runs once.
std::vector<PauseRatio> measure_story_ratios(game::Application& app,
                                             const std::filesystem::path& base, int rounds);

}  // namespace bench
