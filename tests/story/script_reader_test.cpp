/*
 * Checks how a chapter's text becomes a fixed array of records, each a command line and an
 * argument line, and which chapters are accepted. Most tests build the bytes from single lines and
 * hand them to read_story_lines; the ones about load_chapter go through files in a temporary
 * folder. The checks on overlong texts and on equal steps look no further than the record that
 * ends the chapter.
 */
#include "story/script_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/sjis.h"
#include "fakes/temp_folder.h"

namespace {

using story::read_story_lines;

TEST(ScriptReader, RecordsAreLinePairsByTheDataFilesLineRules) {
  // CR LF, a lone CR, and a lone LF that stays inside its line.
  story::StoryLines lines = read_story_lines("hai\r\nbg.bmp\rface.bmp\r\na\nb\r\n\r\n\r\nend");
  EXPECT_EQ(lines[0].cmd, "hai");
  EXPECT_EQ(lines[0].arg, "bg.bmp");
  EXPECT_EQ(lines[1].cmd, "face.bmp");
  EXPECT_EQ(lines[1].arg, "a\nb");
  EXPECT_EQ(lines[2].cmd, "");
  EXPECT_EQ(lines[2].arg, "");
  EXPECT_EQ(lines[3].cmd, "end");
  EXPECT_EQ(lines[3].arg, "");
}

TEST(ScriptReader, AShortFileLeavesEmptyRecordsAndByte26EndsIt) {
  // Byte 26 cuts the file right after "hello", so the "end" written behind it does not become
  // record 1.
  story::StoryLines lines = read_story_lines("face.bmp\r\nhello\x1A\r\nend\r\n\r\n");
  EXPECT_EQ(lines[0].arg, "hello");
  for (std::size_t i = 1; i < lines.size(); ++i) {
    EXPECT_TRUE(lines[i].cmd.empty() && lines[i].arg.empty()) << i;
  }
}

TEST(ScriptReader, ReadsExactly513RecordsAndNoLineAfterThem) {
  // 520 pairs are seven more than the 513 records, whose indexes run from 0 to 512.
  std::string bytes;
  for (int i = 0; i < 520; ++i)
    bytes += "c" + std::to_string(i) + "\r\na" + std::to_string(i) + "\r\n";
  story::StoryLines lines = read_story_lines(bytes);
  EXPECT_EQ(lines[512].cmd, "c512");
  EXPECT_EQ(lines[512].arg, "a512");
}

TEST(ScriptReader, ChapterFilesLieInDat) {
  fakes::TempFolder folder;
  folder.write("dat/story3.dat", sjis::from_utf8("ミミ.bmp\r\nこんにちは\r\n"));
  story::StoryLines lines;
  ASSERT_TRUE(story::load_chapter(folder.path(), 3, lines).ok);
  EXPECT_EQ(sjis::to_utf8(lines[0].arg), "こんにちは");

  // A mark to tell whether a failed load touches the caller's lines. They have to stay as they
  // were.
  lines[0].arg = "kept";
  base::FileResult missing = story::load_chapter(folder.path(), 4, lines);
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(sjis::to_utf8(missing.message), "ﾌｧｲﾙが見つかりません");
  EXPECT_EQ(lines[0].arg, "kept");
}

TEST(ScriptReader, TheFirstOverlongTextIsNamedByItsLineAmongTheRecordsThatRun) {
  // The limit itself still fits. One byte more is too long.
  const std::string fits(story::kMaxTextBytes, 'a');
  const std::string overlong(story::kMaxTextBytes + 1, 'a');
  struct Case {
    std::vector<std::string> lines;
    std::optional<int> expected;
  };
  const Case cases[] = {
      {{"face.bmp", fits, "", fits, "end", ""}, std::nullopt},
      {{"face.bmp", "a", "", overlong, "", overlong, "end", ""}, 4},
      {{"hai", "bg.bmp", "mid", "theme.mid", "face.bmp", overlong}, 6},
      // Arguments of commands are file names, not texts.
      {{"hai", overlong, "mid", overlong, "", "a", "end", ""}, std::nullopt},
      // Records after the chapter's end never run.
      {{"", "a", "end", "", "", overlong}, std::nullopt},
      {{"", "a", "clear", overlong, "", overlong}, std::nullopt},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    std::string bytes;
    for (const std::string& line : cases[i].lines) bytes += line + "\r\n";
    EXPECT_EQ(story::first_overlong_text(read_story_lines(bytes)), cases[i].expected)
        << "case " << i;
  }
}

// Two editions of a chapter run the same steps when only their texts differ.
TEST(ScriptReader, SameStepsMeansTheSameCommandsPicturesTunesAndFacesUpToTheEnd) {
  // Turns a list of lines into records, so that the cases can be written as they would stand in a
  // file.
  auto lines = [](const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return read_story_lines(bytes);
  };
  // Five records: a background, a tune, a text with a face, a text without a new face, and the
  // end.
  const story::StoryLines japanese =
      lines({"hai", "bg.bmp", "mid", "theme.mid", "face.bmp", "一", "", "二", "end", ""});
  struct Case {
    std::vector<std::string> english;
    bool same;
  };
  // Texts may differ or be empty, and so may the argument of "end". Another background, tune or
  // face, a missing text step, or "clear" in place of "end" makes the steps different.
  const Case cases[] = {
      {{"hai", "bg.bmp", "mid", "theme.mid", "face.bmp", "one", "", "two", "end", ""}, true},
      {{"hai", "bg.bmp", "mid", "theme.mid", "face.bmp", "", "", "", "end", "after"}, true},
      // What follows the end never runs.
      {{"hai", "bg.bmp", "mid", "theme.mid", "face.bmp", "one", "", "two", "end", "", "x", "y"},
       true},
      {{"hai", "other.bmp", "mid", "theme.mid", "face.bmp", "one", "", "two", "end", ""}, false},
      {{"hai", "bg.bmp", "mid", "sad.mid", "face.bmp", "one", "", "two", "end", ""}, false},
      {{"hai", "bg.bmp", "mid", "theme.mid", "face2.bmp", "one", "", "two", "end", ""}, false},
      {{"hai", "bg.bmp", "mid", "theme.mid", "face.bmp", "one", "end", ""}, false},
      {{"hai", "bg.bmp", "mid", "theme.mid", "face.bmp", "one", "", "two", "clear", ""}, false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(story::same_steps(japanese, lines(cases[i].english)), cases[i].same) << "case " << i;
  }
}

TEST(ScriptReader, AChapterWithAnOverlongTextFailsNamingItsLine) {
  fakes::TempFolder folder;
  folder.write("dat/story2.dat",
               "hai\r\nbg.bmp\r\n\r\n" + std::string(5000, 'a') + "\r\nend\r\n\r\n");
  story::StoryLines lines;
  lines[0].arg = "kept";
  base::FileResult read = story::load_chapter(folder.path(), 2, lines);
  EXPECT_FALSE(read.ok);
  // The message names the file without its folder and gives the line counted from 1.
  EXPECT_EQ(sjis::to_utf8(read.message), "story2.datの4行目の文章が長すぎます");
  EXPECT_EQ(lines[0].arg, "kept");
}

}  // namespace
