// The data set that the generator writes from assets/: every file the game opens is there,
// in the format the game reads.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>

#include "base/sjis.h"
#include "datagen/generate.h"
#include "datagen/pixel_art.h"
#include "fakes/temp_folder.h"
#include "file_formats.h"
#include "state/data_files.h"
#include "state/game_files.h"
#include "state/save_file.h"
#include "state/text_reader.h"

namespace {

namespace fs = std::filesystem;
using datagen_test::read_bmp;
using datagen_test::read_midi;
using datagen_test::read_png;
using datagen_test::read_wav;

// Binary mode keeps CR LF from being translated on platforms that do so, which crlf_lines depends
// on. A file that cannot be opened gives an empty string, which the format readers reject.
std::string read_bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The lines of a game text file, checking on the way that each ends with CR LF and that no
// CR or LF stands alone.
std::vector<std::string> crlf_lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    auto cr = bytes.find('\r', start);
    EXPECT_NE(cr, std::string::npos) << "last line without CR LF";
    // Without this break, start would become npos + 2, which wraps round to 1, and the loop could
    // run forever.
    if (cr == std::string::npos) break;
    // A CR that is the very last byte is compared as '\0', so it fails the check without a read
    // past the end.
    EXPECT_EQ(cr + 1 < bytes.size() ? bytes[cr + 1] : '\0', '\n') << "CR without LF";
    std::string line = bytes.substr(start, cr - start);
    EXPECT_EQ(line.find('\n'), std::string::npos) << "LF alone in a line";
    lines.push_back(line);
    start = cr + 2;
  }
  return lines;
}

// Looks for U+FFFD, the replacement character, in the decoded text, then encodes it again and
// compares. The round trip also catches bytes that decode to a character but are not the ones the
// encoder would write for it.
bool is_cp932(const std::string& line) {
  std::string utf8 = sjis::to_utf8(line);
  return utf8.find("\xEF\xBF\xBD") == std::string::npos && sjis::from_utf8(utf8) == line;
}

// The data set is generated once for the whole suite and shared through folder_, so these tests
// must only read it. Tests that change files or run the generator again make a folder of their
// own.
class GeneratedData : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new fakes::TempFolder;
    datagen::generate(ZANDORIA_ASSETS, folder_->path());
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }

  static fs::path dat(const std::string& name) { return folder_->path() / "dat" / name; }
  static fs::path cg(const std::string& name) { return folder_->path() / "cg" / name; }
  static std::string dat_bytes(const std::string& name) { return read_bytes(dat(name)); }

  static fakes::TempFolder* folder_;
};

fakes::TempFolder* GeneratedData::folder_ = nullptr;

TEST_F(GeneratedData, TextFilesHaveTheirLineCountsInCp932WithCrLf) {
  // These are the line counts of whole files, so a missing or surplus line fails even where it
  // would be blank.
  const std::map<std::string, std::size_t> counts = {
      {"name.dat", 226}, {"job.dat", 226}, {"staff.dat", 256}, {"my.dat", 1094}};
  for (const auto& [file, count] : counts) {
    SCOPED_TRACE(file);
    auto lines = crlf_lines(dat_bytes(file));
    EXPECT_EQ(lines.size(), count);
    for (const auto& line : lines) EXPECT_TRUE(is_cp932(line)) << sjis::to_utf8(line);
  }
}

TEST_F(GeneratedData, EnemiesZeroToNineteenAreNamedAndHavePictures) {
  auto names = state::read_data_lines(dat_bytes("name.dat"), state::kNameLines);
  // Collects the names so that duplicates show: two enemies with the same name would leave fewer
  // than 20 entries in the set.
  std::set<std::string> distinct;
  for (int n = 0; n < state::kNameLines; ++n) {
    SCOPED_TRACE(n);
    if (n < 20) {
      EXPECT_FALSE(names[n].empty());
      EXPECT_TRUE(fs::exists(cg("e" + std::to_string(n) + ".bmp")));
      distinct.insert(names[n]);
    } else {
      EXPECT_EQ(names[n], "");
    }
  }
  EXPECT_EQ(distinct.size(), 20u);
}

