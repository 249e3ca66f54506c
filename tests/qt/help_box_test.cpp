// The help box of F1 in the game's two windows: what the game is about, the keys of the
// window's own buttons and the pad's buttons that act there; it presses no button, and F1
// pressed during a pause opens it only once the pause is over, as every key waits.

#include <gtest/gtest.h>

#include <qpa/qwindowsysteminterface.h>
#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <string>
#include <vector>

#include "base/sjis.h"
#include "qt/button.h"
#include "qt/help_box.h"
#include "qt/qt_ui.h"
#include "qt/window.h"
#include "qt_test_support.h"
#include "story/tform2_design.h"
#include "toolkit/clock.h"
#include "window/tform1_design.h"

namespace {

class QtHelpBox : public ::testing::Test {
 protected:
  QtHelpBox() {
    for (toolkit::Button* button : {&form1.go_b, &form1.BitBtn2, &form1.ken_b, &form2.ok_b}) {
      button->set_on_click([this] { ++clicks; });
    }
  }

  QWidget& top(toolkit::Window& window) { return dynamic_cast<qt::QtWindow&>(window).widget(); }

  // Shows the window, presses F1 there and gives the text of the box it opened, which it closes.
  QString help_in(toolkit::Window& window) {
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&top(window)));
    QString text;
    qt_test::when_box_opens([&](QWidget& box) {
      auto& message = dynamic_cast<QMessageBox&>(box);
      caption = message.windowTitle();
      text = message.text();
      message.buttons().front()->click();
    });
    QTest::keyClick(&top(window), Qt::Key_F1);
    return text;
  }

  qt::QtUi ui{sjis::from_utf8("すやりん")};
  window::TForm1Design form1{ui};
  story::TForm2Design form2{ui};
  QString caption;
  int clicks = 0;
};

// Whether the box shows the line of the help: its key in bold, and what it does beside it.
bool shows(const QString& box_text, const char* line) {
  const QStringList parts = QString::fromUtf8(line).trimmed().split(QChar(u'　'));
  return box_text.contains(QStringLiteral("<b>%1</b>　%2").arg(parts[0], parts[1]));
}

TEST_F(QtHelpBox, TheMainWindowsHelpListsItsButtonsKeysAndThePadAndPressesNothing) {
  const QString shown = help_in(form1.form);
  const QString help = qt::help_text(top(form1.form));
  EXPECT_EQ(caption, QStringLiteral("すやりん"));
  EXPECT_TRUE(help.startsWith(QStringLiteral("「すすむ」と「もどる」で")));
  EXPECT_TRUE(shown.contains(QStringLiteral("敵に勝って強くなるほど")));
  for (const char* line :
       {"  →　すすむ\n", "  ←　もどる\n", "  Enter　COUTINUE\n", "  1　ナイト\n", "  Esc　戻る\n",
        "  F1　このヘルプ\n", "  Ctrl+L　日本語と英語の切り替え\n", "  A　Z、Enter と同じ\n",
        "  B　Esc と同じ\n", "  RB　Ctrl++ と同じ\n", "  START　F1 と同じ\n"}) {
    EXPECT_TRUE(help.contains(QString::fromUtf8(line))) << line << "\n" << help.toStdString();
    EXPECT_TRUE(shows(shown, line)) << line << "\n" << shown.toStdString();
  }
  EXPECT_FALSE(help.contains(QStringLiteral("OK"))) << help.toStdString();
  EXPECT_EQ(clicks, 0);
}

TEST_F(QtHelpBox, TheStoryWindowsHelpListsOnlyItsOwnButton) {
  const QString shown = help_in(form2.form);
  const QString help = qt::help_text(top(form2.form));
  for (const char* line : {"  Enter　OK\n", "  A　Enter と同じ\n", "  LB　Ctrl+- と同じ\n"}) {
    EXPECT_TRUE(help.contains(QString::fromUtf8(line))) << line << "\n" << help.toStdString();
    EXPECT_TRUE(shows(shown, line)) << line << "\n" << shown.toStdString();
  }
  for (const char* absent : {"すすむ\n", "\n  B　", "\n  X　"}) {
    EXPECT_FALSE(help.contains(QString::fromUtf8(absent))) << absent;
  }
  EXPECT_EQ(clicks, 0);
}

TEST_F(QtHelpBox, TheTitlesTooltipsSayThatF1ListsTheKeys) {
  QWidget& main = top(form1.form);
  const QString hint = QStringLiteral("F1：キーとゲームパッドの一覧");
  EXPECT_EQ(qt_test::child(main, "start_box").toolTip(), hint);
  EXPECT_EQ(qt_test::child(main, "BitBtn3").toolTip(), QStringLiteral("[N]\n") + hint);
  EXPECT_FALSE(qt_test::child(main, "go_b").toolTip().contains(hint));
}

TEST_F(QtHelpBox, F1DuringAPauseOpensTheHelpOnceThePauseIsOver) {
  form1.form.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&top(form1.form)));
  bool opened = false;
  qt_test::when_box_opens([&](QWidget& box) {
    opened = true;
    dynamic_cast<QMessageBox&>(box).buttons().front()->click();
  });
  QWindow* handle = top(form1.form).windowHandle();
  using Delivery = QWindowSystemInterface::AsynchronousDelivery;
  QWindowSystemInterface::handleKeyEvent<Delivery>(handle, QEvent::KeyPress, Qt::Key_F1,
                                                   Qt::NoModifier);
  QWindowSystemInterface::handleKeyEvent<Delivery>(handle, QEvent::KeyRelease, Qt::Key_F1,
                                                   Qt::NoModifier);
  toolkit::SleepClock clock(ui.pause_time());
  clock.pause(30);
  EXPECT_FALSE(opened);
  EXPECT_TRUE(QTest::qWaitFor([&] { return opened; }, 5000));
}

}  // namespace
