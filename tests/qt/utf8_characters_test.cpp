// The C library's character type, which Xlib writes the windows' titles in, made UTF-8.

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include <langinfo.h>

#include "qt/utf8_characters.h"

namespace {

// Puts the locale back as it was after each test.
class Utf8Characters : public ::testing::Test {
 protected:
  void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

 private:
  std::string saved_ = std::setlocale(LC_ALL, nullptr);
};

TEST_F(Utf8Characters, AreTakenInPlaceOfAnotherCharacterSetAndLeaveTheOtherCategories) {
  for (const char* locale : {"C", "POSIX"}) {
    SCOPED_TRACE(locale);
    std::setlocale(LC_ALL, locale);
    qt::use_utf8_characters();
    EXPECT_STREQ(::nl_langinfo(CODESET), "UTF-8");
    EXPECT_STREQ(std::setlocale(LC_MESSAGES, nullptr), "C");
  }
}

TEST_F(Utf8Characters, LeaveAUtf8LocaleAsItIs) {
  std::setlocale(LC_ALL, "C.utf8");
  qt::use_utf8_characters();
  EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C.utf8");
}

}  // namespace
