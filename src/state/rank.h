#pragma once
// Rank titles of the score.

#include <cstdint>
#include <optional>
#include <string>

namespace state {

// The Japanese title (UTF-8) of the band that holds the points, or null where no band has one;
// shown translated.
const char* rank_title_literal(std::int32_t points);
// The Japanese Shift-JIS title of the band that holds the points, or nothing where no band has one.
std::optional<std::string> rank_title(std::int32_t points);

}  // namespace state
