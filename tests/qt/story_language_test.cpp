// The story after a switch of the language: on Qt the staff roll's picture is, pixel for pixel,
// the one a roll played in the new language alone shows, at zoom 1 and 2; and no text of the
// story, in either language, is one the catalogue would make over.

#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/message_catalogue.h"
#include "base/retranslation.h"
#include "base/sjis.h"
#include "base/translation.h"
#include "datagen/bmp_file.h"
#include "datagen/story_source.h"
#include "game/application.h"
#include "game_folder.h"
#include "qt_test_support.h"

namespace {

using text::Language;

// A background of coloured bands, so that a row out of place shows.
std::string banded_background() {
  datagen::Image image{60, 50, {}};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      image.pixels.push_back(static_cast<std::uint32_t>(0x102030 + y * 0x040302 + x * 0x010000));
    }
  }
  return datagen::bmp_file(image);
}

class QtStaffRollLanguage : public ::testing::Test, protected qt_test::GameOnQt {
 protected:
  QtStaffRollLanguage() : GameOnQt(StoredPictures::built_in) {
    folder.write("cg/bg.bmp", banded_background());
    folder.write("dat/story7.dat", "hai\r\nbg.bmp\r\nclear\r\n\r\n");
    folder.write("dat/staff.dat", sjis::from_utf8("ザンドリア\r\n\r\n～ スタッフ ～\r\n"
                                                  "ゾエル …… 主人公\r\nend\r\n"));
    folder.write("en/dat/staff.dat", "Zandoria\r\n\r\n~ Staff ~\r\nZoel .... Our hero\r\n");
    std::filesystem::copy_file(ZANDORIA_ENGLISH_CATALOGUE, folder.path() / "en" / "messages.mo");
    app.start();
  }
  ~QtStaffRollLanguage() override { text::set_language(Language::kJapanese); }

  void switch_to(Language language) {
    if (text::language() != language) {
      ASSERT_FALSE(app.switch_language().has_value());
    }
  }

  // The roll's picture after `ticks` ticks of a roll begun in `begun_in` (fewer where it stops
  // before), then shown in `shown_in`. The ticks are the timer's, given at once: no event loop
  // runs meanwhile.
  QImage roll(Language begun_in, int ticks, Language shown_in) {
    switch_to(begun_in);
    story::TForm2& form2 = app.form2();
    EXPECT_TRUE(form2.open_story(7));
    for (int tick = 0; tick < ticks && form2.Timer1.enabled(); ++tick) form2.Timer1Timer();
    form2.Timer1.set_enabled(false);
    switch_to(shown_in);
    return qt_test::pixels(qt_test::child(qt_test::top_level("Form2"), "hai"));
  }

  game::Application app{platform};
};

TEST_F(QtStaffRollLanguage, AfterASwitchTheRollIsTheOneOfTheNewLanguageAlone) {
  for (int zoom : {1, 2}) {
    ui.set_zoom(zoom);
    for (int ticks : {60, 120}) {  // under way, and stopped at "end" after its last line
      SCOPED_TRACE("zoom " + std::to_string(zoom) + ", " + std::to_string(ticks) + " ticks");
      const QImage english = roll(Language::kEnglish, ticks, Language::kEnglish);
      const QImage japanese = roll(Language::kJapanese, ticks, Language::kJapanese);
      ASSERT_NE(english, japanese);
      EXPECT_EQ(roll(Language::kJapanese, ticks, Language::kEnglish), english);
      EXPECT_EQ(roll(Language::kEnglish, ticks, Language::kJapanese), japanese);
    }
  }
}

// The story's texts are no texts of the catalogue: a switch leaves the one on the story window
// as it is, in either language, rather than making it over by a pattern it happens to match.
TEST(StoryTexts, NoStoryTextIsMadeOverByASwitch) {
  std::string bytes;
  ASSERT_TRUE(base::read_file(ZANDORIA_ENGLISH_CATALOGUE, bytes).ok);
  std::string error;
  std::optional<text::MessageCatalogue> catalogue = text::read_message_catalogue(bytes, error);
  ASSERT_TRUE(catalogue.has_value()) << error;
  text::use_english_catalogue(std::move(*catalogue));
  const std::filesystem::path assets(ZANDORIA_ASSETS);
  int checked = 0;
  for (auto [language, folder] : {std::pair{Language::kJapanese, assets / "text" / "story"},
                                  {Language::kEnglish, assets / "en" / "text" / "story"}}) {
    const datagen::Cast cast = datagen::read_cast(folder / "cast.txt");
    for (int n = 1; n <= 7; ++n) {
      const auto file = folder / ("chapter" + std::to_string(n) + ".txt");
      for (const datagen::StoryRecord& record : datagen::read_chapter(file, cast)) {
        if (record.cmd == "hai" || record.cmd == "mid") continue;
        const std::string shown = sjis::from_utf8(record.arg);
        text::set_language(text::other(language));
        EXPECT_EQ(text::retranslated(shown, language), shown) << record.arg;
        ++checked;
      }
    }
  }
  text::set_language(Language::kJapanese);
  EXPECT_GT(checked, 100);
}

}  // namespace
