#pragma once
// The random source of the game and of the replay tool: a known stream on every build, so that
// a game played from a recorded seed draws the same numbers again.

#include <cstdint>

#include "toolkit/random.h"

namespace toolkit {

// SplitMix64; every draw takes one value, and below(n) gives value mod n (0 when n <= 1).
class SplitMixRandom final : public Random {
 public:
  explicit SplitMixRandom(std::uint64_t seed) : state_(seed) {}
  std::int32_t below(std::int32_t n) override;
  std::uint64_t next();
  // The draws the game made: the calls of below.
  std::uint64_t draws() const { return draws_; }

 private:
  std::uint64_t state_;
  std::uint64_t draws_ = 0;
};

}  // namespace toolkit
