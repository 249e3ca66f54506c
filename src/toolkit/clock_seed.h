#pragma once
// The seed the program's random source starts from: the clock at start-up.

#include <cstdint>

namespace toolkit {

std::uint64_t clock_seed();

}  // namespace toolkit
