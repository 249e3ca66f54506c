// The English texts in their controls at zoom 1, measured with the fonts the windows use: every
// caption fits its button on one line, every status line its label, every message the message
// line, where it wraps no more than its Japanese does when that takes one line, every enemy and
// job name each place that shows it, and every line of the staff roll the story picture. Each
// check prints the widest English text it met in each control. A pseudo-language, every English
// text lengthened by a third, lists which controls would overflow first.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "base/sjis.h"
#include "base/translation.h"
#include "datagen/text_lists.h"
#include "fakes/fake_platform.h"
#include "game_folder.h"
#include "headless/ui.h"
#include "qt/display_text.h"
#include "qt/fonts.h"
#include "qt/label.h"
#include "qt_test_support.h"
#include "state/data_files.h"
#include "state/game_state.h"
#include "state/jobs.h"
#include "state/language_files.h"
#include "state/rank.h"
#include "story/tform2_design.h"
#include "window/colors.h"
#include "window/tform1.h"

namespace {

using text::Language;

// The frame and padding of a button around its caption, on each side.
constexpr int kButtonPadding = 3;

// The parts that stand for a name of the game's data: the message is checked with every enemy
// or job name in turn, the Japanese message with the Japanese name of the same number.
const std::string kEnemy = "<enemy>";
const std::string kJob = "<job>";

// A message of the message line with the longest parts it is given: the widest number, and every
// enemy and job name.
struct Message {
  const char* japanese;
  std::vector<std::string> parts;
};

const std::vector<Message>& messages() {
  static const std::vector<Message> all = {
      {"どうする？", {}},
      {"どうしますか？", {}},
      {"%1の攻撃", {kEnemy}},
      {"クリティカル!!", {}},
      {"%1ダメージくらった", {"9999"}},
      {"＞イリューガ", {}},
      {"＞竜言語魔法", {}},
      {"%1のダメージ分、%2ダメージHit!", {"Zoel", "9999"}},
      {"＞いたずら", {}},
      {"敵のＨＰと自分のＨＰを入れ替えてしまった!!", {}},
      {"使えません。", {}},
      {"%1ｍ地点へとワープした!!", {"99"}},
      {"敵をたおした!", {}},
      {"転生石を1コ拾った!!", {}},
      {"ＥＸＰ　＋%1 !!", {"9999"}},
      {"お金　＋%1円!!", {"99999"}},
      {"【%1】としてのJOBレベルが上がった!", {kJob}},
      {"【%1】をマスターした。", {kJob}},
      {"死んでしまったぞ・・・!", {}},
      {"・・・・ネクロマンスの力で復活した！！", {}},
      {"なんと魔の力により復活を遂げた!!", {}},
      {"お金を半分うしなった...", {}},
      {"ここの土地が無法地帯へと戻ってしまった。", {}},
      {"5m戻されてしまった。", {}},
      {"LVup!!\rHPが%1増えた\rMPが%2増えた", {"99", "99"}},
      {"なんと魔法を覚えた!!", {}},
      {"なんとエクストラを覚えた!!", {}},
      {"MPが足りません", {}},
      {"体力を%1回復した", {"9999"}},
      {"剣をふってみた", {}},
      {"%1ダメージHit!", {"9999"}},
      {"お金が足りません", {}},
      {"%1ｍ地点の土地を買った。\r(次回よりここで宿を取ったりできるようになりました。)", {"99"}},
      {"なんと、この土地から神殿を発見した。", {}},
      {"なんと、地面の下から転生石を1コ発見した!!", {}},
      {"転生石が足りません。（転生石が%1個必要です）", {"99"}},
      {"%1は【%2】に転生を遂げた。", {"Zoel", kJob}},
      {"どの人生を送りますか？\r貴方なたは今【%1】です。", {kJob}},
      {"敵があらわれた!!", {}},
      {"Ｍｒ．ｕｆｏがアラワレタ!!", {}},
      {"ブルードラッグ発見", {}},
      {"レッドドラッグ発見", {}},
      {"砂金を発見!!", {}},
      {"ムンドゥグルの呪いだ!!", {}},
      {"落とし穴だ!!", {}},
      {"・・・すぐに避けたので落ちなかった。", {}},
      {"%1m 戻されてしまった!", {"99"}},
      {"ヒューン！！", {}},
      {"宿屋に到着した。", {}},
      {"回復した!", {}},
      {"ここに辿りつくにはまだ早すぎたようだ・・・・", {}},
      {"50ｍまで戻されてしまった!!", {}},
      {"zzZZZZ..\r少し回復した", {}},
  };
  return all;
}

// The finds add their second line below the first.
const std::pair<const char*, const char*> kFinds[] = {
    {"ブルードラッグ発見", "HPが10回復"},
    {"レッドドラッグ発見", "MPが5回復"},
    {"砂金を発見!!", "お金100円発見!!"},
    {"ムンドゥグルの呪いだ!!", "HPとMPが半分になってしまった!!"},
};

// The names of a list of the game's data by number, in Shift-JIS: the Japanese edition's source or
// the English one.
std::vector<std::string> data_names(Language language, const char* file, int count) {
  const std::filesystem::path folder = std::filesystem::path(ZANDORIA_ASSETS) /
                                       (language == Language::kEnglish ? "en/text" : "text");
  std::vector<std::string> names = datagen::read_numbered_list(folder / file, count);
  for (std::string& name : names) name = sjis::from_utf8(name);
  return names;
}

const std::vector<std::string>& enemy_names(Language language) {
  static const std::vector<std::string> japanese =
      data_names(Language::kJapanese, "enemies.txt", state::kNameLines);
  static const std::vector<std::string> english =
      data_names(Language::kEnglish, "enemies.txt", state::kNameLines);
  return language == Language::kEnglish ? english : japanese;
}

const std::vector<std::string>& job_names(Language language) {
  static const std::vector<std::string> japanese =
      data_names(Language::kJapanese, "jobs.txt", state::kJobLines);
  static const std::vector<std::string> english =
      data_names(Language::kEnglish, "jobs.txt", state::kJobLines);
  return language == Language::kEnglish ? english : japanese;
}

// The numbers of the named entries of a list.
std::vector<std::size_t> named(const std::vector<std::string>& names) {
  std::vector<std::size_t> numbers;
  for (std::size_t n = 0; n < names.size(); ++n) {
    if (!names[n].empty()) numbers.push_back(n);
  }
  return numbers;
}

// The text in the language, its parts filled in; a name's marker takes the name of number `n`.
std::string in(Language language, const char* japanese, const std::vector<std::string>& parts,
               std::size_t n = 0) {
  std::vector<std::string> filled;
  for (const std::string& part : parts) {
    if (part == kEnemy) {
      filled.push_back(enemy_names(language)[n]);
    } else if (part == kJob) {
      filled.push_back(job_names(language)[n]);
    } else {
      filled.push_back(part);
    }
  }
  text::set_language(language);
  if (filled.empty()) return text::tr(japanese);
  switch (filled.size()) {
    case 1:
      return text::tr(japanese, {filled[0]});
    default:
      return text::tr(japanese, {filled[0], filled[1]});
  }
}

// The numbers a message is checked with: every named enemy or job for a name's marker, else 0.
std::vector<std::size_t> numbers_for(const Message& m) {
  for (const std::string& part : m.parts) {
    if (part == kEnemy) return named(enemy_names(Language::kEnglish));
    if (part == kJob) return named(job_names(Language::kEnglish));
  }
  return {0};
}

// The widest English text met in each control, printed when the check ends: how near each
// control is to its limit. A line break prints as "/".
class Widest {
 public:
  void note(const std::string& control, int width, int room, const std::string& sjis) {
    Entry& entry = widest_[control];
    if (width < entry.width) return;
    std::string shown = sjis::to_utf8(sjis);
    std::ranges::replace(shown, '\r', '/');
    entry = {width, room, shown};
  }
  ~Widest() {
    for (const auto& [control, entry] : widest_) {
      std::cout << "widest in " << control << ": " << entry.width << " of " << entry.room
                << " px: " << entry.text << "\n";
    }
  }

