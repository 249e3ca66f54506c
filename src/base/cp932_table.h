#pragma once
// The two-byte characters of code page 932 (Windows' Shift-JIS), the code page of the game's
// texts: one code point of Unicode's first plane for every lead and trail byte, 0 where the pair
// is no character. Read from the C library's converter once (scripts/make-cp932-table.py), so
// that every build converts alike, whether or not its C library knows the code page.

#include <cstddef>
#include <cstdint>

namespace cp932 {

// Lead bytes 0x81 to 0x9F and 0xE0 to 0xFC; trail bytes 0x40 to 0xFC without 0x7F.
inline constexpr std::size_t kLeadBytes = 60;
inline constexpr std::size_t kTrailBytes = 188;

extern const std::uint16_t kDoubleByte[kLeadBytes * kTrailBytes];

constexpr bool is_lead_byte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

constexpr bool is_trail_byte(unsigned char b) {
  return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

// The place of a lead and a trail byte in kDoubleByte.
constexpr std::size_t double_byte_index(unsigned char lead, unsigned char trail) {
  std::size_t row = lead <= 0x9F ? lead - 0x81u : lead - 0xE0u + 0x1Fu;
  std::size_t column = trail < 0x7F ? trail - 0x40u : trail - 0x41u;
  return row * kTrailBytes + column;
}

}  // namespace cp932
