// What the Qt windows hand to the recording: each press of a button that reaches the game, by a
// click or by a key, each answer, and the main window's close, as lines of the replay script.

#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "base/sjis.h"
#include "qt/button.h"
#include "qt/qt_ui.h"
#include "qt/window.h"
#include "qt_test_support.h"
#include "window/tform1_design.h"

namespace {

class QtInputNotes : public ::testing::Test {
 protected:
  QtInputNotes() {
    ui.set_on_input([this](const std::string& line) { lines.push_back(line); });
    for (toolkit::Button* button : {&form1.go_b, &form1.back_b}) button->set_on_click([] {});
    form1.start_box.set_visible(false);
    form1.form.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&top()));
  }
  QWidget& top() { return dynamic_cast<qt::QtWindow&>(form1.form).widget(); }
  QWidget& widget(toolkit::Button& button) { return dynamic_cast<qt::QtButton&>(button).widget(); }

  qt::QtUi ui{sjis::from_utf8("すやりん")};
  window::TForm1Design form1{ui};
  std::vector<std::string> lines;
};

TEST_F(QtInputNotes, APressByClickOrKeyIsNotedAsTheClickOfItsButton) {
  QTest::mouseClick(&widget(form1.go_b), Qt::LeftButton);
  QTest::keyClick(&top(), Qt::Key_Left);
  EXPECT_EQ(lines, (std::vector<std::string>{"click go_b", "# key Left", "click back_b"}));
}

TEST_F(QtInputNotes, WhatReachesNoHandlerIsNotNoted) {
  form1.go_b.set_visible(false);
  QTest::keyClick(&top(), Qt::Key_Right);  // its button hidden
  form1.tochi_b.set_visible(true);
  QTest::mouseClick(&widget(form1.tochi_b), Qt::LeftButton);  // no handler
  EXPECT_EQ(lines, std::vector<std::string>{});
}

TEST_F(QtInputNotes, AnswersAndTheCloseOfTheMainWindowAreNoted) {
  qt_test::when_box_opens([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Return); });
  EXPECT_EQ(ui.confirm(sjis::from_utf8("よろしいですか？")), toolkit::Answer::yes);
  qt_test::when_box_opens([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Escape); });
  EXPECT_EQ(ui.confirm(sjis::from_utf8("よろしいですか？")), toolkit::Answer::no);
  form1.form.set_on_close([] { return false; });
  form1.form.close();
  EXPECT_EQ(lines, (std::vector<std::string>{"answer yes", "answer no", "close"}));
}

}  // namespace
