/*
 * Pins the text form of a saved record, one value to a line in a fixed order, and how the reader
 * takes short, edited or damaged files. Most tests write a record with write_save, change some
 * lines and read it back with read_save. The result answers two questions: ok, whether reading met
 * no error, and whole, whether the file held the full record. A file that is cut short can be ok
 * without being whole. Comments count lines from 1, while the vectors of lines count from 0.
 */
#include "state/save_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/sjis.h"

namespace {

// A record with a different value in every field.
state::tmy distinct_record() {
  state::tmy my;
  my.name = sjis::from_utf8("ゾエル　二世");
  my.misc_n = -17;
  my.lv = 23;
  my.max_hp = 61;
  my.max_mp = 11;
  // Negative values have to survive the trip too, here and in misc_n and wins.
  my.hp = -3;
  my.mp = 9;
  my.exp = 98;
  my.gold = 2147483647;
  my.dist = 77;
  my.story = 4;
  for (int i = 0; i < 513; ++i)
    my.misc_b[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 7);
  // Gives 0, 1, 2, 0 and so on, so a table shifted by one line does not compare equal.
  for (int i = 0; i < 513; ++i) my.land.set(i, i % 3);
  my.job = 12;
  my.ten = 5;
  my.magic = 1;
  my.extra = 0;
  for (int i = 0; i <= 100; ++i) my.job_lv.set(i, 1 + i % 5);
  my.point = 4321;
  // Written as a difference because 2147483648 does not fit an int, so its negation would not be
  // an int expression.
  my.wins = -2147483647 - 1;
  return my;
}

// Needs CR LF after the last line as well. Without it find gives npos, end + 2 wraps round to 1
// and the loop starts over.
std::vector<std::string> lines_of(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find("\r\n", start);
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The file carries the job levels 0 to 50 only: b keeps its own past them.
void expect_same(const state::tmy& a, const state::tmy& b) {
  // Levels 51 to 100 are copied over from b first, so that the one comparison below covers all the
  // rest of the record.
  state::tmy carried = a;
  for (int i = 51; i <= 100; ++i) carried.job_lv.set(i, b.job_lv.get(i));
  EXPECT_EQ(carried, b);
}

TEST(SaveFile, WritesTheLinesInTheirOrder) {
  std::string bytes = state::write_save(distinct_record());
  // Checked before the split, because lines_of depends on this ending.
  ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  std::vector<std::string> lines = lines_of(bytes);
  // 11 lines from name to story, 513 misc bytes, 513 lands, 4 from job to extra, 51 job levels,
  // then point and wins: 1094.
  ASSERT_EQ(lines.size(), 1094u);
  EXPECT_EQ(lines[0], sjis::from_utf8("ゾエル　二世"));
  EXPECT_EQ(lines[1], "-17");
  EXPECT_EQ(lines[2], "23");
  EXPECT_EQ(lines[8], "2147483647");
  EXPECT_EQ(lines[10], "4");              // story, line 11
  EXPECT_EQ(lines[11], "0");              // misc_b[0], line 12
  EXPECT_EQ(lines[12], "7");              // misc_b[1]
  EXPECT_EQ(lines[523], "0");             // misc_b[512] = 512 * 7 mod 256
  EXPECT_EQ(lines[524], "0");             // land[0], line 525
  EXPECT_EQ(lines[525], "1");             // land[1]
  EXPECT_EQ(lines[1036], "2");            // land[512]
  EXPECT_EQ(lines[1037], "12");           // job, line 1038
  EXPECT_EQ(lines[1038], "5");            // ten
  EXPECT_EQ(lines[1039], "1");            // magic
  EXPECT_EQ(lines[1040], "0");            // extra
  EXPECT_EQ(lines[1041], "1");            // job_lv[0], line 1042
  EXPECT_EQ(lines[1091], "1");            // job_lv[50] = 1 + 50 % 5
  EXPECT_EQ(lines[1092], "4321");         // point, line 1093
  EXPECT_EQ(lines[1093], "-2147483648");  // wins
}

TEST(SaveFile, RoundTripsEveryField) {
  state::tmy original = distinct_record();
  state::tmy loaded;
  // Set before the read, to show that read_save leaves levels past 50 alone and does not clear
  // them.
  loaded.job_lv.set(51, 3);  // not in the file: stays
  ASSERT_TRUE(state::read_save(state::write_save(original), loaded).ok);
  expect_same(original, loaded);
  EXPECT_EQ(loaded.job_lv.get(51), 3);
}

TEST(SaveFile, LastLineWithoutItsLineEndLoadsTheSame) {
  std::string bytes = state::write_save(distinct_record());
  state::tmy loaded;
  ASSERT_TRUE(state::read_save(bytes.substr(0, bytes.size() - 2), loaded).ok);
  expect_same(distinct_record(), loaded);
}

TEST(SaveFile, MiscBytesKeepTheLowEightBits) {
  std::string bytes = state::write_save(state::tmy{});
  std::vector<std::string> lines = lines_of(bytes);
  // Index 11 is misc_b[0]. 300 is 256 + 44, so 44 remains; -1 has all low bits set and becomes
  // 255, and is written back as 255.
  lines[11] = "300";
  lines[12] = "-1";
  std::string edited;
  for (const std::string& l : lines) edited += l + "\r\n";
  state::tmy loaded;
  ASSERT_TRUE(state::read_save(edited, loaded).ok);
  EXPECT_EQ(loaded.misc_b[0], 44);
  EXPECT_EQ(loaded.misc_b[1], 255);
  EXPECT_EQ(lines_of(state::write_save(loaded))[12], "255");
}

TEST(SaveFile, FileCutAfterLine11LoadsWhatItHasAndZeroForTheRest) {
  std::vector<std::string> lines = lines_of(state::write_save(distinct_record()));
  std::string cut;
  for (int i = 0; i < 11; ++i) cut += lines[static_cast<std::size_t>(i)] + "\r\n";
  state::tmy loaded;
  // A file that ends early is no error. The numbers past its end read as 0.
  ASSERT_TRUE(state::read_save(cut, loaded).ok);
  EXPECT_EQ(loaded.name, distinct_record().name);
  EXPECT_EQ(loaded.story, 4);
  // It was 35 in the record that was written, so the 0 comes from the missing line.
  EXPECT_EQ(loaded.misc_b[5], 0);
  EXPECT_EQ(loaded.land.get(1), 0);
  EXPECT_EQ(loaded.job, 0);
  EXPECT_EQ(loaded.wins, 0);
}

TEST(SaveFile, LettersOnLine3FailAndKeepWhatWasReadBefore) {
  std::vector<std::string> lines = lines_of(state::write_save(distinct_record()));
  // Index 2 is the level. Everything before it is kept, and nothing after it is read.
  lines[2] = "abc";
  std::string edited;
  for (const std::string& l : lines) edited += l + "\r\n";
  state::tmy loaded;
  base::FileResult result = state::read_save(edited, loaded);
  EXPECT_FALSE(result.ok);
  // The message has no full stop here; the error box that load_data shows for it has one.
  EXPECT_EQ(sjis::to_utf8(result.message), "入力値が数値ではありません");
  EXPECT_EQ(loaded.name, distinct_record().name);
  EXPECT_EQ(loaded.misc_n, -17);
  EXPECT_EQ(loaded.lv, 0);
  EXPECT_EQ(loaded.max_hp, 0);
  EXPECT_EQ(loaded.wins, 0);
}

TEST(SaveFile, BlankLinesAndTextAfterANumberAreSkipped) {
  // The two blank lines are passed over on the way to 5. From "12 34" the 12 is taken and the rest
  // of the line dropped, so the next number meets the end of the file and is 0, not 34.
  std::string bytes = "name\r\n\r\n\r\n5\r\n12 34\r\n";
  state::tmy loaded;
  ASSERT_TRUE(state::read_save(bytes, loaded).ok);
  EXPECT_EQ(loaded.misc_n, 5);
  EXPECT_EQ(loaded.lv, 12);
  EXPECT_EQ(loaded.max_hp, 0);
}

}  // namespace

// Only a file that holds every line of the record stands for it; the game keeps any other
// aside before it saves over it.
TEST(SaveFile, OnlyAFileWithEveryLineLoadsWhole) {
  // Gives a complete save whose name is the only thing changed, for the cases about the length of
  // the name.
  auto named = [](std::string name) {
    state::tmy my = distinct_record();
    my.name = std::move(name);
    return state::write_save(my);
  };
  std::string bytes = state::write_save(distinct_record());
  std::string bad_number = bytes;
  bad_number.replace(bad_number.find("\r\n") + 2, 0, "x");  // line 2 now starts with a letter
  std::string stray_end = bytes;
  // The CR LF found from position 40 on ends the line of exp, so the byte replaced is the first
  // digit of gold. From there on the file counts as ended.
  stray_end[stray_end.find("\r\n", 40) + 2] = 26;  // a byte 26 ends the file early
  struct Case {
    const char* what;
    std::string bytes;
    bool whole;
  };
  // For the missing last number, rfind starts before the final CR LF and so finds the one ahead of
  // it; the cut removes the line of wins and keeps the line end before. Extra lines do no harm,
  // but a name above the limit makes the file not whole.
  const Case cases[] = {
      {"every line", bytes, true},
      {"the last line end missing", bytes.substr(0, bytes.size() - 2), true},
      {"more after the last line", bytes + "extra\r\n", true},
      {"empty", "", false},
      {"only the name", "zoel\r\n", false},
      {"the last number missing", bytes.substr(0, bytes.rfind("\r\n", bytes.size() - 3) + 2),
       false},
      {"a byte 26 early", stray_end, false},
      {"a bad number", bad_number, false},
      {"the longest name a record holds", named(std::string(state::kMaxNameBytes, 'x')), true},
      {"a name one byte longer", named(std::string(state::kMaxNameBytes + 1, 'x')), false},
  };
  for (const Case& c : cases) {
    state::tmy loaded;
    EXPECT_EQ(state::read_save(c.bytes, loaded).whole, c.whole) << c.what;
  }
}
