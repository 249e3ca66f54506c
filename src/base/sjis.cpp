#include "base/sjis.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "base/cp932_table.h"

namespace sjis {
namespace {

// Windows code page 932, the Shift-JIS the game's texts use, read and written from its table
// (base/cp932_table.h) exactly as glibc's iconv converts "CP932". Plain Shift-JIS would map
// "～" and "－" to other code points than the game's bytes.

constexpr char32_t kReplacement = 0xFFFD;

// The half-width katakana: one byte each, 0xA1 to 0xDF.
constexpr char32_t kFirstHalfWidth = 0xFF61;
constexpr char32_t kLastHalfWidth = 0xFF9F;
constexpr unsigned char kFirstHalfWidthByte = 0xA1;

// Unicode's tag characters, which iconv drops from what it writes.
constexpr char32_t kFirstTag = 0xE0000;
constexpr char32_t kLastTag = 0xE007F;

// Characters that the code page reads as other code points but writes from these too, as iconv
// does: ¢ £ ¥ ¬ — ‖ ‾ − 〜. ¥ and ‾ become the single bytes of \ and ~.
constexpr std::pair<char32_t, std::uint16_t> kWrittenOnly[] = {
    {0x00A2, 0x8191}, {0x00A3, 0x8192}, {0x00A5, 0x005C}, {0x00AC, 0x81CA}, {0x2014, 0x815C},
    {0x2016, 0x8161}, {0x203E, 0x007E}, {0x2212, 0x817C}, {0x301C, 0x8160},
};

// Lead bytes of NEC's copy of IBM's extensions: where a character has two places, it is
// written in IBM's own rows 0xFA to 0xFC; every other character in its first place.
bool is_nec_selected_lead(unsigned lead) {
  return lead == 0xED || lead == 0xEE;
}

// The bytes of every code point that takes two bytes (or, for kWrittenOnly, another byte).
const std::unordered_map<char32_t, std::uint16_t>& written_forms() {
  static const std::unordered_map<char32_t, std::uint16_t> forms = [] {
    std::unordered_map<char32_t, std::uint16_t> made;
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
      if (!cp932::is_lead_byte(static_cast<unsigned char>(lead))) continue;
      for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
        if (!cp932::is_trail_byte(static_cast<unsigned char>(trail))) continue;
        char32_t code = cp932::kDoubleByte[cp932::double_byte_index(
            static_cast<unsigned char>(lead), static_cast<unsigned char>(trail))];
        if (code == 0) continue;
        auto bytes = static_cast<std::uint16_t>(lead << 8 | trail);
        auto [place, added] = made.emplace(code, bytes);
        if (!added && is_nec_selected_lead(place->second >> 8) && !is_nec_selected_lead(lead)) {
          place->second = bytes;
        }
      }
    }
    for (auto [code, bytes] : kWrittenOnly) made[code] = bytes;
    return made;
  }();
  return forms;
}

// Appends the code page's bytes of the code point; false when it has none.
bool append_written(char32_t code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
    return true;
  }
  if (code >= kFirstHalfWidth && code <= kLastHalfWidth) {
    out += static_cast<char>(kFirstHalfWidthByte + (code - kFirstHalfWidth));
    return true;
  }
  if (code >= kFirstTag && code <= kLastTag) return true;
  const auto& forms = written_forms();
  auto found = forms.find(code);
  if (found == forms.end()) return false;
  if (found->second > 0xFF) out += static_cast<char>(found->second >> 8);
  out += static_cast<char>(found->second & 0xFF);
  return true;
}

// The next code point of well-formed UTF-8 at text[i], moving i past it; none for bytes that
// are not (a cut sequence, an overlong form, a surrogate, a code point beyond U+10FFFF).
std::optional<char32_t> next_code_point(std::string_view text, std::size_t& i) {
  auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  unsigned char first = byte(i);
  if (first < 0x80) {
    ++i;
    return first;
  }
  std::size_t length;
  char32_t code;
  char32_t lowest;
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2, code = first & 0x1F, lowest = 0x80;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3, code = first & 0x0F, lowest = 0x800;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4, code = first & 0x07, lowest = 0x10000;
  } else {
    return std::nullopt;
  }
  if (text.size() - i < length) return std::nullopt;
  for (std::size_t k = 1; k < length; ++k) {
    unsigned char next = byte(i + k);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    code = code << 6 | (next & 0x3F);
  }
  if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
  i += length;
  return code;
}

void append_utf8(char32_t code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | code >> 6);
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | code >> 12);
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The code point of one character of the code page (one byte, or a lead and a trail byte), or
// U+FFFD for bytes that form none.
char32_t read_character(std::string_view character) {
  auto first = static_cast<unsigned char>(character[0]);
  if (character.size() == 2) {
    char32_t code = cp932::kDoubleByte[cp932::double_byte_index(
        first, static_cast<unsigned char>(character[1]))];
    return code == 0 ? kReplacement : code;
  }
  if (first < 0x80) return first;
  if (first >= kFirstHalfWidthByte &&
      first <= kFirstHalfWidthByte + (kLastHalfWidth - kFirstHalfWidth)) {
    return kFirstHalfWidth + (first - kFirstHalfWidthByte);
  }
  return kReplacement;
}

// Length in bytes of the Shift-JIS character that starts at text[i].
std::size_t char_length(std::string_view text, std::size_t i) {
  auto b = static_cast<unsigned char>(text[i]);
  if (is_lead_byte(b) && i + 1 < text.size() &&
      cp932::is_trail_byte(static_cast<unsigned char>(text[i + 1]))) {
    return 2;
  }
  return 1;
}

}  // namespace

std::string from_utf8(std::string_view utf8) {
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    std::optional<char32_t> code = next_code_point(utf8, i);
    if (!code || !append_written(*code, out)) {
      throw std::invalid_argument("not representable in Shift-JIS: " + std::string(utf8));
    }
  }
  return out;
}

const std::string& lit(const char* utf8) {
  static std::mutex mutex;
  static std::map<const char*, std::string> cache;
  {
    std::lock_guard lock(mutex);
    auto found = cache.find(utf8);
    if (found != cache.end()) return found->second;
  }
  std::string converted = from_utf8(utf8);
  std::lock_guard lock(mutex);
  return cache.emplace(utf8, std::move(converted)).first->second;
}

bool is_lead_byte(unsigned char b) {
  return cp932::is_lead_byte(b);
}

std::string to_utf8(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t n = char_length(text, i);
    bool cut_half =
        n == 1 && i + 1 == text.size() && is_lead_byte(static_cast<unsigned char>(text[i]));
    if (cut_half) break;
    append_utf8(read_character(text.substr(i, n)), out);
    i += n;
  }
  return out;
}

}  // namespace sjis
