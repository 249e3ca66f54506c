#pragma once
// Rank titles of the score.

#include <cstdint>
#include <optional>
#include <string>

namespace state {

// The Shift-JIS title of the band that holds the points, or nothing where no band has one.
std::optional<std::string> rank_title(std::int32_t points);

}  // namespace state
