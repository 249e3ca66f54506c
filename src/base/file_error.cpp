#include "base/file_error.h"

#include <cerrno>

#include "base/sjis.h"

namespace base {

std::string io_error_text(int error_number) {
  switch (error_number) {
    case ENOENT:
    case ENOTDIR:
      return sjis::lit("ﾌｧｲﾙが見つかりません");
    case EACCES:
    case EPERM:
    case EROFS:
      return sjis::lit("ﾌｧｲﾙへのｱｸｾｽが拒否されました");
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
      return sjis::lit("ﾃﾞｨｽｸに空きがありません");
    case EISDIR:
      return cannot_open_text();
    default:
      return sjis::lit("ﾌｧｲﾙの入出力ｴﾗｰです");
  }
}

std::string cannot_open_text() {
  return sjis::lit("ﾌｧｲﾙを開けません");
}

std::string too_large_text() {
  return sjis::lit("ﾌｧｲﾙが大きすぎます");
}

std::string not_a_number_text() {
  return sjis::lit("入力値が数値ではありません");
}

std::string error_box_text(const FileResult& failure) {
  return failure.message + ".";
}

}  // namespace base
