// What a screen reader reads of the game on Qt: each control's role and name, the gauge as a
// value, the message line a whole message, and the buttons it presses act as clicks.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QString>
#include <vector>

#include "base/sjis.h"
#include "game/application.h"
#include "game_folder.h"
#include "qt_test_support.h"
#include "state/game_state.h"
#include "toolkit/clock.h"
#include "toolkit/typing.h"

namespace {

using qt_test::child;

class QtAccessibility : public ::testing::Test, protected qt_test::GameOnQt {
 protected:
  QtAccessibility() : GameOnQt(StoredPictures::built_in) { app.start(); }

  QAccessibleInterface& main_control(const char* name) {
    return interface_of(child(qt_test::top_level("Form1"), name));
  }
  static QAccessibleInterface& interface_of(QWidget& widget) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(&widget);
    EXPECT_NE(found, nullptr);
    return *found;
  }

  game::Application app{platform};
};

struct Expected {
  const char* control;
  QAccessible::Role role;
  const char* name;         // UTF-8
  const char* description;  // UTF-8; null: not checked
};

// Every kind of control of the title and the road, as a screen reader finds it.
TEST_F(QtAccessibility, EachControlHasTheRoleAndNameOfWhatItDoesInTheGamesLanguage) {
  const Expected expected[] = {
      {"BitBtn2", QAccessible::Button, "つづきから", nullptr},
      {"BitBtn3", QAccessible::Button, "はじめから", nullptr},
      {"go_b", QAccessible::Button, "すすむ", "[→]"},
      {"ken_b", QAccessible::Button, "剣", nullptr},
      {"Button13", QAccessible::Button, "アーサー", "攻撃に長けています [Q]"},
      {"moji_l", QAccessible::StaticText, "どうする？", "メッセージ"},
      {"Label2", QAccessible::StaticText, "百メートルの旅", ""},
      {"start_box", QAccessible::Grouping, "タイトル", nullptr},
      {"job_b", QAccessible::Grouping, "上級職", nullptr},
      {"Image2", QAccessible::Graphic, "ザンドリア", nullptr},
      {"cg", QAccessible::Graphic, "場面", nullptr},
      {"muhou_cg", QAccessible::Graphic, "無法地帯", nullptr},
      {"hp_l", QAccessible::ProgressBar, "HP", nullptr},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.control);
    QAccessibleInterface& control = main_control(e.control);
    EXPECT_EQ(control.role(), e.role);
    EXPECT_EQ(control.text(QAccessible::Name), QString::fromUtf8(e.name));
    if (e.description) {
      EXPECT_EQ(control.text(QAccessible::Description), QString::fromUtf8(e.description));
    }
  }
  QAccessibleInterface& window = interface_of(qt_test::top_level("Form1"));
  EXPECT_EQ(window.role(), QAccessible::Window);
  EXPECT_EQ(window.text(QAccessible::Name), QString::fromUtf8("ザンドリア　ver1.6"));
  // On the title only its own buttons are in sight; those it covers are not shown.
  EXPECT_FALSE(main_control("BitBtn2").state().offscreen);
  EXPECT_TRUE(main_control("go_b").state().offscreen);
  QAccessibleInterface& story_text = interface_of(child(qt_test::top_level("Form2"), "moji_l"));
  EXPECT_EQ(story_text.role(), QAccessible::StaticText);
  EXPECT_EQ(story_text.text(QAccessible::Description), QString::fromUtf8("物語"));
}

// The status lines read as their name and value, the HP bar as its value of its maximum.
TEST_F(QtAccessibility, StatusLinesReadTheirValuesAndTheHpBarItsValueOfItsMaximum) {
  state::tmy& my = app.game().my;
  my.gold = 120;
  my.hp = 30;
  my.max_hp = 40;
  app.form1().refresh_status();
  EXPECT_EQ(main_control("gold_l").text(QAccessible::Name), QString::fromUtf8("GOLD:120円"));
  EXPECT_EQ(main_control("gold_l").text(QAccessible::Description), QString::fromUtf8("所持金"));
  QAccessibleInterface& hp = main_control("hp_l");
  EXPECT_EQ(hp.text(QAccessible::Value), QStringLiteral("30/40"));
  QAccessibleValueInterface* value = hp.valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->currentValue().toInt(), 30);
  EXPECT_EQ(value->maximumValue().toInt(), 40);
  EXPECT_EQ(value->minimumValue().toInt(), 0);
}

// The message line's name is a whole message: while a message is typed a screen reader still
// reads the last one, and the new one once its typing has ended; a text set at once is read as
// it is set.
TEST_F(QtAccessibility, TheMessageLineReadsAWholeMessageNeverAFrameOfItsTyping) {
  // Reads the line's name at each frame's pause.
  struct ReadingClock final : toolkit::Clock {
    explicit ReadingClock(QAccessibleInterface& line) : line(line) {}
    void pause(int) override { read.push_back(line.text(QAccessible::Name)); }
    QAccessibleInterface& line;
    std::vector<QString> read;
  };
  window::TForm1& form1 = app.form1();
  ReadingClock clock(main_control("moji_l"));
  toolkit::type_text(form1.moji_l, form1.form, clock, sjis::lit("ミス！"));
  const QString before = QString::fromUtf8("どうする？");
  EXPECT_EQ(clock.read, (std::vector<QString>{before, before, before, before}));
  EXPECT_EQ(main_control("moji_l").text(QAccessible::Name), QString::fromUtf8("ミス！"));

  form1.moji_l.set_text(sjis::lit("どうする？"));
  EXPECT_EQ(main_control("moji_l").text(QAccessible::Name), before);
}

// A screen reader presses a button as a click does: not while the title covers it, and once
// it can be clicked, after the event loop's turn, as that click, waking the game.
TEST_F(QtAccessibility, AScreenReaderPressesOnlyWhatAClickCouldReach) {
  state::tmy& my = app.game().my;
  const int start = my.dist;
  QAccessibleInterface& go = main_control("go_b");
  ASSERT_TRUE(
      go.actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  go.actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  qt_test::settle();
  EXPECT_EQ(my.dist, start);

  // Pressed, it wakes the idle game as a click does: the status refresh runs again.
  app.form1().Timer1.set_enabled(false);
  main_control("BitBtn2").actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  qt_test::settle();
  EXPECT_FALSE(child(qt_test::top_level("Form1"), "start_box").isVisible());
  EXPECT_TRUE(app.form1().Timer1.enabled());
  // The two footprints' places, then the step's event: nothing happens.
  random.expect(50, 0).expect(50, 0).expect(25, 0).expect(25, 0).expect(50, 17);
  go.actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  qt_test::settle();
  EXPECT_EQ(my.dist, start + 1);
  random.finish();
}

}  // namespace
