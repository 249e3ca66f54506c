#pragma once
// A random source with a known stream, so that a replay can be run again with the same result.

#include <cstdint>

#include "toolkit/random.h"

namespace replay {

// SplitMix64; every draw takes one value, and below(n) gives value mod n (0 when n <= 1).
class SplitMixRandom final : public toolkit::Random {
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

}  // namespace replay
