#include "base/file_error.h"

#include <cerrno>

#include "base/translation.h"

namespace base {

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
    case EFBIG:
    case EDQUOT:
      return text::tr("ﾃﾞｨｽｸに空きがありません");
    case EISDIR:
      return cannot_open_text();
    default:
      return text::tr("ﾌｧｲﾙの入出力ｴﾗｰです");
  }
}

std::string cannot_open_text() {
  return text::tr("ﾌｧｲﾙを開けません");
}

std::string too_large_text() {
  return text::tr("ﾌｧｲﾙが大きすぎます");
}

std::string not_a_number_text() {
  return text::tr("入力値が数値ではありません");
}

std::string error_box_text(const FileResult& failure) {
  return failure.message + ".";
}

}  // namespace base
