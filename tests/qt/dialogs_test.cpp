// The confirmation dialog and the message boxes: captions, icons, buttons and answers.

#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "base/sjis.h"
#include "fakes/temp_folder.h"
#include "qt/qt_ui.h"
#include "qt/window.h"
#include "qt_test_support.h"

namespace {

QStringList button_texts(QMessageBox& box) {
  QStringList texts;
  for (QAbstractButton* b : box.buttons()) texts << b->text();
  texts.sort();
  return texts;
}

// The text of the box as a reader sees it, without the characters that are drawn as nothing.
std::string shown(const QString& text) {
  QString visible = text;
  visible.remove(QChar(0x2060));
  return visible.toStdString();
}

// Whether the box's text shows each of its lines whole on one line of the box.
bool lines_fit(QMessageBox& box) {
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (label == nullptr) return false;
  int widest = 0;
  for (const QString& line : label->text().split(QChar(u'\n'))) {
    widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
  }
  return label->contentsRect().width() >= widest;
}

class QtDialogs : public ::testing::Test {
 protected:
  QtDialogs() { window.show(); }

  // Asks the question; `act` handles the box once it is shown. Gives the answer.
  toolkit::Answer ask(std::function<void(QMessageBox&)> act,
                      const char* question = "よろしいですか？") {
    qt_test::when_box_opens([this, act](QWidget& widget) {
      auto& box = dynamic_cast<QMessageBox&>(widget);
      seen_caption = box.windowTitle();
      seen_icon = box.icon();
      seen_buttons = button_texts(box);
      seen_text = box.text();
      if (box.defaultButton() != nullptr) seen_default = box.defaultButton()->text();
      seen_lines_fit = lines_fit(box);
      act(box);
    });
    return ui.confirm(sjis::from_utf8(question));
  }

  fakes::TempFolder folder;
  qt::QtUi ui{sjis::from_utf8("すやりん")};
  toolkit::Window& window = ui.make_window({"Form", "", 239, 248, std::nullopt, {}});
  QString seen_caption;
  QString seen_text;
  QMessageBox::Icon seen_icon = QMessageBox::NoIcon;
  QStringList seen_buttons;
  QString seen_default;
  bool seen_lines_fit = false;
};

TEST_F(QtDialogs, ConfirmationAsksWithItsCaptionIconAndJapaneseButtonsYesTheDefault) {
  EXPECT_EQ(ask([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }),
            toolkit::Answer::yes);
  EXPECT_EQ(seen_caption, QStringLiteral("確認"));
  EXPECT_EQ(shown(seen_text), "よろしいですか？");
  EXPECT_EQ(seen_icon, QMessageBox::Question);
  EXPECT_EQ(seen_buttons, (QStringList{QStringLiteral("いいえ"), QStringLiteral("はい")}));
  EXPECT_EQ(seen_default, QStringLiteral("はい"));
}

// Only "はい" (or Y) agrees: a question closed by its close box or by the window manager (Alt+F4
// sends the focused box a close event) agrees to nothing.
TEST_F(QtDialogs, OnlyYesOrYAgreesEscapeNNoAndEveryCloseAnswerNo) {
  EXPECT_EQ(ask([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }),
            toolkit::Answer::no);
  auto press = [](const char* utf8) {
    return [utf8](QMessageBox& box) {
      for (QAbstractButton* b : box.buttons()) {
        if (b->text() == QString::fromUtf8(utf8)) b->click();
      }
    };
  };
  EXPECT_EQ(ask(press("いいえ")), toolkit::Answer::no);
  EXPECT_EQ(ask(press("はい")), toolkit::Answer::yes);
  EXPECT_EQ(ask([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Y); }), toolkit::Answer::yes);
  EXPECT_EQ(ask([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_N); }), toolkit::Answer::no);
  EXPECT_EQ(ask([](QMessageBox& box) { box.close(); }), toolkit::Answer::no);
  EXPECT_EQ(ask([](QMessageBox& box) {
              QCloseEvent close;
              QApplication::sendEvent(&box, &close);
            }),
            toolkit::Answer::no);
}

