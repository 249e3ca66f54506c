/*
 * Builds the text of a run file: the header, the closing lines and the escaped form of free text.
 * printable_ascii takes its input from the front, one character or one bad byte at a time, and
 * relies on utf8_sequence to tell the two apart.
 */
#include "record/run_format.h"

#include <algorithm>
#include <cstdio>

namespace record {
namespace {

// The length of the UTF-8 sequence that begins the text and its code point; 0 when none does.
std::size_t utf8_sequence(std::string_view text, char32_t& code_point) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byte(0);
  std::size_t length = 0;
  char32_t least = 0;
  // Lead bytes c0 and c1 are left out, as they could only begin a longer form of an ASCII
  // character.
  if (first >= 0xc2 && first <= 0xdf) {
    length = 2, code_point = first & 0x1f, least = 0x80;
  } else if (first >= 0xe0 && first <= 0xef) {
    length = 3, code_point = first & 0x0f, least = 0x800;
  } else if (first >= 0xf0 && first <= 0xf4) {
    length = 4, code_point = first & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xc0) != 0x80) return 0;
    code_point = (code_point << 6) | (byte(i) & 0x3f);
  }
  const bool surrogate = code_point >= 0xd800 && code_point <= 0xdfff;
  // The bytes e0 80 80 decode to 0, below the least value 0x800 for three bytes, and so are no
  // valid sequence.
  return code_point < least || code_point > 0x10ffff || surrogate ? 0 : length;
}

}  // namespace

std::string printable_ascii(std::string_view utf8) {
  std::string out;
  while (!utf8.empty()) {
    const auto c = static_cast<unsigned char>(utf8[0]);
    if (c >= 0x20 && c <= 0x7e) {
      out += static_cast<char>(c);
      utf8.remove_prefix(1);
      continue;
    }
    char escaped[16];
    char32_t code_point = 0;
    // The bytes c3 a9 give 3 << 6 | 0x29 = 0xe9, written U+00E9. Control characters below 0x80 are
    // not decoded, so a tab becomes \x09.
    const std::size_t length = c >= 0x80 ? utf8_sequence(utf8, code_point) : 0;
    if (length > 0) {
      std::snprintf(escaped, sizeof escaped, "U+%04X", static_cast<unsigned>(code_point));
    } else {
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
    }
    out += escaped;
    // A bad byte is passed over alone, so a valid character right after it is still read whole.
    utf8.remove_prefix(std::max<std::size_t>(length, 1));
  }
  return out;
}

std::string header_text(const RunHeader& header) {
  return std::string(kRunFormatKey) + " " + std::to_string(kRunFormatVersion) + "\n" + "game " +
         header.game_version + "\n" + "seed " + std::to_string(header.seed) + "\n" + "language " +
         header.language + "\n" + "save " + header.save_sha256 + "\n" + "data " +
         header.data_sha256 + "\n";
}

std::string footer_text(const std::string& saved_sha256, std::uint64_t draws) {
  return "saved " + saved_sha256 + "\n" + "draws " + std::to_string(draws) + "\n";
}

}  // namespace record