TEST_F(GeneratedData, JobsCarryTheReincarnationButtonsCaptions) {
  auto jobs = state::read_data_lines(dat_bytes("job.dat"), state::kJobLines);
  const char* captions[] = {"ナイト",         "シスター", "盗賊",       "拳法家", "ウィザードリィ",
                            "野生児",         "アーサー", "エンジェル", "影",     "拳を極めし者",
                            "ネクロマンサー", "ＴＯＲＡ", "ｻﾞﾝﾄﾞﾘｱ"};
  EXPECT_FALSE(jobs[0].empty());
  // Entry 0 has no caption and only has to be filled, so job n is compared with captions[n - 1]:
  // job 1 with the first caption, job 13 with the last. The captions are UTF-8 here and are
  // converted to the encoding of the data file.
  for (int n = 1; n <= 13; ++n) EXPECT_EQ(jobs[n], sjis::from_utf8(captions[n - 1])) << n;
  for (int n = 14; n < state::kJobLines; ++n) EXPECT_EQ(jobs[n], "") << n;
}

TEST_F(GeneratedData, StaffRollEndsWithEndAndEachLineFitsTheStoryPicture) {
  auto staff = state::read_data_lines(dat_bytes("staff.dat"), state::kStaffLines);
  auto end = std::find(staff.begin(), staff.end(), "end");
  // Has to stop the test: if the marker were missing, end + 1 below would step past the end of the
  // container.
  ASSERT_NE(end, staff.end());
  EXPECT_GT(end - staff.begin(), 10);
  // 300 pixels at 16 pixels a full-width character: 18 characters, 36 bytes.
  for (auto line = staff.begin(); line != end; ++line) EXPECT_LE(line->size(), 36u) << *line;
  // Whatever follows the marker must be blank, so no credits are left behind it.
  for (auto line = end + 1; line != staff.end(); ++line) EXPECT_EQ(*line, "");
}

TEST_F(GeneratedData, DefaultSaveAndTheShippedOneAreANewGameOfZoel) {
  state::tmy fresh;
  state::new_game(fresh);
  fresh.name = sjis::from_utf8("ゾエル");
  for (const auto& file : {dat("my.dat"), folder_->path() / "new_game" / "my.dat"}) {
    SCOPED_TRACE(file.string());
    state::tmy loaded;
    ASSERT_TRUE(state::read_save(read_bytes(file), loaded).whole);
    // Compares the two saves as written bytes instead of field by field, so the check takes in
    // whatever write_save stores.
    EXPECT_EQ(state::write_save(loaded), state::write_save(fresh));
  }
}

// Goes through the game's own loader instead of the readers in file_formats.h, so it shows that
// the game accepts the files, while the other tests check their contents in detail.
TEST_F(GeneratedData, GameLoadsEverythingWhole) {
  state::GameState game;
  state::GameFiles files{folder_->path(), folder_->path() / "dat", folder_->path()};
  state::LoadReport report = files.load_data(game);
  EXPECT_EQ(report.save, state::SaveLoad::whole);
  EXPECT_TRUE(report.data_failures.empty());
  EXPECT_EQ(game.my.lv, 1);
  EXPECT_FALSE(game.enemies.get(0).name.empty());
  EXPECT_FALSE(game.jobs.get(0).empty());
}