 private:
  struct Entry {
    int width = -1;
    int room = 0;
    std::string text;
  };
  std::map<std::string, Entry> widest_;
};

// Every English letter doubled for each third: "Back" becomes "Backk"... a third longer.
QString lengthened(const QString& english) {
  QString out;
  for (qsizetype i = 0; i < english.size(); ++i) {
    out += english[i];
    if (i % 3 == 2) out += english[i];
  }
  return out;
}

class EnglishFit : public ::testing::Test, protected qt_test::GameOnQt {
 protected:
  EnglishFit() : GameOnQt(StoredPictures::built_in) {
    std::filesystem::create_directories(folder.path() / "en");
    std::filesystem::copy_file(ZANDORIA_ENGLISH_CATALOGUE, folder.path() / "en" / "messages.mo");
    EXPECT_FALSE(state::use_language(folder.path(), Language::kEnglish).has_value());
  }
  ~EnglishFit() override { text::set_language(Language::kJapanese); }

  QWidget& top() { return qt_test::top_level("Form1"); }
  qt::LabelWidget& label(const char* name) {
    return dynamic_cast<qt::LabelWidget&>(qt_test::child(top(), name));
  }
  // The lines the label takes for the Shift-JIS text.
  int lines_of(qt::LabelWidget& label, const std::string& sjis) {
    label.set_text(qt::display_text(sjis));
    return label.line_count();
  }
  static bool fits(const QPushButton& button, const QString& caption) {
    return QFontMetrics(button.font()).horizontalAdvance(caption) + 2 * kButtonPadding <=
           button.width();
  }
};

// A caption fits when its button holds it on one line, or when it is no wider than the Japanese
// caption there (the reincarnation box's narrow "戻る" runs over its border a little in
// Japanese too).
TEST_F(EnglishFit, EveryButtonCaptionFitsOnOneLine) {
  text::set_language(Language::kJapanese);
  fakes::FakePlatform recorded;
  toolkit::Platform recording = recorded.platform();
  state::GameState japanese_game;
  window::TForm1 japanese(recording, japanese_game);
  const headless::Window& design = recorded.ui.window("Form1");
  text::set_language(Language::kEnglish);
  state::GameState game;
  window::TForm1 form1(platform, game);
  Widest widest;
  int checked = 0;
  for (QPushButton* button : top().findChildren<QPushButton*>()) {
    if (button->text().isEmpty() || !button->icon().isNull()) continue;
    const std::string name = button->objectName().toStdString();
    const auto& designed = dynamic_cast<const headless::Button&>(design.control(name));
    const QFontMetrics metrics(button->font());
    const int room = std::max(button->width() - 2 * kButtonPadding,
                              metrics.horizontalAdvance(qt::display_text(designed.spec().text)));
    const int width = metrics.horizontalAdvance(button->text());
    EXPECT_LE(width, room) << name << ": " << button->text().toStdString();
    widest.note(name, width, room, sjis::from_utf8(button->text().toStdString()));
    ++checked;
  }
  EXPECT_GT(checked, 15);
  auto& tochi = dynamic_cast<QPushButton&>(qt_test::child(top(), "tochi_b"));
  for (const std::string& caption :
       {text::tr("この土地を買う"), text::tr("宿を取る(-%1円)", {"999"}), text::tr("転生")}) {
    EXPECT_TRUE(fits(tochi, qt::display_text(caption))) << caption;
    widest.note("tochi_b", QFontMetrics(tochi.font()).horizontalAdvance(qt::display_text(caption)),
                tochi.width() - 2 * kButtonPadding, caption);
  }
}

TEST_F(EnglishFit, EveryMessageFitsTheMessageLineAndWrapsNoMoreThanItsJapanese) {
  state::GameState game;
  window::TForm1 form1(platform, game);
  qt::LabelWidget& line = label("moji_l");
  const int room = line.visible_lines();
  Widest widest;
  auto check = [&](const std::string& japanese, const std::string& english) {
    int japanese_lines = lines_of(line, japanese);
    int english_lines = lines_of(line, english);
    EXPECT_LE(english_lines, room) << sjis::to_utf8(english);
    EXPECT_LE(line.widest_line(), line.width()) << sjis::to_utf8(english);
    if (japanese_lines == 1) {
      EXPECT_EQ(english_lines, 1) << sjis::to_utf8(english);
    }
    widest.note(std::to_string(english_lines) + "-line text of moji_l", line.widest_line(),
                line.width(), english);
  };
  for (const Message& m : messages()) {
    for (std::size_t n : numbers_for(m)) {
      check(in(Language::kJapanese, m.japanese, m.parts, n),
            in(Language::kEnglish, m.japanese, m.parts, n));
    }
  }
  for (auto [found, gain] : kFinds) {
    check(in(Language::kJapanese, found, {}) + "\r" + in(Language::kJapanese, gain, {}),
          in(Language::kEnglish, found, {}) + "\r" + in(Language::kEnglish, gain, {}));
  }
  // The last job level a win brings adds the mastery below the level's message.
  for (std::size_t n : named(job_names(Language::kEnglish))) {
    auto both = [n](Language language) {
      return in(language, "【%1】としてのJOBレベルが上がった!", {kJob}, n) + "\r" +
             in(language, "【%1】をマスターした。", {kJob}, n);
    };
    check(both(Language::kJapanese), both(Language::kEnglish));
  }
}

// A status line fits when its label holds it, or when it is no wider than its Japanese (a
// large sum of gold runs over in Japanese too). The rank line is checked with every rank title,
// each with the most points of its band, and with the most points there are, which have none.
TEST_F(EnglishFit, TheStatusLinesFitTheirLabels) {
  state::GameState game;
  window::TForm1 form1(platform, game);
  Widest widest;
  auto check = [&](const char* name, const std::function<std::string()>& line) {
    qt::LabelWidget& l = label(name);
    text::set_language(Language::kJapanese);
    const std::string japanese = line();
    const int japanese_width = (lines_of(l, japanese), l.widest_line());
    text::set_language(Language::kEnglish);
    const std::string english = line();
    EXPECT_LE(lines_of(l, english), std::max(1, l.visible_lines())) << name << ": " << english;
    const int room = std::max(l.width(), japanese_width);
    EXPECT_LE(l.widest_line(), room) << name << ": " << english;
    widest.note(name, l.widest_line(), room, english);
  };
  std::map<std::string, std::int32_t> most_points_of_title;
  for (std::int32_t points = 0; points <= 10000; ++points) {
    if (const char* title = state::rank_title_literal(points)) most_points_of_title[title] = points;
  }
  ASSERT_GT(most_points_of_title.size(), 10u);
  for (const auto& [title, points] : most_points_of_title) {
    check("rank_l", [&title, points] {
      return text::tr("%1点 ,Rank>%2", {std::to_string(points), text::tr(title.c_str())});
    });
  }
  check("rank_l", [] { return text::tr("%1点 ,Rank>%2", {"999999999", "????"}); });
  check("gold_l", [] { return text::tr("GOLD:%1円", {"99999999"}); });
  check("ten_l", [] { return text::tr("転生石:%1コ", {"99"}); });
  check("Label1", [] { return text::tr("制作：ザンドリア制作委員会　2026"); });
  check("Label2", [] { return text::tr("百メートルの旅"); });
}

// Every name stands on one line of each label that shows it, as its Japanese does: the enemy's
// above its level over the picture, the job's in the status text with a mastered level.
TEST_F(EnglishFit, EveryEnemyAndJobNameFitsTheStatusPanel) {
  state::GameState game;
  window::TForm1 form1(platform, game);
  Widest widest;
  auto check = [&](const char* name, const std::string& japanese, const std::string& english) {
    qt::LabelWidget& l = label(name);
    EXPECT_EQ(lines_of(l, english), lines_of(l, japanese)) << name << ": " << english;
    lines_of(l, english);
    EXPECT_LE(l.widest_line(), l.width()) << name << ": " << english;
    widest.note(name, l.widest_line(), l.width(), english);
  };
  for (std::size_t n : named(enemy_names(Language::kEnglish))) {
    check("e_state_l", enemy_names(Language::kJapanese)[n] + "\rLV:99",
          enemy_names(Language::kEnglish)[n] + "\rLV:99");
  }
  for (std::size_t n : named(job_names(Language::kEnglish))) {
    check("state_l", "JOB:" + job_names(Language::kJapanese)[n] + " Lv:M",
          "JOB:" + job_names(Language::kEnglish)[n] + " Lv:M");
  }
}

// Each line of the roll is written from the left edge of the story picture, 300 pixels wide, in
// the roll's font.
TEST_F(EnglishFit, EveryStaffRollLineFitsTheStoryPicture) {
  constexpr int kPictureWidth = 300;
  const QFontMetrics metrics(qt::canvas_font(12, toolkit::bold));
  Widest widest;
  const std::vector<std::string> roll = datagen::read_staff_roll(
      std::filesystem::path(ZANDORIA_ASSETS) / "en" / "text" / "staff.txt", state::kStaffLines);
  ASSERT_GT(roll.size(), 20u);
  for (const std::string& line : roll) {
    const int width = metrics.horizontalAdvance(QString::fromStdString(line));
    EXPECT_LE(width, kPictureWidth) << line;
    widest.note("the staff roll", width, kPictureWidth, sjis::from_utf8(line));
  }
}

// The part of a label's picture that its text inks: the smallest rectangle around every pixel not
// of its background colour.
QImage ink_of(QWidget& label, toolkit::Color background) {
  const QImage shown = qt_test::pixels(label);
  QRect ink;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (qt_test::color_at(shown, x, y) != background) ink |= QRect(x, y, 1, 1);
    }
  }
  return shown.copy(ink);
}

