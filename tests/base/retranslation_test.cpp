/*
 * Checks that text already on show can be carried over to the other language from its Shift-JIS
 * bytes alone, given the language it was shown in. The fixture installs a small catalogue before a
 * test and clears it afterwards, because catalogue and language are shared by the whole program.
 * The target is always the current language, so set_language comes before the call.
 */
#include "base/retranslation.h"

#include <gtest/gtest.h>

#include <string>

#include "base/sjis.h"
#include "base/translation.h"

namespace {

using text::Language;

// A catalogue of the kinds of text a window shows: plain, with parts, over several lines, and
// a name that stands as a part.
class Retranslation : public ::testing::Test {
 protected:
  // The last two entries share one English text on purpose: "Zandoria" alone cannot tell which
  // Japanese spelling it came from.
  void SetUp() override {
    text::use_english_catalogue({{"どうする？", "What now?"},
                                 {"%1ダメージHit!", "%1 damage, hit!"},
                                 {"%1は【%2】に転生を遂げた。", "%1 was reborn as [%2]."},
                                 {"ナイト", "Knight"},
                                 {"LVup!!\rHPが%1増えた", "Level up!\rHP +%1"},
                                 {"敵をたおした!", "Enemy defeated!"},
                                 {"ｻﾞﾝﾄﾞﾘｱ", "Zandoria"},
                                 {"ザンドリア", "Zandoria"}});
  }
  void TearDown() override {
    text::use_english_catalogue({});
    text::set_language(Language::kJapanese);
  }
};

TEST_F(Retranslation, GivesEachKindOfShownTextInTheOtherLanguageAndBack) {
  struct Case {
    const char* japanese;
    std::string english;
  };
  // A part found in the catalogue is translated too (ナイト becomes Knight), while an unknown one
  // such as ゾエル passes through. In the fifth row the second text itself holds a \r, so looking up
  // single lines would not find it; the last row keeps its unknown line.
  const Case cases[] = {
      {"どうする？", "What now?"},
      {"12ダメージHit!", "12 damage, hit!"},
      {"ゾエルは【ナイト】に転生を遂げた。", "ゾエル was reborn as [Knight]."},
      {"LVup!!\rHPが3増えた", "Level up!\rHP +3"},
      {"敵をたおした!\rLVup!!\rHPが3増えた", "Enemy defeated!\rLevel up!\rHP +3"},
      {"どうする？\r知らない行", "What now?\r知らない行"},
  };
  for (const Case& c : cases) {
    const std::string japanese = sjis::lit(c.japanese);
    const std::string english = sjis::from_utf8(c.english);
    text::set_language(Language::kEnglish);
    EXPECT_EQ(text::retranslated(japanese, Language::kJapanese), english) << c.english;
    text::set_language(Language::kJapanese);
    EXPECT_EQ(text::retranslated(english, Language::kEnglish), japanese) << c.english;
  }
}

TEST_F(Retranslation, LeavesAnUnknownTextOrOneOfTheCurrentLanguageAsItIs) {
  text::set_language(Language::kEnglish);
  // ダメージ and どうする are mere pieces of catalogue texts, and a piece must not match.
  for (const char* shown : {"", "Miss!", "GOLD:100", "ダメージ", "どうする"}) {
    const std::string sjis = sjis::lit(shown);
    EXPECT_EQ(text::retranslated(sjis, Language::kJapanese), sjis) << shown;
  }
  // The text is named as being in the current language, so it stays although the catalogue knows
  // it.
  EXPECT_EQ(text::retranslated(sjis::lit("どうする？"), Language::kEnglish),
            sjis::lit("どうする？"));
}

TEST_F(Retranslation, EachPlaceComesBackAsItWasThoughTwoTextsShareOneTranslation) {
  // One switcher has to serve the whole test, since it carries what the places held from one
  // switch to the next.
  text::TextSwitcher switcher;
  std::string button = sjis::lit("ｻﾞﾝﾄﾞﾘｱ");
  std::string picture = sjis::lit("ザンドリア");
  std::string message = sjis::lit("どうする？");
  // The second round shows that what was remembered in the first does not get in the way.
  for (int round = 0; round < 2; ++round) {
    text::set_language(Language::kEnglish);
    for (std::string* place : {&button, &picture, &message}) {
      *place = switcher(*place, Language::kJapanese);
    }
    EXPECT_EQ(button, "Zandoria");
    EXPECT_EQ(picture, "Zandoria");
    EXPECT_EQ(message, "What now?");
    // A message of the game between the switches is given anew, not as the last switch left it.
    message = sjis::from_utf8("12 damage, hit!");
    text::set_language(Language::kJapanese);
    for (std::string* place : {&button, &picture, &message}) {
      *place = switcher(*place, Language::kEnglish);
    }
    EXPECT_EQ(button, sjis::lit("ｻﾞﾝﾄﾞﾘｱ"));
    EXPECT_EQ(picture, sjis::lit("ザンドリア"));
    EXPECT_EQ(message, sjis::lit("12ダメージHit!"));
    message = sjis::lit("どうする？");
  }
}

}  // namespace