TEST_F(GeneratedData, PicturesAre24BitUncompressedBmpsOfTheirSizes) {
  struct Expected {
    fs::path file;
    int width;
    int height;
  };
  // The widths exercise row padding in both ways: 10 pixels are 30 bytes and need 2 more, while 20
  // and 100 pixels are 60 and 300 bytes and need none. sizes_agree fails if the padding is wrong.
  std::vector<Expected> expected;
  for (auto name : {"ufo", "otosi", "drug", "drug2", "money", "noroi", "die"}) {
    expected.push_back({cg(std::string(name) + ".bmp"), 10, 10});
  }
  for (int n = 0; n < 20; ++n) expected.push_back({cg("e" + std::to_string(n) + ".bmp"), 10, 10});
  fs::path ui = folder_->path() / "ui";
  expected.push_back({ui / "title_logo.bmp", 100, 30});
  expected.push_back({ui / "glyph_continue.bmp", 20, 20});
  expected.push_back({ui / "glyph_new_game.bmp", 20, 20});
  expected.push_back({ui / "land_house.bmp", 10, 10});
  expected.push_back({ui / "land_lawless.bmp", 10, 10});
  expected.push_back({ui / "land_temple.bmp", 10, 10});

  for (const auto& e : expected) {
    SCOPED_TRACE(e.file.string());
    auto info = read_bmp(read_bytes(e.file));
    // An assertion and not an expectation, because the lines below dereference info.
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->width, e.width);
    EXPECT_EQ(info->height, e.height);
    EXPECT_EQ(info->bits, 24);
    EXPECT_EQ(info->compression, 0);
    EXPECT_TRUE(info->sizes_agree);
  }
}

TEST_F(GeneratedData, ButtonGlyphsUseTheirTransparentColourOnlyAroundTheFace) {
  for (auto name : {"glyph_continue.bmp", "glyph_new_game.bmp"}) {
    SCOPED_TRACE(name);
    std::string bytes = read_bytes(folder_->path() / "ui" / name);
    auto info = read_bmp(bytes);
    ASSERT_TRUE(info.has_value());
    // The bottom-left pixel defines the transparent colour for the glyph. The loop counts the
    // pixels that differ from it, and more than half must do so: over 200 of the 400 in a 20 × 20
    // glyph.
    std::uint32_t transparent = datagen_test::bmp_pixel(bytes, *info, 0, info->height - 1);
    int opaque = 0;
    for (int y = 0; y < info->height; ++y) {
      for (int x = 0; x < info->width; ++x) {
        if (datagen_test::bmp_pixel(bytes, *info, x, y) != transparent) ++opaque;
      }
    }
    EXPECT_GT(opaque, info->width * info->height / 2);
  }
}

// The icon theme's sizes, each the 16 × 16 drawing enlarged by a whole factor: the same cells
// at every size, transparent in the tile's corners.
TEST_F(GeneratedData, IconIsAnRgbaPngAtEachSizeOfTheIconTheme) {
  const fs::path pictures = fs::path(ZANDORIA_ASSETS) / "pictures";
  // The expected picture comes from the source drawing, so each PNG is compared with the asset
  // itself and not with another generated file.
  datagen::Image art = datagen::read_pixel_art(pictures / "icon" / "zandoria.txt",
                                               datagen::read_palette(pictures / "palette.txt"));
  ASSERT_EQ(art.width, 16);
  ASSERT_EQ(art.height, 16);
  for (int size : {16, 32, 48, 64, 128, 256}) {
    std::string square = std::to_string(size) + "x" + std::to_string(size);
    fs::path file = folder_->path() / "icons" / "hicolor" / square / "apps" / "zandoria.png";
    SCOPED_TRACE(file.string());
    auto png = read_png(read_bytes(file));
    ASSERT_TRUE(png.has_value());
    // read_png fills filters and pixels only when this flag is set, and the size checks after it
    // make sure that pixels holds size * size entries. The indexing below needs both.
    ASSERT_TRUE(png->chunks_agree);
    ASSERT_EQ(png->width, size);
    ASSERT_EQ(png->height, size);
    // Filter 0 means that a row is stored as it is. read_png does not undo filters, so the pixel
    // comparison is meaningful only for such rows.
    EXPECT_EQ(png->filters, std::vector<std::uint8_t>(static_cast<std::size_t>(size), 0));
    int factor = size / 16;
    int wrong = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        // Integer division maps each block of factor × factor pixels to one cell: at size 48 the
        // factor is 3, so x from 3 to 5 reads column 1.
        std::uint32_t cell = art.at(x / factor, y / factor);
        // A transparent cell must be zero in its colour bytes as well as in alpha; any other cell
        // is its 0xRRGGBB colour with full alpha.
        std::uint32_t expected = cell == datagen::kTransparent ? 0 : 0xFF000000 | cell;
        // Mismatches are counted so that a wrong picture gives one failure, not up to 65536 at
        // size 256.
        if (png->pixels[static_cast<std::size_t>(y * size + x)] != expected) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(png->pixels.front() >> 24, 0u) << "the top-left corner is transparent";
    EXPECT_EQ(png->pixels[static_cast<std::size_t>(size / 2 * size + size / 2)] >> 24, 0xFFu);
  }
}

