#pragma once

#include <cstdint>

namespace toolkit {

class Random {
 public:
  virtual ~Random() = default;
  // A number drawn uniformly from 0 to n - 1; 0 when n is 0, 1 or negative. Every call is a
  // draw, whatever n is.
  virtual std::int32_t below(std::int32_t n) = 0;
};

}  // namespace toolkit