// The rank line is as tall as its font, so the descenders of Latin letters would fall below it:
// its letters show whole, pixel for pixel as a label three times as tall draws them (where their
// ink is taller than the line, as at zoom 2, all of it but the row over), and a line without such
// letters (every Japanese one) is drawn as any label draws it.
TEST_F(EnglishFit, TheRankLineShowsItsLettersWhole) {
  state::GameState game;
  window::TForm1 form1(platform, game);
  const toolkit::Color back = window::colors::kRankBack;
  auto line_spec = [back](const char* name, int height, bool letters_whole) {
    return toolkit::LabelSpec{.name = name,
                              .geometry = {0, 0, 237, height},
                              .background = back,
                              .font = {.height = 12, .color = 0xFFFFFF, .style = toolkit::bold},
                              .centred = true,
                              .letters_whole = letters_whole};
  };
  toolkit::Window& test_window = ui.make_window(
      {.name = "rank_lines", .client_width = 237, .client_height = 60, .background = back});
  toolkit::Label& tall = test_window.add_label(line_spec("tall", 36, false));
  toolkit::Label& plain = test_window.add_label(line_spec("plain", 12, false));
  plain.move(0, 40);
  QWidget& window = qt_test::top_level("rank_lines");
  struct Case {
    const char* text;
    bool letters_descend;
  };
  const Case cases[] = {
      {"Score:83 Rank:Wimpy Hero", true},   {"Score:250 Rank:Knight", true},
      {"Score:4000 Rank:Wonder", false},    {"83点 ,Rank>よわっち勇者", false},
      {"9999点 ,Rank>さよなら！！", false}, {"rank_l", false},
  };
  for (int zoom : {1, 2}) {
    ui.set_zoom(zoom);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.text) + " at zoom " + std::to_string(zoom));
      const std::string sjis = sjis::from_utf8(c.text);
      form1.rank_l.set_text(sjis);
      tall.set_text(sjis);
      plain.set_text(sjis);
      QWidget& rank = qt_test::child(top(), "rank_l");
      if (c.letters_descend) {
        const QImage shown = ink_of(rank, back);
        const QImage whole = ink_of(qt_test::child(window, "tall"), back);
        const int rows = qt_test::pixels(rank).height();
        if (whole.height() <= rows) {
          EXPECT_EQ(shown, whole);
        } else {
          // Taller than the line (at zoom 2): all of it but the rows over, above or below.
          const int over = whole.height() - rows;
          EXPECT_TRUE(shown == whole.copy(0, 0, whole.width(), rows) ||
                      shown == whole.copy(0, over, whole.width(), rows));
          EXPECT_LE(over, 1);
        }
        EXPECT_NE(shown, ink_of(qt_test::child(window, "plain"), back));
      } else {
        EXPECT_EQ(qt_test::pixels(rank), qt_test::pixels(qt_test::child(window, "plain")));
      }
    }
  }
}

