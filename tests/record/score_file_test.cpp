/*
 * Writes scores out as text and reads text back, so that both directions of the format are pinned
 * to exact bytes. Accepted input is compared field by field. Refused input must throw
 * ScoreFileError with a message that begins with the right line number.
 */
#include "record/score_file.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ScoreFile, WrittenAndReadBack) {
  // The explicit length 6 keeps the NUL byte, where a plain literal would end the string early.
  // The bytes 93 8a 0d 0a 00 78 must come out as two lower-case hex digits each.
  const record::Score score{
      std::string("\x93\x8a\r\n\0x", 6), std::string("\x83\x5d\r\n", 4), {"a\nb\n", "", "c\n"}};
  const std::string text = record::score_text(score);
  EXPECT_TRUE(
      text.starts_with("zandoria-score 2\nsubmission 938a0d0a0078\nstart 835d0d0a\nrun 2\na\nb\n"
                       "run 0\n"));
  const record::Score read = record::read_score(text);
  EXPECT_EQ(read.submission, score.submission);
  EXPECT_EQ(read.start, score.start);
  EXPECT_EQ(read.runs, score.runs);
}

// A score whose first session's save was not kept has no start line; one of the first format
// never had one.
TEST(ScoreFile, WithoutTheStartAndInTheFirstFormat) {
  const record::Score score{"x", std::nullopt, {"a\n"}};
  EXPECT_EQ(record::score_text(score), "zandoria-score 2\nsubmission 78\nrun 1\na\n");
  const record::Score first = record::read_score("zandoria-score 1\nsubmission 78\nrun 1\na\n");
  EXPECT_EQ(first.submission, "x");
  EXPECT_FALSE(first.start);
  EXPECT_EQ(first.runs, std::vector<std::string>{"a\n"});
}

TEST(ScoreFile, RefusesAnythingButTheFormatAtTheLineAtFault) {
  struct Case {
    std::string bytes;
    const char* error;
  };
  // An empty submission is valid, so the later cases use one to reach the lines after it. A count
  // is refused when negative, too large or zero-padded, and a run shorter than its count is
  // reported at its "run" line.
  const Case cases[] = {
      {"", "line 1: expected \"zandoria-score 2\""},
      {"zandoria-score 3\n", "line 1: expected"},
      {"zandoria-score 2\n", "line 2: expected \"submission HEX\""},
      {"zandoria-score 2\nsubmission 0\n", "line 2: the submission must be pairs"},
      {"zandoria-score 2\nsubmission AB\n", "line 2: the submission must be pairs"},
      {"zandoria-score 2\nsubmission \nstart 0g\n", "line 3: the start must be pairs"},
      {"zandoria-score 2\nsubmission \nrun 0\nstart 00\n", "line 4: expected \"run N\""},
      {"zandoria-score 1\nsubmission \nstart 00\n", "line 3: expected \"run N\""},
      {"zandoria-score 2\nsubmission \nrun 2\nx\n", "line 3: the file ends within the run"},
      {"zandoria-score 2\nsubmission \nrun 9999999999\n", "line 3: expected \"run N\""},
      {"zandoria-score 2\nsubmission \nrun -1\n", "line 3: expected \"run N\""},
      {"zandoria-score 2\nsubmission \nrun 01\nx\n", "line 3: expected \"run N\""},
      {"zandoria-score 2\nsubmission \nrun 1\nx", "line 4: cut off"},
  };
  for (const Case& c : cases) {
    try {
      record::read_score(c.bytes);
      // Reached only when the bad text was accepted without a throw.
      ADD_FAILURE() << "read: " << c.bytes;
    } catch (const record::ScoreFileError& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with(c.error)) << c.bytes << ": " << e.what();
    }
  }
}

}  // namespace
