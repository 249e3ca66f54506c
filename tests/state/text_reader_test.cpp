/*
 * Pins how data files are cut into lines and numbers. read_line and read_number move through the
 * same text, so a test can mix them. Past the end a line is empty and a number 0, whereas text
 * that is no number gives nullopt.
 */
#include "state/text_reader.h"

#include <gtest/gtest.h>

namespace {

using state::TextReader;

TEST(TextReader, LineEndsAtCrWithItsLfAndNotAtALoneLf) {
  TextReader in(std::string("one\r\ntwo\rthree\nstill three\r\n\r\nlast"));
  EXPECT_EQ(in.read_line(), "one");
  EXPECT_EQ(in.read_line(), "two");
  EXPECT_EQ(in.read_line(), "three\nstill three");
  EXPECT_EQ(in.read_line(), "");
  EXPECT_EQ(in.read_line(), "last");
  EXPECT_EQ(in.read_line(), "");  // past the end
}

TEST(TextReader, Byte26EndsTheFile) {
  // The literal is split after \x1A because a hex escape takes every hex digit that follows, and
  // the c would be one.
  TextReader in(
      std::string("a\r\nb\x1A"
                  "c\r\n5\r\n"));
  EXPECT_EQ(in.read_line(), "a");
  EXPECT_EQ(in.read_line(), "b");
  EXPECT_EQ(in.read_line(), "");
  // The 5 lies behind byte 26 and is never seen.
  EXPECT_EQ(in.read_number(), 0);
}

TEST(TextReader, LinesOfAnyLength) {
  std::string longline(100000, 'x');
  TextReader in(longline + "\r\n7\r\n");
  EXPECT_EQ(in.read_line(), longline);
  EXPECT_EQ(in.read_number(), 7);
}

TEST(TextReader, NumbersSkipBlanksAcrossLinesAndTheRestOfTheirLine) {
  // Byte 1 before "+8" is skipped like a blank. That line is read in a second reader below.
  TextReader in(std::string("\r\n  \t\r\n12 34\r\n-5xyz\r\n\x01+8\r\n"));
  EXPECT_EQ(in.read_number(), 12);            // blank lines passed over, "34" ignored
  EXPECT_EQ(in.read_number(), std::nullopt);  // "-5xyz" is no number
  TextReader rest(std::string("\x01+8\r\n99"));
  EXPECT_EQ(rest.read_number(), 8);
  EXPECT_EQ(rest.read_number(), 99);  // last line without CR LF
  EXPECT_EQ(rest.read_number(), 0);   // end of file: 0, no error
}

TEST(TextReader, NumberTakesAtMost32Bytes) {
  // 32 zeros then 5: only the zeros are read, the 5 is skipped with the line.
  TextReader in(std::string(32, '0') + "5\r\n3\r\n");
  // With all 33 digits the value would be 5, so the 0 proves the cut.
  EXPECT_EQ(in.read_number(), 0);
  EXPECT_EQ(in.read_number(), 3);
}

TEST(ParseInt32, Table) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> value;
  };
  // The entire text has to be a number: "1.5" and "1e3" give nothing rather than 1. One step
  // outside the 32-bit range gives nothing as well, instead of wrapping.
  const Case cases[] = {
      {"0", 0},
      {"-0", 0},
      {"007", 7},
      {"+15", 15},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"1.5", std::nullopt},
      {"--1", std::nullopt},
      {"1e3", std::nullopt},
      {"\x82\x50", std::nullopt},  // a full-width digit
  };
  for (const Case& c : cases) EXPECT_EQ(state::parse_int32(c.text), c.value) << c.text;
}

}  // namespace
