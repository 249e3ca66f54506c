/*
 * Walks a file's bytes with one position that both read calls share, so lines and numbers can be
 * read in turn. Each call leaves the position at the start of the next line.
 */
#include "state/text_reader.h"

#include <limits>

namespace state {
namespace {

constexpr char kCr = 13;
constexpr char kLf = 10;
constexpr char kEndOfFile = 26;
constexpr std::size_t kMaxNumberBytes = 32;

}  // namespace

// Cutting the bytes at the first 26 here lets every later test for the end look at the size alone.
TextReader::TextReader(std::string bytes) : bytes_(std::move(bytes)) {
  std::size_t end = bytes_.find(kEndOfFile);
  if (end != std::string::npos) bytes_.resize(end);
}

void TextReader::skip_rest_of_line() {
  while (!at_end() && bytes_[pos_] != kCr) ++pos_;
  if (at_end()) return;
  ++pos_;
  if (!at_end() && bytes_[pos_] == kLf) ++pos_;
}

std::string TextReader::read_line() {
  // Set only when reading starts at the end, so a last line without a CR still counts as present.
  if (at_end()) ran_out_ = true;
  std::size_t start = pos_;
  std::size_t end = bytes_.find(kCr, pos_);
  if (end == std::string::npos) end = bytes_.size();
  pos_ = end;
  skip_rest_of_line();
  return bytes_.substr(start, end - start);
}

std::optional<std::int32_t> TextReader::read_number() {
  while (!at_end() && peek() <= 32) ++pos_;
  if (at_end()) {
    ran_out_ = true;
    return 0;
  }
  std::string token;
  while (!at_end() && peek() > 32 && token.size() < kMaxNumberBytes) token += bytes_[pos_++];
  // A line "12 34" gives 12, and the next read starts on the line after it.
  skip_rest_of_line();
  return parse_int32(token);
}

std::optional<std::int32_t> parse_int32(const std::string& text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  if (i == text.size()) return std::nullopt;
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
    // Checked at every digit, so the 64-bit value cannot overflow. The extra 1 lets -2147483648
    // through; the test after the sign then refuses +2147483648.
    if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace state
