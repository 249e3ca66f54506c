#pragma once
// Shift-JIS text. The game keeps every text as Shift-JIS bytes (code page 932); literals are
// written in UTF-8 in the source and converted once, and texts are turned back into Unicode
// only where a person reads them.

#include <string>
#include <string_view>

namespace sjis {

// Converts UTF-8 to Shift-JIS; throws std::invalid_argument for a character it cannot hold.
std::string from_utf8(std::string_view utf8);

// The Shift-JIS form of a UTF-8 literal, converted at its first use and kept.
const std::string& lit(const char* utf8);

// True for a byte that starts a two-byte character.
bool is_lead_byte(unsigned char byte);

// Converts Shift-JIS to UTF-8 for display. A text that ends with the first byte of a
// two-byte character (a prefix cut inside a character) drops that half character; a byte that
// forms no character becomes U+FFFD.
std::string to_utf8(std::string_view text);

}  // namespace sjis