// The story's texts as the whole game shows them in each language, in the order they are typed:
// the "type" lines of the two transcripts of the same game.
std::vector<std::string> typed_texts(const char* replay_case) {
  std::ifstream in(std::filesystem::path(ZANDORIA_QT_TEST_DIR) / ".." / "replay" / replay_case /
                   "expected_transcript.txt");
  std::vector<std::string> texts;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("type ")) texts.push_back(sjis::from_utf8(line.substr(5)));
  }
  return texts;
}

TEST_F(EnglishFit, EveryStoryTextFitsTheStoryWindowAsItsJapaneseDoes) {
  story::TForm2Design design(ui);
  auto& line =
      dynamic_cast<qt::LabelWidget&>(qt_test::child(qt_test::top_level("Form2"), "moji_l"));
  const std::vector<std::string> english = typed_texts("whole_game_en");
  const std::vector<std::string> japanese = typed_texts("whole_game");
  ASSERT_EQ(english.size(), japanese.size());
  ASSERT_GT(english.size(), 50u);
  for (std::size_t i = 0; i < english.size(); ++i) {
    const int japanese_lines = lines_of(line, japanese[i]);
    const int english_lines = lines_of(line, english[i]);
    EXPECT_LE(english_lines, std::max(japanese_lines, line.visible_lines()))
        << sjis::to_utf8(english[i]);
    EXPECT_LE(line.widest_line(), line.width()) << sjis::to_utf8(english[i]);
  }
}

// Not a check: which controls a translation a third longer than ours would overflow first.
TEST_F(EnglishFit, APseudoLanguageAThirdLongerListsTheControlsThatOverflowFirst) {
  state::GameState game;
  window::TForm1 form1(platform, game);
  std::vector<std::string> overflowing;
  for (QPushButton* button : top().findChildren<QPushButton*>()) {
    if (button->text().isEmpty() || !button->icon().isNull()) continue;
    QString longer = lengthened(button->text());
    if (!fits(*button, longer)) {
      overflowing.push_back(button->objectName().toStdString() + ": " + longer.toStdString());
    }
  }
  qt::LabelWidget& line = label("moji_l");
  for (const Message& m : messages()) {
    for (std::size_t n : numbers_for(m)) {
      const std::string english = in(Language::kEnglish, m.japanese, m.parts, n);
      line.set_text(lengthened(qt::display_text(english)));
      if (line.line_count() > line.visible_lines()) {
        overflowing.push_back("moji_l: " + sjis::to_utf8(english));
      }
    }
  }
  for (const std::string& control : overflowing) std::cout << "would overflow: " << control << "\n";
  SUCCEED();
}

}  // namespace
