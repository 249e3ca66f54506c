// The English edition's data, which the generator writes from assets/en/ into en/dat/ and
// en/ui/: the Japanese game's files in English, step for step and number for number, each story
// text within the story window's bytes, and the window's pictures that carry words drawn anew.
// How wide the names and the staff roll's lines may be is measured with the window's fonts
// (tests/qt/english_fit_test.cpp).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "base/sjis.h"
#include "datagen/generate.h"
#include "datagen/source_file.h"
#include "fakes/temp_folder.h"
#include "file_formats.h"
#include "state/data_files.h"
#include "state/story.h"
#include "state/text_reader.h"

namespace {

namespace fs = std::filesystem;

// Both editions, generated once for the suite.
class EnglishData : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new fakes::TempFolder;
    datagen::generate(ZANDORIA_ASSETS, folder_->path());
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }

  static std::string japanese(const std::string& name) { return folder_->read("dat/" + name); }
  static std::string english(const std::string& name) { return folder_->read("en/dat/" + name); }

  static fakes::TempFolder* folder_;
};

fakes::TempFolder* EnglishData::folder_ = nullptr;

std::string story_file(int chapter) {
  return "story" + std::to_string(chapter) + ".dat";
}

std::vector<std::string> english_files() {
  std::vector<std::string> files = {"name.dat", "job.dat", "staff.dat"};
  for (int n = state::kFirstChapter; n <= state::kFinalChapter; ++n) {
    files.push_back(story_file(n));
  }
  return files;
}

TEST_F(EnglishData, EveryTextFileIsWrittenInAsciiWithTheJapaneseFilesLineCount) {
  for (const auto& name : english_files()) {
    SCOPED_TRACE(name);
    std::string bytes = english(name);
    std::string original = japanese(name);
    ASSERT_FALSE(bytes.empty());
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'),
              std::count(original.begin(), original.end(), '\n'));
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'),
              std::count(bytes.begin(), bytes.end(), '\n'));
  }
}

struct Step {
  std::string cmd;
  std::string arg;
  bool operator==(const Step&) const = default;
};

void PrintTo(const Step& step, std::ostream* os) {
  *os << "{" << sjis::to_utf8(step.cmd) << ", " << sjis::to_utf8(step.arg) << "}";
}

// A chapter's records up to its "end" or "clear", with each text replaced by "text" (an
// empty text stays empty): what runs, without what it says.
std::vector<Step> steps_of(const std::string& script) {
  static const std::set<std::string> commands = {"hai", "mid", "end", "clear"};
  state::TextReader in(script);
  std::vector<Step> steps;
  for (int r = 0; r < 513; ++r) {
    Step step{in.read_line(), in.read_line()};
    bool text = !commands.contains(step.cmd);
    if (text && !step.arg.empty()) step.arg = "text";
    steps.push_back(step);
    if (step.cmd == "end" || step.cmd == "clear") break;
  }
  return steps;
}

// The same tunes and pictures at the same steps, faces included, so that the chapter's pace and
// music cues are those of the Japanese one.
TEST_F(EnglishData, ChaptersRunTheJapaneseStepsWithTheirOwnTexts) {
  for (int n = state::kFirstChapter; n <= state::kFinalChapter; ++n) {
    SCOPED_TRACE(story_file(n));
    auto japanese_steps = steps_of(japanese(story_file(n)));
    auto english_steps = steps_of(english(story_file(n)));
    EXPECT_EQ(english_steps, japanese_steps);
    EXPECT_EQ(english_steps.back().cmd, n < state::kFinalChapter ? "end" : "clear");
  }
}

// The story window holds three lines of its text beside the "OK" button: 90 ASCII letters.
TEST_F(EnglishData, StoryTextsFitTheStoryWindow) {
  for (int n = state::kFirstChapter; n <= state::kFinalChapter; ++n) {
    state::TextReader in(english(story_file(n)));
    for (int r = 0; r < 513; ++r) {
      in.read_line();
      std::string arg = in.read_line();
      EXPECT_LE(arg.size(), 90u) << story_file(n) << ": " << arg;
    }
  }
}

// A name takes the place of the Japanese one in the status panel, the enemy line and the messages:
// every number named in Japanese is named in English, and no other. How wide a name may be is
// measured in the places that show it, with the window's fonts (tests/qt/english_fit_test.cpp);
// the generator only keeps a name to the longest Japanese one's 16 Shift-JIS bytes.
TEST_F(EnglishData, EveryJapaneseNameHasAnEnglishOne) {
  struct List {
    const char* file;
    int count;
  };
  for (const auto& [file, count] :
       {List{"name.dat", state::kNameLines}, List{"job.dat", state::kJobLines}}) {
    auto ja = state::read_data_lines(japanese(file), count);
    auto en = state::read_data_lines(english(file), count);
    for (std::size_t n = 0; n < ja.size(); ++n) {
      SCOPED_TRACE(std::string(file) + " line " + std::to_string(n) + ": " + en[n]);
      EXPECT_EQ(en[n].empty(), ja[n].empty()) << sjis::to_utf8(ja[n]);
      EXPECT_LE(en[n].size(), 16u);
    }
  }
}

