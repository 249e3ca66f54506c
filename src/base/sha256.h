#pragma once
// SHA-256 (FIPS 180-4) of bytes, fed in pieces, as 64 lower-case hexadecimal digits.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace base {

class Sha256 {
 public:
  Sha256();
  void add(std::string_view bytes);
  // The digest of everything added; the object is spent after it.
  std::string hex();

 private:
  void block(const unsigned char* bytes);

  std::array<std::uint32_t, 8> state_;
  std::array<unsigned char, 64> pending_{};
  std::size_t pending_size_ = 0;
  std::uint64_t length_ = 0;
};

// The digest of the bytes at once.
std::string sha256_hex(std::string_view bytes);

}  // namespace base
