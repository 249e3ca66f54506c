#pragma once
// The enemy numbers that change a rule, named once. An enemy number indexes the enemy table
// (enemies) and names the enemy's picture, e<number>.bmp.

#include <cstdint>

#include "base/translation.h"

namespace state {

// An enemy of the road is drawn again among the entries below this until one has a name.
inline constexpr std::int32_t kNamedEnemies = 100;
// The enemy number of the visitor "Ｍｒ．ｕｆｏ", whose defeat brings a reincarnation stone.
inline constexpr std::int32_t kVisitor = 99;
// The visitor's name (UTF-8), which no table holds.
inline constexpr const char* kVisitorName = text::mark("Ｍｒ．ｕｆｏ");

}  // namespace state
