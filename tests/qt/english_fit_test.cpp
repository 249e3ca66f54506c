// The English texts in their controls at zoom 1, measured with the fonts the main window uses:
// every caption fits its button on one line, every status line its label, and every message
// the message line, where it wraps no more than its Japanese does when that takes one line.
// A pseudo-language, every English text lengthened by a third, lists which controls would
// overflow first.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "base/sjis.h"
#include "base/translation.h"
#include "fakes/fake_platform.h"
#include "game_folder.h"
#include "headless/ui.h"
#include "qt/display_text.h"
#include "qt/label.h"
#include "qt_test_support.h"
#include "state/game_state.h"
#include "state/language_files.h"
#include "story/tform2_design.h"
#include "window/tform1.h"

namespace {

using text::Language;

// The frame and padding of a button around its caption, on each side.
constexpr int kButtonPadding = 3;

// A message of the message line with the longest parts it is given: the widest number, the
// longest English enemy and job names.
struct Message {
  const char* japanese;
  std::vector<std::string> parts;
};

const std::vector<Message>& messages() {
  static const std::vector<Message> all = {
      {"どうする？", {}},
      {"どうしますか？", {}},
      {"%1の攻撃", {"Mundoguru Shade"}},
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
      {"【%1】としてのJOBレベルが上がった!", {"Necromancer"}},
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
      {"%1は【%2】に転生を遂げた。", {"Zoel", "Necromancer"}},
      {"どの人生を送りますか？\r貴方なたは今【%1】です。", {"Necromancer"}},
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

std::string in(Language language, const char* japanese, const std::vector<std::string>& parts) {
  text::set_language(language);
  if (parts.empty()) return text::tr(japanese);
  switch (parts.size()) {
    case 1:
      return text::tr(japanese, {parts[0]});
    default:
      return text::tr(japanese, {parts[0], parts[1]});
  }
}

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
  int checked = 0;
  for (QPushButton* button : top().findChildren<QPushButton*>()) {
    if (button->text().isEmpty() || !button->icon().isNull()) continue;
    const std::string name = button->objectName().toStdString();
    const auto& designed = dynamic_cast<const headless::Button&>(design.control(name));
    const QFontMetrics metrics(button->font());
    const int room = std::max(button->width() - 2 * kButtonPadding,
                              metrics.horizontalAdvance(qt::display_text(designed.spec().text)));
    EXPECT_LE(metrics.horizontalAdvance(button->text()), room)
        << name << ": " << button->text().toStdString();
    ++checked;
  }
  EXPECT_GT(checked, 15);
  auto& tochi = dynamic_cast<QPushButton&>(qt_test::child(top(), "tochi_b"));
  for (const std::string& caption :
       {text::tr("この土地を買う"), text::tr("宿を取る(-%1円)", {"99"}), text::tr("転生")}) {
    EXPECT_TRUE(fits(tochi, qt::display_text(caption))) << caption;
  }
}

TEST_F(EnglishFit, EveryMessageFitsTheMessageLineAndWrapsNoMoreThanItsJapanese) {
  state::GameState game;
  window::TForm1 form1(platform, game);
  qt::LabelWidget& line = label("moji_l");
  const int room = line.visible_lines();
  auto check = [&](const std::string& japanese, const std::string& english) {
    int japanese_lines = lines_of(line, japanese);
    int english_lines = lines_of(line, english);
    EXPECT_LE(english_lines, room) << sjis::to_utf8(english);
    EXPECT_LE(line.widest_line(), line.width()) << sjis::to_utf8(english);
    if (japanese_lines == 1) {
      EXPECT_EQ(english_lines, 1) << sjis::to_utf8(english);
    }
  };
  for (const Message& m : messages()) {
    check(in(Language::kJapanese, m.japanese, m.parts),
          in(Language::kEnglish, m.japanese, m.parts));
  }
  for (auto [found, gain] : kFinds) {
    check(in(Language::kJapanese, found, {}) + "\r" + in(Language::kJapanese, gain, {}),
          in(Language::kEnglish, found, {}) + "\r" + in(Language::kEnglish, gain, {}));
  }
}

// A status line fits when its label holds it, or when it is no wider than its Japanese (a
// large sum of gold runs over in Japanese too).
TEST_F(EnglishFit, TheStatusLinesFitTheirLabels) {
  state::GameState game;
  window::TForm1 form1(platform, game);
  const std::pair<const char*, std::string (*)()> lines[] = {
      {"rank_l", [] { return "999999" + text::tr("点 ,Rank>") + text::tr("ｴﾚﾒﾝﾄｼﾞｮｰｶｰ"); }},
      {"gold_l", [] { return "GOLD:99999999" + text::tr("円"); }},
      {"ten_l", [] { return text::tr("転生石:%1コ", {"99"}); }},
      {"Label1", [] { return text::tr("制作：ザンドリア制作委員会　2026"); }},
      {"Label2", [] { return text::tr("百メートルの旅"); }},
  };
  for (const auto& [name, line] : lines) {
    qt::LabelWidget& l = label(name);
    text::set_language(Language::kJapanese);
    const std::string japanese = line();
    const int japanese_width = (lines_of(l, japanese), l.widest_line());
    text::set_language(Language::kEnglish);
    const std::string english = line();
    EXPECT_LE(lines_of(l, english), std::max(1, l.visible_lines())) << name << ": " << english;
    EXPECT_LE(l.widest_line(), std::max(l.width(), japanese_width)) << name << ": " << english;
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
    line.set_text(lengthened(qt::display_text(in(Language::kEnglish, m.japanese, m.parts))));
    if (line.line_count() > line.visible_lines()) {
      overflowing.push_back("moji_l: " +
                            sjis::to_utf8(in(Language::kEnglish, m.japanese, m.parts)));
    }
  }
  for (const std::string& control : overflowing) std::cout << "would overflow: " << control << "\n";
  SUCCEED();
}

}  // namespace
