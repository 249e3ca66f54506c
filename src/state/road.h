#pragma once
// The road, named once: the player walks it from its first metre to its end, where the final
// chapter waits. The plots of land go on beyond the end (see tmy::land).

#include <cstdint>

namespace state {

inline constexpr std::int32_t kFirstMetre = 1;
inline constexpr std::int32_t kRoadEnd = 100;

}  // namespace state