TEST_F(GeneratedData, SoundEffectsAreShortDistinctMonoPcmWaves) {
  const std::vector<std::string> effects = {
      "key.wav",  "but.wav",   "start.wav",  "1.wav",     "2.wav",   "enemy.wav",
      "drug.wav", "gold.wav",  "noroi.wav",  "sword.wav", "win.wav", "die.wav",
      "lvup.wav", "magic.wav", "sword2.wav", "sleep.wav", "buy.wav", "next.wav"};
  std::set<int> sample_sizes;
  std::set<std::string> sounds;
  for (const auto& name : effects) {
    SCOPED_TRACE(name);
    auto wav = read_wav(dat_bytes(name));
    ASSERT_TRUE(wav.has_value());
    EXPECT_EQ(wav->format, 1);
    EXPECT_EQ(wav->channels, 1);
    EXPECT_TRUE(wav->bits == 8 || wav->bits == 16);
    EXPECT_TRUE(wav->sizes_agree);
    EXPECT_GT(wav->seconds, 0.03);
    // Two of the effects may last up to two seconds; the others must end within half a second.
    EXPECT_LE(wav->seconds, name == "sleep.wav" || name == "2.wav" ? 2.0 : 0.5);
    sample_sizes.insert(wav->bits);
    sounds.insert(wav->data);
  }
  // Both sample sizes have to occur somewhere among the effects, so a set that is all 8-bit or all
  // 16-bit fails.
  EXPECT_EQ(sample_sizes, (std::set<int>{8, 16}));
  // Identical sample data collapses into one entry of the set, so two effects that sound the same
  // make the count fall short.
  EXPECT_EQ(sounds.size(), effects.size());
}

// The tunes the story scripts name, read from the scripts' "mid" records.
std::set<std::string> tunes_named_by_stories(const fs::path& dat) {
  std::set<std::string> tunes;
  for (int n = 1; n <= 7; ++n) {
    state::TextReader in(read_bytes(dat / ("story" + std::to_string(n) + ".dat")));
    // A record is two lines, a command and its argument, and both are read even when the command
    // is of no interest, to keep the pairs in step. The loop does not stop at an "end" record, so
    // tunes named after one are included. The argument "not" names no file and is left out.
    for (int r = 0; r < 513; ++r) {
      std::string cmd = in.read_line();
      std::string arg = in.read_line();
      if (cmd == "mid" && arg != "not") tunes.insert(arg);
    }
  }
  return tunes;
}

