/*
 * Checks how the text of a run file is parsed into a header, steps and an end, and how bad text is
 * refused. The tests pass whole files as strings to read_run() and touch no disk. Most inputs
 * start with a shared valid header, so the line numbers expected in the body follow from its
 * length. Two outcomes are kept apart: a file that merely stops early is read as far as it goes,
 * while one that breaks the format throws a RunFileError whose text begins with the line at fault.
 */
#include "record/run_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kHash(64, 'a');
const std::string kHeader =
    "zandoria-run 1\ngame 1.6.0\nseed 18446744073709551615\nlanguage ja\n"
    "save none\ndata " +
    kHash + "\n";

TEST(RunReader, ReadsHeaderStepsAndEnd) {
  record::Run run = record::read_run(kHeader +
                                     "# key Right\nclick go_b\nkey Z\nanswer yes\n"
                                     "answer no\nclose\nsaved " +
                                     kHash + "\ndraws 12\n");
  EXPECT_EQ(run.header.seed, 18446744073709551615ULL);
  EXPECT_EQ(run.header.save_sha256, "none");
  ASSERT_EQ(run.steps.size(), 5u);
  EXPECT_EQ(run.steps[0].name, "go_b");
  EXPECT_EQ(run.steps[0].line, 8);
  EXPECT_EQ(run.steps[1].kind, record::RunStep::Kind::key);
  EXPECT_TRUE(run.steps[2].yes);
  EXPECT_FALSE(run.steps[3].yes);
  EXPECT_EQ(run.steps[4].kind, record::RunStep::Kind::close);
  ASSERT_TRUE(run.end);
  EXPECT_EQ(run.end->draws, 12u);
  EXPECT_EQ(run.end->draws_line, 14);
}

TEST(RunReader, ReadsTheLanguageSwitchesAsSteps) {
  record::Run run = record::read_run(kHeader + "language en\nclick go_b\nlanguage ja\n");
  ASSERT_EQ(run.steps.size(), 3u);
  EXPECT_EQ(run.steps[0].kind, record::RunStep::Kind::language);
  EXPECT_EQ(run.steps[0].name, "en");
  EXPECT_EQ(run.steps[2].name, "ja");
}

// A session killed, or whose disk filled up, ends wherever its writing stopped: it is read to
// its last whole line and has no end.
TEST(RunReader, ASessionCutOffIsReadToItsLastWholeLineAndHasNoEnd) {
  struct Case {
    std::string bytes;
    std::size_t steps;
    int lines;
    bool cut_in_a_line;
  };
  // Only lines closed by a newline count: the header's six and one click give 7, and the
  // unfinished "clo" adds neither a line nor a step. A saved line without its draws line is no
  // end. "draws 1" without a newline is not taken either, since it may be the beginning of a
  // longer number such as 12.
  const Case cases[] = {
      {kHeader + "click go_b\n", 1, 7, false},
      {kHeader + "click go_b\nclo", 1, 7, true},
      {kHeader + "click go_b\n# key Rig", 1, 7, true},
      {kHeader + "click go_b\nclose\nsaved " + kHash + "\n", 2, 9, false},
      {kHeader + "click go_b\nclose\nsaved " + kHash + "\ndraws 1", 2, 9, true},
      {kHeader + "click go_b\nclose\nsav", 2, 8, true},
  };
  for (const Case& c : cases) {
    record::Run run = record::read_run(c.bytes);
    EXPECT_FALSE(run.end) << c.bytes;
    EXPECT_EQ(run.steps.size(), c.steps) << c.bytes;
    EXPECT_EQ(run.lines, c.lines) << c.bytes;
    EXPECT_EQ(run.cut_in_a_line, c.cut_in_a_line) << c.bytes;
  }
}

TEST(RunReader, RefusesAnythingButTheFormatAtTheLineAtFault) {
  struct Case {
    std::string bytes;
    const char* error;
  };
  // The header must be whole, so an early stop there is an error, unlike one in the body. Numbers
  // may have no sign or leading zero. An unfinished last line is still refused for a bad byte, for
  // being too long, or for following the end. The last case is 17 MiB, and its error names the
  // size instead of a line.
  const Case cases[] = {
      {"", "line 1: the header ends early"},
      {"zandoria-run 2\n", "line 1: a run file of another format version"},
      {"zandoria-run 99999999999999999999999\n", "line 1: zandoria-run must be a whole number"},
      {"zandoria-run 01\n", "line 1: zandoria-run must be a whole number"},
      {"zandoria-run 1\ngame \n", "line 2: game must be one word"},
      {"zandoria-run 1", "line 1: the header ends early"},
      {"zandoria-run 1\ngame 1.6.0\nseed 1\nlanguage ja\nsave none\ndata aaa",
       "line 6: the header ends early"},
      {"zandoria-run 1\r\n", "line 1: a byte that is no printable ASCII"},
      {"zandoria-run 1\ngame 1 2\nseed 1\nlanguage ja\nsave none\ndata " + kHash + "\n",
       "line 2: game must be one word"},
      {"zandoria-run 1\ngame 1\nseed -1\nlanguage ja\nsave none\ndata " + kHash + "\n",
       "line 3: seed must be a whole number"},
      {"zandoria-run 1\ngame 1\nseed 1\nlanguage de\nsave none\ndata " + kHash + "\n",
       "line 4: language must be ja or en"},
      {"zandoria-run 1\ngame 1\nseed 1\nlanguage ja\nsave ABC\ndata " + kHash + "\n",
       "line 5: save must be 64 lower-case hexadecimal digits or none"},
      {"zandoria-run 1\ngame 1\nseed 1\nlanguage ja\ndata " + kHash + "\nsave none\n",
       "line 5: expected \"save ...\""},
      {kHeader + "click go_b\nclick\n", "line 8: neither a step"},
      {kHeader + "click ../x\n", "line 7: neither a step"},
      {kHeader + "key F13\n", "line 7: neither a step"},
      {kHeader + "answer escape\n", "line 7: neither a step"},
      {kHeader + "click " + std::string(300, 'a') + "\n", "line 7: longer than 200"},
      {kHeader + "click \xe3\x81\x82\n", "line 7: a byte that is no printable ASCII"},
      {kHeader + "language de\n", "line 7: neither a step"},
      {kHeader + "saved none\ndraws x\n", "line 8: draws must be a whole number"},
      {kHeader + "saved none\ndraws 1\nclick go_b\n", "line 9: a line after the run's end"},
      {kHeader + "saved none\ndraws 1\nclick", "line 9: a line after the run's end"},
      {kHeader + "click go_b\nclose\xff", "line 8: a byte that is no printable ASCII"},
      {kHeader + "click go_b\n" + std::string(300, '#'), "line 8: longer than 200"},
      {kHeader + std::string(std::size_t{17} << 20, '#'), "larger than"},
  };
  for (const Case& c : cases) {
    try {
      record::read_run(c.bytes);
      // Reached only when read_run() threw nothing. The text is cut to 80 bytes because one of the
      // cases is many megabytes long.
      ADD_FAILURE() << "read: " << c.bytes.substr(0, 80);
    } catch (const record::RunFileError& e) {
      // Only the start of the message is compared, so the cases fix the line and the reason but
      // leave the rest of the wording free.
      EXPECT_TRUE(std::string(e.what()).starts_with(c.error)) << e.what();
    }
  }
}

}  // namespace
