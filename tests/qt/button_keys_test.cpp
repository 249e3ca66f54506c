// The keys of the buttons on Qt, on the game's own two windows: in each state of the windows a
// key presses its button exactly when a click could (shown, enabled, in the client area, not
// covered), and nothing else; the tooltips and the help name the keys.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "base/sjis.h"
#include "qt/button.h"
#include "qt/keys.h"
#include "qt/qt_ui.h"
#include "qt/window.h"
#include "qt_test_support.h"
#include "story/tform2_design.h"
#include "toolkit/button_keys.h"
#include "window/tform1_design.h"

namespace {

using Pressed = std::map<std::string, std::string>;  // key name -> button; others press nothing

class QtButtonKeys : public ::testing::Test {
 protected:
  QtButtonKeys() {
    for (toolkit::Button* button : buttons()) {
      button->set_on_click([this, button] { pressed.push_back(name_of(*button)); });
    }
  }

  std::vector<toolkit::Button*> buttons() {
    auto& f = form1;
    return {&f.go_b,    &f.ken_b,   &f.back_b,   &f.magic_b,  &f.tochi_b,  &f.hatena_b,
            &f.BitBtn2, &f.BitBtn3, &f.Button14, &f.Button2,  &f.bb,       &f.Button4,
            &f.Button6, &f.Button7, &f.Button8,  &f.Button13, &f.Button10, &f.Button11,
            &f.Button5, &f.Button9, &f.Button12, &f.job_ex_b, &f.Button16, &form2.ok_b};
  }
  std::string name_of(toolkit::Button& button) {
    return dynamic_cast<qt::QtButton&>(button).widget().objectName().toStdString();
  }
  QWidget& top(toolkit::Window& window) { return dynamic_cast<qt::QtWindow&>(window).widget(); }

  // Presses every key of the table, alone and with Shift held, in the active window, and checks
  // which buttons they pressed.
  void expect_keys(QWidget& window, const Pressed& expected) {
    std::vector<std::string> keys;
    for (const toolkit::ButtonKey& entry : toolkit::kButtonKeys) {
      if (std::ranges::find(keys, std::string(entry.key)) == keys.end())
        keys.emplace_back(entry.key);
    }
    for (const std::string& key : keys) {
      const QKeyCombination combination = qt::button_key(key)[0];
      for (Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
        SCOPED_TRACE(key + (modifiers == Qt::NoModifier ? "" : " with Shift"));
        pressed.clear();
        QTest::keyClick(&window, combination.key(), modifiers);
        auto wanted = expected.find(key);
        if (wanted == expected.end()) {
          EXPECT_TRUE(pressed.empty()) << pressed.front();
        } else {
          EXPECT_EQ(pressed, std::vector<std::string>{wanted->second});
        }
      }
    }
  }

  qt::QtUi ui{sjis::from_utf8("すやりん")};
  window::TForm1Design form1{ui};
  story::TForm2Design form2{ui};
  std::vector<std::string> pressed;
};

TEST_F(QtButtonKeys, EachKeyPressesItsButtonExactlyWhenAClickCouldInEveryStateOfTheMainWindow) {
  auto& f = form1;
  form1.form.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&top(f.form)));
  for (toolkit::Button* fight : {&f.ken_b, &f.magic_b, &f.hatena_b}) fight->set_visible(false);
  // The title, moved where the game shows it, covers the walking buttons.
  f.start_box.move(0, 0);
  expect_keys(top(f.form), {{"Return", "BitBtn2"}, {"Enter", "BitBtn2"}, {"N", "BitBtn3"}});

  f.start_box.set_visible(false);
  expect_keys(top(f.form), {{"Right", "go_b"}, {"Left", "back_b"}, {"V", "tochi_b"}});
  dynamic_cast<qt::QtButton&>(f.go_b).widget().setEnabled(false);
  expect_keys(top(f.form), {{"Left", "back_b"}, {"V", "tochi_b"}});
  dynamic_cast<qt::QtButton&>(f.go_b).widget().setEnabled(true);

  for (toolkit::Button* walk : {&f.go_b, &f.back_b, &f.tochi_b}) walk->set_visible(false);
  for (toolkit::Button* fight : {&f.ken_b, &f.magic_b, &f.hatena_b}) fight->set_visible(true);
  expect_keys(top(f.form), {{"Z", "ken_b"}, {"X", "magic_b"}, {"C", "hatena_b"}});

  // The reincarnation box where the temple puts it, over the fight's buttons.
  f.job_box.move(0, 0);
  f.job_box.set_visible(true);
  const Pressed basic_jobs = {{"1", "Button2"},  {"2", "bb"},        {"3", "Button4"},
                              {"4", "Button6"},  {"5", "Button7"},   {"6", "Button8"},
                              {"7", "job_ex_b"}, {"Esc", "Button14"}};
  Pressed all_jobs = basic_jobs;
  all_jobs.insert({{"Q", "Button13"},
                   {"W", "Button10"},
                   {"E", "Button11"},
                   {"R", "Button5"},
                   {"T", "Button9"},
                   {"Y", "Button12"}});
  f.job_b.set_visible(true);
  f.job_ex_b.set_visible(true);
  expect_keys(top(f.form), all_jobs);
  f.job_b.set_visible(false);
  expect_keys(top(f.form), basic_jobs);
}

TEST_F(QtButtonKeys, ReturnPressesOkInTheStoryWindowAndNothingOfTheMainWindow) {
  form1.form.show();
  form2.form.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&top(form2.form)));
  expect_keys(top(form2.form), {{"Return", "ok_b"}, {"Enter", "ok_b"}});
}

TEST_F(QtButtonKeys, TooltipsAndTheHelpNameTheKeys) {
  auto tip = [](toolkit::Button& button) {
    return dynamic_cast<qt::QtButton&>(button).widget().toolTip();
  };
  EXPECT_EQ(tip(form1.go_b), QStringLiteral("[→]"));
  EXPECT_EQ(tip(form1.BitBtn2), QStringLiteral("[Enter]\nF1：キーとゲームパッドの一覧"));
  EXPECT_EQ(tip(form1.Button2), QStringLiteral("攻撃力が上がります。 [1]"));
  EXPECT_EQ(tip(form1.Button16), QString());
  const QString help = qt::keys_help();
  for (const toolkit::ButtonKey& entry : toolkit::kButtonKeys) {
    EXPECT_TRUE(help.contains(qt::action_text(entry))) << entry.action;
  }
}

}  // namespace
