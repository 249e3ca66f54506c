#include "state/paths.h"

#include <gtest/gtest.h>

#include "state/sjis.h"

namespace {

TEST(Paths, PlainFileNamesStayInTheirFolder) {
  const std::pair<const char*, bool> cases[] = {
      {"face.bmp", true},
      {"表.bmp", true},  // its second byte is 0x5C, a backslash when read alone
      {"..bmp", true},
      {"", false},
      {".", false},
      {"..", false},
      {"../my.dat", false},
      {"sub/face.bmp", false},
      {"..\\face.bmp", false},
      {"/etc/passwd", false},
  };
  for (auto [name, plain] : cases) {
    EXPECT_EQ(state::is_plain_file_name(sjis::from_utf8(name)), plain) << name;
  }
}

}  // namespace
