#pragma once
// The road, named once: the player walks it from its first metre to its end, where the final
// chapter waits. The plots of land go on beyond the end (see tmy::land).

#include <cstdint>

namespace state {

inline constexpr std::int32_t kFirstMetre = 1;
inline constexpr std::int32_t kRoadEnd = 100;

// The plots, one per metre from 0: the road's metres and more beyond its end.
inline constexpr std::int32_t kPlots = 513;
// QUIRK(mended): walking beyond the end of the road stops at the last plot.
// The last plot. Forward steps beyond the end of the road (one per run after the final chapter)
// stop here, so walking never leaves the plots.
inline constexpr std::int32_t kLastPlot = kPlots - 1;
// The last plot a new game makes lawless and the warp looks at: both leave the last plot alone.
inline constexpr std::int32_t kLastClearedPlot = kLastPlot - 1;

}  // namespace state