TEST_F(GeneratedData, TunesAreLoopableFormat1MidiWithMelodyBassAndDrums) {
  auto tunes = tunes_named_by_stories(folder_->path() / "dat");
  EXPECT_GE(tunes.size(), 3u);
  for (const auto& name : tunes) {
    SCOPED_TRACE(name);
    auto midi = read_midi(dat_bytes(name));
    ASSERT_TRUE(midi.has_value());
    EXPECT_EQ(midi->format, 1);
    EXPECT_TRUE(midi->every_track_ends);
    ASSERT_FALSE(midi->tempos.empty());
    // seconds() returns 0 when there is no tempo or no track end, so such a file would also fail
    // this lower bound.
    EXPECT_GE(midi->seconds(), 30.0);
    EXPECT_LE(midi->seconds(), 90.0);
    // Every track ends together, so the tune loops as a whole.
    EXPECT_EQ(std::set<int>(midi->track_end_ticks.begin(), midi->track_end_ticks.end()).size(), 1u);
    std::set<int> channels;
    for (const auto& note : midi->notes) channels.insert(note.channel);
    // Channels are numbered from 0 in the file, so 9 is channel 10, the percussion channel of
    // General MIDI.
    EXPECT_TRUE(channels.contains(9)) << "no drums on channel 10";
    EXPECT_GE(channels.size(), 3u) << "melody, bass and drums";
    // Each channel that plays a note needs a program change somewhere in the file; whether it
    // comes before the first note is not checked.
    for (int channel : channels) {
      EXPECT_NE(
          std::count(midi->programmed_channels.begin(), midi->programmed_channels.end(), channel),
          0)
          << "no program change on channel " << channel + 1;
    }
  }
}

struct StoryRecord {
  std::string cmd;
  std::string arg;
};

// Returns all 513 records, including those after the closing command, so callers have to stop at
// "end" or "clear" themselves.
std::vector<StoryRecord> read_story(const std::string& bytes) {
  state::TextReader in(bytes);
  std::vector<StoryRecord> records(513);
  for (auto& r : records) {
    r.cmd = in.read_line();
    r.arg = in.read_line();
  }
  return records;
}

TEST_F(GeneratedData, StoryScriptsRunToTheirEndNamingOnlyFilesThatExist) {
  const std::set<std::string> commands = {"hai", "mid", "end", "clear"};
  for (int n = 1; n <= 7; ++n) {
    SCOPED_TRACE("story" + std::to_string(n) + ".dat");
    std::string bytes = dat_bytes("story" + std::to_string(n) + ".dat");
    for (const auto& line : crlf_lines(bytes)) EXPECT_TRUE(is_cp932(line));
    auto records = read_story(bytes);

    bool background = false;
    bool music = false;
    bool face = false;
    int texts = 0;
    // Declared outside the loop so that its value afterwards tells where the script stopped; if it
    // equals records.size(), no closing command was found.
    std::size_t r = 0;
    for (; r < records.size(); ++r) {
      const auto& [cmd, arg] = records[r];
      if (cmd == "end" || cmd == "clear") break;
      if (cmd == "hai") {
        auto bg = read_bmp(read_bytes(cg(arg)));
        ASSERT_TRUE(bg.has_value()) << arg;
        EXPECT_EQ(bg->width, 60);
        EXPECT_EQ(bg->height, 50);
        background = true;
      } else if (cmd == "mid") {
        // "not" is accepted without a file behind it and still counts as the script's music
        // record.
        EXPECT_TRUE(arg == "not" || fs::exists(dat(arg))) << arg;
        music = true;
      } else {
        // A command that is not a keyword is the file name of a face picture, and an empty one
        // keeps the face shown before. That is why face is set only for a named picture, and why a
        // script whose first text has an empty command fails.
        if (!cmd.empty()) {
          EXPECT_FALSE(commands.contains(cmd));
          auto picture = read_bmp(read_bytes(cg(cmd)));
          ASSERT_TRUE(picture.has_value()) << cmd;
          EXPECT_EQ(picture->width, 75);
          EXPECT_EQ(picture->height, 150);
          face = true;
        }
        EXPECT_TRUE(face) << "a text before any face";
        EXPECT_FALSE(arg.empty());
        // Three lines of fifteen full-width characters at 19 pixels in the 301-pixel label.
        EXPECT_LE(arg.size(), 90u) << sjis::to_utf8(arg);
        ++texts;
      }
    }
    ASSERT_LT(r, records.size()) << "neither end nor clear";
    // Stories 1 to 6 close with "end", and only the seventh with "clear".
    EXPECT_EQ(records[r].cmd, n < 7 ? "end" : "clear");
    EXPECT_TRUE(background);
    EXPECT_TRUE(music);
    EXPECT_GE(texts, 5);
  }
}

