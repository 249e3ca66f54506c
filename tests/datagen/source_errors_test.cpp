// The hand-written sources: what they mean, and faults reported with their file and line.

#include <gtest/gtest.h>

#include <functional>

#include "datagen/generate.h"
#include "datagen/midi_file.h"
#include "datagen/pixel_art.h"
#include "datagen/sound_recipe.h"
#include "datagen/source_file.h"
#include "datagen/story_source.h"
#include "datagen/text_lists.h"
#include "datagen/tune_source.h"
#include "fakes/temp_folder.h"
#include "file_formats.h"

namespace {

namespace fs = std::filesystem;

// One broken source and the reader that must refuse it. The what text also ends the test's name,
// so it must be unique and hold only letters, digits and underscores. std::function<void> drops
// whatever a reader returns, so read_tune and read_sound_recipe fit in without a wrapper.
struct FaultCase {
  const char* what;
  const char* source;
  std::function<void(const fs::path&)> read;
  const char* message;  // expected in the error, after "file:"
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failing case would be shown as raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << c.what;
}

// Only these two speakers have a face, which is why "だれか" fails in the UnknownSpeaker case.
const datagen::Cast kCast = {{"ゾエル", "zoel.bmp"}, {"ミミ", "mimi.bmp"}};

// The shared palette knows only '.', so a case that draws another cell must give its colour in the
// source, as "o ff8800" does. The 'x' that no line explains is the fault in ColourlessCell.
void read_art(const fs::path& f) {
  datagen::read_pixel_art(f, {{'.', 0}});
}
void read_chapter(const fs::path& f) {
  datagen::read_chapter(f, kCast);
}
void read_enemies(const fs::path& f) {
  datagen::read_numbered_list(f, 226);
}
void read_short_roll(const fs::path& f) {
  datagen::read_staff_roll(f, 3);
}

class SourceFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(SourceFaults, NameTheLineOfTheFault) {
  fakes::TempFolder folder;
  folder.write("source.txt", GetParam().source);
  fs::path file = folder.path() / "source.txt";
  try {
    GetParam().read(file);
    // Reached when the reader accepts the source. An exception of another type is not caught
    // below, and GoogleTest reports it as a failure too.
    FAIL() << "no error";
  } catch (const datagen::SourceError& e) {
    // The whole text is compared, so a change to the wording, the line number or the way the path
    // is written breaks the case.
    EXPECT_EQ(std::string(e.what()), file.string() + ":" + GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sources, SourceFaults,
    ::testing::Values(
        FaultCase{"RaggedRow", "grid\n...\n....\n", read_art,
                  "3: row of 4 cells, the first row has 3"},
        FaultCase{"ColourlessCell", "o ff8800\ngrid\n.o.\n.x.\n", read_art, "4: no colour for 'x'"},
        FaultCase{"BadColour", "o ff88zz\ngrid\n.o.\n", read_art,
                  "1: \"ff88zz\" is no colour RRGGBB nor \"none\""},
        FaultCase{"ShortBar", "tempo 120\ntrack A\nC4/4 D4/4 |\n", datagen::read_tune,
                  "3: bar of 960 ticks, expected 1920"},
        FaultCase{"UnequalTrackLengths", "track A\nC4/1\ntrack B channel=10\nkick/2\n",
                  datagen::read_tune, "3: track of 960 ticks, the first track has 1920"},
        FaultCase{"OpenRepeat", "track A\n[ C4/4\nD4/4\n", datagen::read_tune,
                  "2: \"[\" without \"]xN\""},
        FaultCase{"UnknownPitch", "track A\nH4/4\n", datagen::read_tune, "2: no pitch \"H4\""},
        FaultCase{"UnknownNoteSetting", "bits 8\nnote len=10 loud=1\n", datagen::read_sound_recipe,
                  "2: no note setting \"loud\""},
        FaultCase{"OddSampleSize", "bits 12\nnote len=10\n", datagen::read_sound_recipe,
                  "1: bits must be 8 or 16"},
        FaultCase{"NoteWithoutLength", "note freq=440\n", datagen::read_sound_recipe,
                  "1: a note needs len=MS"},
        FaultCase{"UnknownSpeaker", "hai road.bmp\nだれか: こんにちは\nend\n", read_chapter,
                  "2: no face for \"だれか\""},
        FaultCase{"TextTooLong",
                  "ゾエル: "
                  "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらり"
                  "るれろわをん\n"
                  "end\n",
                  read_chapter, "1: text longer than 90 bytes"},
        FaultCase{"NoEnd", "ゾエル: やあ\nミミ: やあ\n", read_chapter,
                  "2: the chapter must end with \"end\" or \"clear\""},
        FaultCase{"TextAfterEnd", "ゾエル: やあ\nend\nミミ: まって\n", read_chapter,
                  "3: nothing may follow \"end\""},
        FaultCase{"StoryTextOutsideShiftJis", "hai road.bmp\nゾエル: 🙂\nend\n", read_chapter,
                  "2: \"🙂\" holds a character that Shift-JIS cannot hold"},
        FaultCase{"EnemyNameOutsideShiftJis", "0 スライム\n\n2 🙂\n", read_enemies,
                  "3: \"🙂\" holds a character that Shift-JIS cannot hold"},
        FaultCase{"StaffLineOutsideShiftJis", "# roll\n🙂\n", read_short_roll,
                  "2: \"🙂\" holds a character that Shift-JIS cannot hold"},
        FaultCase{"StaffRollTooLong", "one\ntwo\nthree\n", read_short_roll,
                  "3: the roll holds 2 lines before \"end\""},
        FaultCase{"FaceNamedLikeACommand", "ゾエル zoel.bmp\nミミ end\n",
                  [](const fs::path& f) { datagen::read_cast(f); },
                  "2: a face may not be named \"end\""}),
    [](const auto& info) { return std::string(info.param.what); });

// A chapter of ten lines becomes eight records, since the comment and the blank line leave none. A
// line of speech gives the speaker's picture as its command, or an empty command while the same
// speaker goes on.
TEST(StorySource, RepeatsTheFaceOnlyWhenTheSpeakerChanges) {
  fakes::TempFolder folder;
  folder.write("chapter.txt",
               "# a comment\nmid theme.mid\nhai road.bmp\n\nゾエル: やあ\nゾエル: げんき？\n"
               "ミミ: うん\nゾエル: よかった\nmid not\nclear\n");
  auto records = datagen::read_chapter(folder.path() / "chapter.txt", kCast);
  std::vector<std::pair<std::string, std::string>> got;
  for (const auto& r : records) got.emplace_back(r.cmd, r.arg);
  // ゾエル speaks twice in a row, so the second record has no picture; after ミミ the picture is named
  // again, though it was used before.
  EXPECT_EQ(got, (std::vector<std::pair<std::string, std::string>>{{"mid", "theme.mid"},
                                                                   {"hai", "road.bmp"},
                                                                   {"zoel.bmp", "やあ"},
                                                                   {"", "げんき？"},
                                                                   {"mimi.bmp", "うん"},
                                                                   {"zoel.bmp", "よかった"},
                                                                   {"mid", "not"},
                                                                   {"clear", ""}}));
  // The lists follow the records and keep duplicates: zoel.bmp is named twice. The argument of
  // "mid not" is no file, so it appears among the records but not among the tunes.
  auto files = datagen::files_named(records);
  EXPECT_EQ(files.pictures,
            (std::vector<std::string>{"road.bmp", "zoel.bmp", "mimi.bmp", "zoel.bmp"}));
  EXPECT_EQ(files.tunes, (std::vector<std::string>{"theme.mid"}));
}

// The source gives 'o' a colour that the shared palette also holds, and the source wins: 0000ff,
// not ff0000. The '.' still comes from the shared palette.
TEST(PixelArt, ScalesCellsAndLetsThePictureOverrideTheSharedPalette) {
  fakes::TempFolder folder;
  folder.write("art.txt", "scale 2\no 0000ff\n_ none\ngrid\n.o_\n");
  auto image =
      datagen::read_pixel_art(folder.path() / "art.txt", {{'.', 0x111111}, {'o', 0xff0000}});
  ASSERT_EQ(image.width, 6);
  ASSERT_EQ(image.height, 2);
  const std::uint32_t t = datagen::kTransparent;
  // Pixels run row by row from the top. With scale 2 the three cells ".o_" become six pixels, and
  // the row is written twice, which gives 6 x 2 = 12 values.
  EXPECT_EQ(image.pixels,
            (std::vector<std::uint32_t>{0x111111, 0x111111, 0x0000ff, 0x0000ff, t, t, 0x111111,
                                        0x111111, 0x0000ff, 0x0000ff, t, t}));
}

// A BMP picture cannot show what lies behind it: only the icon may have transparent cells.
TEST(PixelArt, ATransparentCellInAGamePictureStopsTheGenerator) {
  fakes::TempFolder folder;
  // The test edits a copy of the real assets, so the source tree stays as it is and the rest of
  // the input is complete.
  fs::copy(ZANDORIA_ASSETS, folder.path() / "assets", fs::copy_options::recursive);
  fs::path drug = folder.path() / "assets" / "pictures" / "road" / "drug.txt";
  std::string source = folder.read("assets/pictures/road/drug.txt");
  // The search starts one before the final newline and so finds the newline that ends the row
  // above. In "grid\nab\ncd\n" it starts at 9, finds 7, and index 8 is the 'c'. This needs a file
  // that ends with exactly one newline.
  source[source.rfind('\n', source.size() - 2) + 1] = '_';  // the last row's first cell
  // The palette line goes in front only after the cell was replaced. Without it '_' would have no
  // colour, and the error would be about that instead.
  folder.write("assets/pictures/road/drug.txt", "_ none\n" + source);
  try {
    datagen::generate(folder.path() / "assets", folder.path() / "out");
    FAIL() << "no error";
  } catch (const datagen::SourceError& e) {
    // This error concerns the finished picture, so it names the file without a line number.
    EXPECT_EQ(std::string(e.what()),
              drug.string() + ": a transparent cell; only the icon may have them");
  }
}

// A quarter is 480 ticks, so a bar of 3/4 has 1440 and three bars end at 4320. The notes are read
// back from the finished MIDI bytes, which covers both the tune reader and the MIDI writer.
TEST(Tune, PlaysRepeatsChordsDottedAndTripletNotesAtTheirTicks) {
  fakes::TempFolder folder;
  folder.write("tune.txt",
               "tempo 100\ntime 3/4\ntrack Lead program=74 channel=1\n"
               "[ C4/4 ]x2 E4+G4/4 | A4/4. B4/8 r/4 | C5/8t D5 E5 F5/4 G5/4 |\n"
               "track Drums channel=10\n[ kick/4 r/2 | ]x3\n");
  auto tune = datagen::read_tune(folder.path() / "tune.txt");
  auto midi = datagen_test::read_midi(datagen::midi_file(tune));
  ASSERT_TRUE(midi.has_value());
  std::vector<std::pair<int, int>> lead;  // tick, key
  std::vector<int> drums;
  for (const auto& n : midi->notes) {
    // Channels count from 1 in the source and from 0 in the MIDI data, so channel=1 is 0 here and
    // channel=10 is 9.
    if (n.channel == 0) lead.emplace_back(n.tick, n.key);
    if (n.channel == 9) drums.push_back(n.tick);
  }
  // The repeated C4 falls on 0 and 480, and both notes of the chord on 960. The dotted quarter at
  // 1440 lasts 720, so B4 comes at 2160. Triplet eighths last 160: 2880, 3040 and 3200, where D5
  // and E5 take their length from the note before.
  EXPECT_EQ(lead, (std::vector<std::pair<int, int>>{{0, 60},
                                                    {480, 60},
                                                    {960, 64},
                                                    {960, 67},
                                                    {1440, 69},
                                                    {2160, 71},
                                                    {2880, 72},
                                                    {3040, 74},
                                                    {3200, 76},
                                                    {3360, 77},
                                                    {3840, 79}}));
  EXPECT_EQ(drums, (std::vector<int>{0, 1440, 2880}));
  // MIDI gives the tempo in microseconds per quarter: 60000000 / 100 = 600000.
  EXPECT_EQ(midi->tempos, (std::vector<int>{600000}));
  EXPECT_EQ(midi->track_end_ticks, (std::vector<int>{4320, 4320, 4320}));
  EXPECT_EQ(midi->programmed_channels, (std::vector<int>{0, 9}));
  // 4320 ticks are 9 quarters of 0.6 seconds each.
  EXPECT_DOUBLE_EQ(tune.seconds(), 5.4);
}

}  // namespace
