#pragma once
// QUIRK(kept): the game's own line rules, a lone LF and a byte 26 among them.
// Reads the game's text files by their line rules: a line ends at CR, an LF right after that
// CR belongs to the line end, an LF alone does not end a line, and a byte 26 ends the file.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace state {

class TextReader {
 public:
  explicit TextReader(std::string bytes);

  // The whole current line (empty at the end of the file); the reader moves to the next line.
  std::string read_line();

  // A number line. Blanks and control bytes are skipped, across lines; the end of the file
  // gives 0. The number is the run of up to 32 bytes that follows, with an optional sign;
  // the rest of its line is skipped. Nothing when that run is no signed 32-bit decimal.
  std::optional<std::int32_t> read_number();

  // True once a line or a number was asked for after the end of the file: the file was
  // shorter than what was read from it.
  bool ran_out() const { return ran_out_; }

 private:
  void skip_rest_of_line();
  bool at_end() const { return pos_ >= bytes_.size(); }
  unsigned char peek() const { return static_cast<unsigned char>(bytes_[pos_]); }

  std::string bytes_;
  std::size_t pos_ = 0;
  bool ran_out_ = false;
};

// The signed 32-bit decimal value of the text, with an optional sign; nothing otherwise.
std::optional<std::int32_t> parse_int32(const std::string& text);

}  // namespace state
