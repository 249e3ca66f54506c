#pragma once
// What a failed file operation tells: a short Shift-JIS text for the player's error box, in the
// game's language, and the same in English for standard error.

#include <string>

namespace base {

struct FileResult {
  bool ok = true;
  std::string message;  // Shift-JIS, without the closing full stop
  std::string reason;   // in English, for standard error: "no such file"

  static FileResult success() { return {}; }
  static FileResult failure(std::string text, std::string reason) {
    return {false, std::move(text), std::move(reason)};
  }
};

// The failure of an open, read or write that the system refused with the error number.
FileResult io_failure(int error_number);
// The failure for a file that is no regular file: a folder, a device, a pipe.
FileResult not_regular_failure();
// The failure for a file too large to be one of the game's.
FileResult too_large_failure();
// The failure for a number line that holds no number.
FileResult not_a_number_failure();

// The player's text for an operating-system error number of a failed open, read or write.
std::string io_error_text(int error_number);
// The error box's text: the failure's text and a full stop.
std::string error_box_text(const FileResult& failure);

}  // namespace base