// The box never breaks a line inside a phrase, as its own wrapping would ("よろし" / "いですか？"):
// a question breaks after "。", "、", "！" or "？" (in English after "?", "!" or a full stop
// before a space, whose space then begins no line) where the line would grow too wide, keeps
// the breaks it has, and a phrase wider than a line stands whole, the box growing wider.
TEST_F(QtDialogs, QuestionsBreakOnlyAfterTheirPunctuation) {
  struct Case {
    const char* question;
    const char* shown;
  };
  const Case cases[] = {
      {"新しくゲームをはじめます。もしこれまでのデータがあればそれは消去されます。よろしいですか？",
       "新しくゲームをはじめます。\nもしこれまでのデータがあればそれは消去されます。\n"
       "よろしいですか？"},
      {"12ｍ地点です。ここの土地を買いますか？\r520円",
       "12ｍ地点です。ここの土地を買いますか？\n520円"},
      {"一番先の所有地は、12ｍ地点ですが、そこまでワープしますか？",
       "一番先の所有地は、12ｍ地点ですが、\nそこまでワープしますか？"},
      {"転生しますか？", "転生しますか？"},
      {"ええっ！？ほんとうにやめますか？", "ええっ！？ほんとうにやめますか？"},
      {"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわを"
       "ん"
       "あいうえおかきくけこ。はい",
       "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわを"
       "ん"
       "あいうえおかきくけこ。\nはい"},
      {"Start a new game? Any data saved so far will be erased.",
       "Start a new game?\nAny data saved so far will be erased."},
      {"The previous save my.dat.bak cannot be made (The disk is full). If the save stops midway "
       "the data is lost. Save over it anyway?",
       "The previous save my.dat.bak cannot be made (The disk is full).\nIf the save stops midway "
       "the data is lost.\nSave over it anyway?"},
      {"You are at 12 m. Buy this land?\rPrice: 520 G",
       "You are at 12 m. Buy this land?\nPrice: 520 G"},
      {"Saved to my.dat. Really?", "Saved to my.dat. Really?"},
  };
  for (const Case& c : cases) {
    ask([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, c.question);
    EXPECT_EQ(shown(seen_text), c.shown);
    EXPECT_TRUE(seen_lines_fit) << c.shown;
  }
}

TEST_F(QtDialogs, MessageAndErrorBoxesCarryTheApplicationTitleAndAnOkButton) {
  struct Seen {
    QString caption;
    QString text;
    QMessageBox::Icon icon;
    QStringList buttons;
  };
  auto open_box = [](Seen& seen) {
    qt_test::when_box_opens([&seen](QWidget& widget) {
      auto& box = dynamic_cast<QMessageBox&>(widget);
      seen = Seen{box.windowTitle(), box.text(), box.icon(), button_texts(box)};
      QTest::keyClick(&box, Qt::Key_Return);
    });
  };
  Seen message;
  open_box(message);
  ui.message_box(sjis::from_utf8("けっこんおめでとう。\r\rこれをつくったひと：ほむ"));
  EXPECT_EQ(message.caption, QStringLiteral("すやりん"));
  EXPECT_EQ(message.text, QStringLiteral("けっこんおめでとう。\n\nこれをつくったひと：ほむ"));
  EXPECT_EQ(message.icon, QMessageBox::NoIcon);
  EXPECT_EQ(message.buttons, QStringList{QStringLiteral("OK")});

  Seen error;
  open_box(error);
  ui.error_box(sjis::from_utf8("ﾌｧｲﾙが見つかりません."));
  EXPECT_EQ(error.caption, QStringLiteral("すやりん"));
  EXPECT_EQ(error.text, QStringLiteral("ﾌｧｲﾙが見つかりません."));
  EXPECT_EQ(error.icon, QMessageBox::Critical);
  EXPECT_EQ(error.buttons, QStringList{QStringLiteral("OK")});
}

// The game may draw right after a box closes, before the window system has told the window what
// the box uncovered: its next repaint must draw every control the box covered.
TEST_F(QtDialogs, TheNextRepaintAfterABoxDrawsTheWholeWindow) {
  window.add_label({.name = "l", .geometry = {0, 0, 50, 20}, .text = "x"});
  window.add_gauge({.name = "g", .geometry = {0, 30, 50, 10}});
  qt_test::settle();
  QWidget& top = dynamic_cast<qt::QtWindow&>(window).widget();
  for (bool confirmation : {true, false}) {
    qt_test::when_box_opens([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Return); });
    if (confirmation) {
      ui.confirm(sjis::from_utf8("よろしいですか？"));
    } else {
      ui.message_box(sjis::from_utf8("はい"));
    }
    qt_test::PaintCounter label_paints(qt_test::child(top, "l"));
    qt_test::PaintCounter gauge_paints(qt_test::child(top, "g"));
    window.repaint();
    EXPECT_GE(label_paints.count(), 1) << confirmation;
    EXPECT_GE(gauge_paints.count(), 1) << confirmation;
  }
}

TEST_F(QtDialogs, TimersKeepTickingWhileABoxIsOpen) {
  int ticks = 0;
  ui.make_timer(10, true, [&] { ++ticks; });
  qt_test::when_box_opens([&](QWidget& box) {
    // However busy the machine, the ticks go on while the box stays open.
    for (QDeadlineTimer deadline(5000); ticks < 5 && !deadline.hasExpired();) QTest::qWait(10);
    QTest::keyClick(&box, Qt::Key_Escape);
  });
  ui.confirm(sjis::from_utf8("よろしいですか？"));
  EXPECT_GE(ticks, 5);
}

}  // namespace
