#pragma once
// What a failed file operation tells the player: a short Shift-JIS text for the error box.

#include <string>

namespace base {

struct FileResult {
  bool ok = true;
  std::string message;  // Shift-JIS, without the closing full stop

  static FileResult success() { return {}; }
  static FileResult failure(std::string text) { return {false, std::move(text)}; }
};

// The text for an operating-system error number of a failed open, read or write.
std::string io_error_text(int error_number);
// The text for a file that is no regular file: a folder, a device, a pipe.
std::string cannot_open_text();
// The text for a file too large to be one of the game's.
std::string too_large_text();
// The text for a number line that holds no number.
std::string not_a_number_text();
// The error box's text: the failure's text and a full stop.
std::string error_box_text(const FileResult& failure);

}  // namespace base