TEST_F(GeneratedData, TheStoryIsToldByTwoToFourFaces) {
  std::set<std::string> faces;
  for (int n = 1; n <= 7; ++n) {
    for (const auto& r : read_story(dat_bytes("story" + std::to_string(n) + ".dat"))) {
      if (r.cmd == "end" || r.cmd == "clear") break;
      // Faces are counted by file name across all seven stories, so one that returns in a later
      // story counts once.
      if (!r.cmd.empty() && r.cmd != "hai" && r.cmd != "mid") faces.insert(r.cmd);
    }
  }
  EXPECT_GE(faces.size(), 2u);
  EXPECT_LE(faces.size(), 4u);
}

// Damages a generated folder in several ways between two runs. The second run must put back the
// missing name list, the scribbled picture and the altered shipped save, but leave the player's
// own save and the files that are already right.
TEST(GeneratorRerun, KeepsThePlayersSaveAndRestoresEverythingElse) {
  fakes::TempFolder folder;
  auto first = datagen::generate(ZANDORIA_ASSETS, folder.path());
  EXPECT_TRUE(first.save_written);
  // Taken before the file is scribbled over, as the reference for the restored picture.
  std::string picture = folder.read("cg/e0.bmp");

  state::tmy progress;
  state::new_game(progress);
  progress.name = sjis::from_utf8("ゾエル");
  progress.dist = 57;
  progress.gold = 1234;
  folder.write("dat/my.dat", state::write_save(progress));
  fs::remove(folder.path() / "dat" / "name.dat");
  folder.write("cg/e0.bmp", "scribbled over");
  const fs::path untouched = folder.path() / "ui" / "title_logo.bmp";
  // Moves the time back by a year, so that a rewrite with the same contents would still be
  // noticed.
  const auto long_ago = fs::last_write_time(untouched) - std::chrono::hours(24 * 365);
  fs::last_write_time(untouched, long_ago);

  std::string shipped = folder.read("new_game/my.dat");
  // The same progress goes into the shipped save as into the player's, so the checks below show
  // that the two are treated differently.
  folder.write("new_game/my.dat", state::write_save(progress));

  auto second = datagen::generate(ZANDORIA_ASSETS, folder.path());
  EXPECT_FALSE(second.save_written);
  // The three are dat/name.dat, cg/e0.bmp and new_game/my.dat. The player's save differs from a
  // new game too, but it is kept and so not counted.
  EXPECT_EQ(second.files_written, 3) << "only what was missing or changed";
  EXPECT_EQ(fs::last_write_time(untouched), long_ago) << "a file already right keeps its time";
  EXPECT_EQ(folder.read("dat/my.dat"), state::write_save(progress));
  EXPECT_EQ(folder.read("new_game/my.dat"), shipped) << "the shipped save is always a new game";
  EXPECT_EQ(state::read_data_lines(folder.read("dat/name.dat"), 1)[0], sjis::from_utf8("ぷるぷる"));
  EXPECT_EQ(folder.read("cg/e0.bmp"), picture);
}

TEST(BuildOutput, HoldsTheSameDataAsAFreshRun) {
  fakes::TempFolder folder;
  datagen::generate(ZANDORIA_ASSETS, folder.path());
  // Walks the fresh run and looks up each file in the build folder, so a missing or different file
  // fails, while extra files in the build folder go unnoticed.
  for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
    if (!entry.is_regular_file()) continue;
    fs::path relative = entry.path().lexically_relative(folder.path());
    fs::path built = fs::path(ZANDORIA_BUILD_DIR) / relative;
    SCOPED_TRACE(built.string());
    ASSERT_TRUE(fs::exists(built));
    // The save only has to exist: the generator keeps one that is already there, so playing from
    // the build folder may have changed it.
    if (relative != fs::path("dat") / "my.dat") {
      EXPECT_EQ(read_bytes(built), read_bytes(entry.path()));
    }
  }
}

}  // namespace
