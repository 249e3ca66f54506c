#include "record/score_file.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ScoreFile, WrittenAndReadBack) {
  const record::Score score{std::string("\x93\x8a\r\n\0x", 6), {"a\nb\n", "", "c\n"}};
  const std::string text = record::score_text(score);
  EXPECT_TRUE(text.starts_with("zandoria-score 1\nsubmission 938a0d0a0078\nrun 2\na\nb\nrun 0\n"));
  const record::Score read = record::read_score(text);
  EXPECT_EQ(read.submission, score.submission);
  EXPECT_EQ(read.runs, score.runs);
}

TEST(ScoreFile, RefusesAnythingButTheFormatAtTheLineAtFault) {
  struct Case {
    std::string bytes;
    const char* error;
  };
  const Case cases[] = {
      {"", "line 1: expected \"zandoria-score 1\""},
      {"zandoria-score 2\n", "line 1: expected"},
      {"zandoria-score 1\n", "line 2: expected \"submission HEX\""},
      {"zandoria-score 1\nsubmission 0\n", "line 2: the submission must be pairs"},
      {"zandoria-score 1\nsubmission AB\n", "line 2: the submission must be pairs"},
      {"zandoria-score 1\nsubmission \nrun 2\nx\n", "line 3: the file ends within the run"},
      {"zandoria-score 1\nsubmission \nrun 9999999999\n", "line 3: expected \"run N\""},
      {"zandoria-score 1\nsubmission \nrun -1\n", "line 3: expected \"run N\""},
      {"zandoria-score 1\nsubmission \nrun 1\nx", "line 4: cut off"},
  };
  for (const Case& c : cases) {
    try {
      record::read_score(c.bytes);
      ADD_FAILURE() << "read: " << c.bytes;
    } catch (const record::ScoreFileError& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with(c.error)) << c.bytes << ": " << e.what();
    }
  }
}

}  // namespace
