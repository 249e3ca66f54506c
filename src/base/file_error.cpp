/*
 * Turns a failed file operation into a FileResult with two texts, one passed through text::tr for
 * the player and one in English for standard error. System error numbers go through io_failure,
 * which sorts the number twice, once for each text, so the two switches must keep the same groups
 * of cases. The other failures carry fixed texts.
 */
#include "base/file_error.h"

#include <cerrno>
#include <cstring>

#include "base/translation.h"

namespace base {

namespace {

std::string cannot_open_text() {
  return text::tr("ﾌｧｲﾙを開けません");
}

// The English of io_error_text's cases; for the last, the error's own name ("EMFILE").
std::string io_error_reason(int error_number) {
  switch (error_number) {
    case ENOENT:
    case ENOTDIR:
      return "no such file";
    case EACCES:
    case EPERM:
    case EROFS:
      return "access denied";
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
      return "no space left on the disk";
    case EISDIR:
      return "not a regular file";
    default:
#ifdef __GLIBC__
      // The error's name alone, whatever language the C library's own texts speak.
      if (const char* name = ::strerrorname_np(error_number)) {
        return std::string("input/output error (") + name + ")";
      }
#endif
      // Also reached with glibc when strerrorname_np knows no such number and gives null: 9999
      // then reads "input/output error (9999)".
      return "input/output error (" + std::to_string(error_number) + ")";
  }
}

}  // namespace

FileResult io_failure(int error_number) {
  return FileResult::failure(io_error_text(error_number), io_error_reason(error_number));
}

FileResult not_regular_failure() {
  return FileResult::failure(cannot_open_text(), "not a regular file");
}

FileResult too_large_failure() {
  return FileResult::failure(text::tr("ﾌｧｲﾙが大きすぎます"), "too large for a file of the game");
}

FileResult not_a_number_failure() {
  return FileResult::failure(text::tr("入力値が数値ではありません"),
                             "a line that holds a number holds none");
}

std::string io_error_text(int error_number) {
  switch (error_number) {
    case ENOENT:
    case ENOTDIR:
      return text::tr("ﾌｧｲﾙが見つかりません");
    case EACCES:
    case EPERM:
    case EROFS:
      return text::tr("ﾌｧｲﾙへのｱｸｾｽが拒否されました");
    case ENOSPC:
    // Counts as a full disk here, as after a failed write. read_file meets the same number for a
    // file that outgrows kMaxReadBytes, and answers with too_large_failure instead of coming here.
    case EFBIG:
    case EDQUOT:
      return text::tr("ﾃﾞｨｽｸに空きがありません");
    case EISDIR:
      return cannot_open_text();
    default:
      return text::tr("ﾌｧｲﾙの入出力ｴﾗｰです");
  }
}

std::string error_box_text(const FileResult& failure) {
  return failure.message + ".";
}

}  // namespace base
