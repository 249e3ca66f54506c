#include "base/sjis.h"

#include <iconv.h>

#include <cerrno>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace sjis {
namespace {

// Windows code page 932, the Shift-JIS the game's texts use. Plain "SHIFT_JIS" maps
// "～" and "－" to other code points than the game's bytes.
constexpr const char* kCodePage = "CP932";

struct IconvCloser {
  void operator()(iconv_t* cd) const {
    iconv_close(*cd);
    delete cd;
  }
};
using Converter = std::unique_ptr<iconv_t, IconvCloser>;

Converter open_converter(const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open failed");
  return Converter(new iconv_t(cd));
}

// Converts in one piece; false when the input holds something the target cannot hold.
bool convert(iconv_t cd, std::string_view in, std::string& out) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  out.clear();
  char* src = const_cast<char*>(in.data());
  std::size_t src_left = in.size();
  char buffer[256];
  while (src_left > 0) {
    char* dst = buffer;
    std::size_t dst_left = sizeof buffer;
    std::size_t r = iconv(cd, &src, &src_left, &dst, &dst_left);
    out.append(buffer, static_cast<std::size_t>(dst - buffer));
    if (r == static_cast<std::size_t>(-1) && errno != E2BIG) return false;
  }
  return true;
}

bool is_trail_byte(unsigned char b) {
  return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

// Length in bytes of the Shift-JIS character that starts at text[i].
std::size_t char_length(std::string_view text, std::size_t i) {
  auto b = static_cast<unsigned char>(text[i]);
  if (is_lead_byte(b) && i + 1 < text.size() &&
      is_trail_byte(static_cast<unsigned char>(text[i + 1]))) {
    return 2;
  }
  return 1;
}

}  // namespace

std::string from_utf8(std::string_view utf8) {
  static std::mutex mutex;
  static Converter cd = open_converter(kCodePage, "UTF-8");
  std::lock_guard lock(mutex);
  std::string out;
  if (!convert(*cd, utf8, out)) {
    throw std::invalid_argument("not representable in Shift-JIS: " + std::string(utf8));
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
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

std::string to_utf8(std::string_view text) {
  static std::mutex mutex;
  static Converter cd = open_converter("UTF-8", kCodePage);
  std::lock_guard lock(mutex);
  std::string out;
  std::string piece;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t n = char_length(text, i);
    bool cut_half =
        n == 1 && i + 1 == text.size() && is_lead_byte(static_cast<unsigned char>(text[i]));
    if (cut_half) break;
    if (convert(*cd, text.substr(i, n), piece)) {
      out += piece;
    } else {
      out += "\xEF\xBF\xBD";
    }
    i += n;
  }
  return out;
}

}  // namespace sjis