// As many lines as the Japanese roll, so that both last as long. Each line fits the story
// picture's 300 pixels as measured with the roll's font (tests/qt/english_fit_test.cpp).
TEST_F(EnglishData, TheStaffRollLastsAsLongAsTheJapaneseOne) {
  auto ja = state::read_data_lines(japanese("staff.dat"), state::kStaffLines);
  auto en = state::read_data_lines(english("staff.dat"), state::kStaffLines);
  EXPECT_EQ(std::find(en.begin(), en.end(), "end") - en.begin(),
            std::find(ja.begin(), ja.end(), "end") - ja.begin());
}

// The colours that a 24-bit BMP read by read_bmp shows.
std::set<std::uint32_t> colours_of(const std::string& bytes, const datagen_test::BmpInfo& info) {
  std::set<std::uint32_t> colours;
  for (int y = 0; y < info.height; ++y) {
    for (int x = 0; x < info.width; ++x) colours.insert(datagen_test::bmp_pixel(bytes, info, x, y));
  }
  return colours;
}

// Each English picture stands in for the Japanese one of its name: as large, in the game's
// format, drawn in no colour the Japanese one does not show, and drawn anew. The title logo
// carries the game's name, so it is among them.
TEST_F(EnglishData, PicturesThatCarryWordsAreDrawnAnewInTheJapaneseOnesSizeAndColours) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder_->path() / "en" / "ui")) {
    names.insert(entry.path().filename().string());
  }
  EXPECT_TRUE(names.contains("title_logo.bmp"));
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    std::string en = folder_->read("en/ui/" + name);
    std::string ja = folder_->read("ui/" + name);
    auto en_info = datagen_test::read_bmp(en);
    auto ja_info = datagen_test::read_bmp(ja);
    ASSERT_TRUE(en_info.has_value());
    ASSERT_TRUE(ja_info.has_value());
    EXPECT_EQ(en_info->width, ja_info->width);
    EXPECT_EQ(en_info->height, ja_info->height);
    EXPECT_EQ(en_info->bits, 24);
    EXPECT_EQ(en_info->compression, 0);
    EXPECT_TRUE(en_info->sizes_agree);
    EXPECT_NE(en, ja);
    auto en_colours = colours_of(en, *en_info);
    auto ja_colours = colours_of(ja, *ja_info);
    EXPECT_TRUE(
        std::includes(ja_colours.begin(), ja_colours.end(), en_colours.begin(), en_colours.end()));
  }
}

// An English picture takes the place of one of the window's: a source of another name, or of
// another size, stops the generator with its file.
TEST(EnglishSources, APictureMustBeOneOfTheWindowsAtItsSize) {
  struct Case {
    const char* source;
    const char* message;
  };
  for (const auto& [source, message] :
       {Case{"logo.txt", ": the window has no picture logo.bmp"},
        Case{"glyph_continue.txt", ": the picture is 2 × 1 pixels, it must be 20 × 20"}}) {
    SCOPED_TRACE(source);
    fakes::TempFolder folder;
    fs::copy(ZANDORIA_ASSETS, folder.path() / "assets", fs::copy_options::recursive);
    const std::string picture = std::string("assets/en/pictures/ui/") + source;
    folder.write(picture, "grid\nuu\n");
    try {
      datagen::generate(folder.path() / "assets", folder.path() / "out");
      FAIL() << "no error";
    } catch (const datagen::SourceError& e) {
      EXPECT_EQ(std::string(e.what()), (folder.path() / picture).string() + message);
    }
  }
}

// An English source is read by the same checks as a Japanese one: a fault names its file and
// line and stops the generator.
TEST(EnglishSources, AFaultNamesTheEnglishFileAndLine) {
  fakes::TempFolder folder;
  fs::copy(ZANDORIA_ASSETS, folder.path() / "assets", fs::copy_options::recursive);
  const std::string chapter = "assets/en/text/story/chapter4.txt";
  folder.write(chapter, "mid sad.mid\nhai temple.bmp\nZoel: " + std::string(91, 'a') + "\nend\n");
  try {
    datagen::generate(folder.path() / "assets", folder.path() / "out");
    FAIL() << "no error";
  } catch (const datagen::SourceError& e) {
    EXPECT_EQ(std::string(e.what()),
              (folder.path() / chapter).string() + ":3: text longer than 90 bytes");
  }
}

}  // namespace
