// The English edition's files: its catalogue, its tables beside the Japanese ones, its story
// files with the Japanese as the fallback, and the names it shows.

#include <gtest/gtest.h>

#include <string>

#include "base/sjis.h"
#include "base/translation.h"
#include "fakes/temp_folder.h"
#include "state/enemies.h"
#include "state/game_files.h"
#include "state/language_files.h"
#include "state/paths.h"
#include "state/shown_texts.h"

namespace {

using text::Language;

// A game folder with the Japanese tables, and the English job table alone.
class EnglishEdition : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.write("dat/my.dat", "");
    folder.write("dat/name.dat", sjis::lit("スライム\r\n"));
    folder.write("dat/staff.dat", sjis::lit("スタッフ\r\nend\r\n"));
    folder.write("dat/job.dat", sjis::lit("みならい\r\nナイト\r\n"));
    folder.write("dat/story1.dat", "japanese");
    folder.write("en/dat/job.dat", "Novice\r\n\r\n");
    folder.write("en/dat/story2.dat", "english");
    state::GameFiles files(folder.path(), folder.path() / "dat", folder.path());
    files.load_data(game);
  }
  void TearDown() override { text::set_language(Language::kJapanese); }

  fakes::TempFolder folder;
  state::GameState game;
};

TEST_F(EnglishEdition, TheRulesKeepTheJapaneseTablesAndEnglishShowsWhereItHasAnEntry) {
  EXPECT_EQ(game.jobs.get(0), sjis::lit("みならい"));
  EXPECT_EQ(game.english.jobs.get(0), "Novice");
  game.enemy_no = 0;
  game.enemy.name = game.enemies.get(0).name;
  text::set_language(Language::kEnglish);
  EXPECT_EQ(state::shown_job(game, 0), "Novice");
  EXPECT_EQ(state::shown_job(game, 1), sjis::lit("ナイト"));        // an empty English line
  EXPECT_EQ(state::shown_enemy_name(game), sjis::lit("スライム"));  // no English name.dat
  EXPECT_EQ(state::shown_staff_line(game, 0), sjis::lit("スタッフ"));
  text::set_language(Language::kJapanese);
  EXPECT_EQ(state::shown_job(game, 0), sjis::lit("みならい"));
}

TEST_F(EnglishEdition, AStoryFileIsTheEnglishOneWhereItIsThere) {
  const std::string story1 = sjis::lit("story1.dat"), story2 = sjis::lit("story2.dat");
  EXPECT_EQ(state::text_dat_file(folder.path(), story2), folder.path() / "dat" / "story2.dat");
  text::set_language(Language::kEnglish);
  EXPECT_EQ(state::text_dat_file(folder.path(), story2),
            folder.path() / "en" / "dat" / "story2.dat");
  EXPECT_EQ(state::text_dat_file(folder.path(), story1), folder.path() / "dat" / "story1.dat");
}

TEST_F(EnglishEdition, ADamagedOrMissingCatalogueLeavesTheGameInJapanese) {
  for (const char* bytes : {"", "not a catalogue at all"}) {
    if (*bytes != '\0') folder.write("en/messages.mo", bytes);
    text::set_language(Language::kEnglish);
    std::optional<std::string> refused = state::use_language(folder.path(), Language::kEnglish);
    ASSERT_TRUE(refused.has_value()) << bytes;
    EXPECT_NE(refused->find("en/messages.mo: "), std::string::npos) << *refused;
    EXPECT_EQ(text::language(), Language::kJapanese);
  }
  EXPECT_FALSE(state::use_language(folder.path(), Language::kJapanese).has_value());
}

// A catalogue made as msgfmt makes it, with the one entry ゾエル: Zoel.
const std::string kZoelCatalogue =
    std::string("\xde\x12\x04\x95\0\0\0\0\x01\0\0\0\x1c\0\0\0\x24\0\0\0", 20) +
    std::string("\0\0\0\0\0\0\0\0", 8) + std::string("\x09\0\0\0\x2c\0\0\0", 8) +
    std::string("\x04\0\0\0\x36\0\0\0", 8) + "ゾエル" + std::string(1, '\0') + "Zoel" +
    std::string(1, '\0');

TEST_F(EnglishEdition, TheNewGamesNameIsShownInTheLanguageAndAnyOtherAsItIs) {
  folder.write("en/messages.mo", kZoelCatalogue);
  ASSERT_FALSE(state::use_language(folder.path(), Language::kEnglish).has_value());
  EXPECT_EQ(state::shown_player_name(sjis::lit(state::kNewGameName)), "Zoel");
  EXPECT_EQ(state::shown_player_name(sjis::lit("ミミ")), sjis::lit("ミミ"));
  EXPECT_EQ(state::shown_player_name("Zoel"), "Zoel");
  text::set_language(Language::kJapanese);
  EXPECT_EQ(state::shown_player_name(sjis::lit(state::kNewGameName)), sjis::lit("ゾエル"));
}

// Switch after switch, the catalogue is the one read at the first: not read again (its file may
// have gone meanwhile) and not kept twice (the texts given out are the same strings).
TEST_F(EnglishEdition, TheCatalogueIsReadOnceAndKeptOnceForEverySwitchBackToEnglish) {
  folder.write("en/messages.mo", kZoelCatalogue);
  const std::string& name = sjis::lit(state::kNewGameName);
  ASSERT_FALSE(state::use_language(folder.path(), Language::kEnglish).has_value());
  const std::string* first = &state::shown_player_name(name);
  EXPECT_EQ(*first, "Zoel");
  std::filesystem::remove(folder.path() / "en" / "messages.mo");
  for (int i = 0; i < 3; ++i) {
    ASSERT_FALSE(state::use_language(folder.path(), Language::kJapanese).has_value());
    EXPECT_EQ(state::shown_player_name(name), sjis::lit("ゾエル"));
    ASSERT_FALSE(state::use_language(folder.path(), Language::kEnglish).has_value()) << i;
    EXPECT_EQ(&state::shown_player_name(name), first) << i;
  }
}

}  // namespace
