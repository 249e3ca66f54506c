// The code page's own table against the C library's converter of "CP932", on every input: the
// game must read and write the same bytes in a build whose C library has no such converter.

#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/sjis.h"

namespace {

// One conversion by iconv; none when the input is not converted whole.
class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() {
    if (opened()) iconv_close(cd_);
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;
  bool opened() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  std::optional<std::string> operator()(std::string_view in) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    std::size_t src_left = in.size();
    std::string out;
    char buffer[64];
    while (src_left > 0) {
      char* dst = buffer;
      std::size_t dst_left = sizeof buffer;
      std::size_t r = iconv(cd_, &src, &src_left, &dst, &dst_left);
      out.append(buffer, static_cast<std::size_t>(dst - buffer));
      if (r == static_cast<std::size_t>(-1) && errno != E2BIG) return std::nullopt;
    }
    return out;
  }

 private:
  iconv_t cd_;
};

// What the game showed when it converted with iconv: each character (two bytes where a lead
// byte has its trail byte) converted alone, U+FFFD for one that converts to nothing, and a lead
// byte cut off at the end dropped.
std::string to_utf8_by_iconv(Iconv& decode, std::string_view text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    auto b = static_cast<unsigned char>(text[i]);
    std::size_t n = 1;
    if (sjis::is_lead_byte(b) && i + 1 < text.size()) {
      auto trail = static_cast<unsigned char>(text[i + 1]);
      if (trail >= 0x40 && trail <= 0xFC && trail != 0x7F) n = 2;
    }
    if (n == 1 && i + 1 == text.size() && sjis::is_lead_byte(b)) break;
    out += decode(text.substr(i, n)).value_or("\xEF\xBF\xBD");
    i += n;
  }
  return out;
}

std::optional<std::string> from_utf8(std::string_view utf8) {
  try {
    return sjis::from_utf8(utf8);
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

std::string utf8_of(char32_t code) {
  std::string out;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | code >> 6);
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | code >> 12);
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | code >> 18);
    out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

TEST(Cp932, ReadsEveryOneAndTwoByteInputAsIconvDoes) {
  Iconv decode("UTF-8", "CP932");
  ASSERT_TRUE(decode.opened());
  int differences = 0;
  for (int first = 0; first < 256; ++first) {
    const std::string one(1, static_cast<char>(first));
    EXPECT_EQ(sjis::to_utf8(one), to_utf8_by_iconv(decode, one)) << "byte " << first;
    for (int second = 0; second < 256; ++second) {
      const std::string two{static_cast<char>(first), static_cast<char>(second)};
      if (sjis::to_utf8(two) != to_utf8_by_iconv(decode, two) && ++differences <= 10) {
        ADD_FAILURE() << "bytes " << std::hex << first << " " << second;
      }
    }
  }
  EXPECT_EQ(differences, 0);
}

TEST(Cp932, WritesEveryCodePointAsIconvDoes) {
  Iconv encode("CP932", "UTF-8");
  ASSERT_TRUE(encode.opened());
  int differences = 0;
  for (char32_t code = 0; code <= 0x10FFFF; ++code) {
    if (code >= 0xD800 && code <= 0xDFFF) continue;
    const std::string utf8 = utf8_of(code);
    if (from_utf8(utf8) != encode(utf8) && ++differences <= 10) {
      ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(code);
    }
  }
  EXPECT_EQ(differences, 0);
}

// Bytes that are no UTF-8 are refused as iconv refuses them; a text around them converts.
TEST(Cp932, RefusesWhatIsNoUtf8AsIconvDoes) {
  Iconv encode("CP932", "UTF-8");
  const std::string_view cases[] = {
      "\x80",                      // a continuation byte alone
      "\xC0\x80",                  // overlong forms
      "\xC1\xBF",                  //
      "\xE0\x80\xAF",              //
      "\xF0\x80\x80\xAF",          //
      "\xED\xA0\x80",              // a surrogate
      "\xF4\x90\x80\x80",          // beyond U+10FFFF
      "\xF5\x80\x80\x80",          //
      "\xFF",                      //
      "\xE3\x81",                  // a sequence cut off
      "\xE3\x81\x41",              // a sequence broken off
      "a\xE3\x81\x82z",            // あ between letters
      "\xEF\xBD\x9E\xEF\xBC\x8D",  // ～－ of the game's texts
      "\xF3\xA0\x80\x81x",         // a tag character, dropped
  };
  for (std::string_view utf8 : cases) {
    EXPECT_EQ(from_utf8(utf8), encode(utf8)) << utf8;
  }
}

}  // namespace
