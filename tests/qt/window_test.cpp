// Top-level windows: frame, size, place, closing, first focus, immediate repaints and timers.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <QApplication>
#include <QDeadlineTimer>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include "base/sjis.h"
#include "fakes/temp_folder.h"
#include "qt/qt_ui.h"
#include "qt_test_support.h"

namespace {

toolkit::WindowSpec spec(const char* name, int width, int height) {
  toolkit::WindowSpec s;
  s.name = name;
  s.caption = sjis::from_utf8("ザンドリア　ver1.6");
  s.client_width = width;
  s.client_height = height;
  return s;
}

toolkit::ButtonSpec button(const char* name, toolkit::Geometry g, bool tab_stop) {
  return toolkit::ButtonSpec{name, g, true, name, "", std::nullopt, tab_stop, ""};
}

class QtWindows : public ::testing::Test {
 protected:
  QWidget& widget_of(toolkit::Window& w) { return dynamic_cast<qt::QtWindow&>(w).widget(); }

  fakes::TempFolder folder;
  qt::QtUi ui{sjis::from_utf8("すやりん")};
  toolkit::Window& main_window = ui.make_window(spec("Form1", 239, 248));
  QWidget& top = widget_of(main_window);
};

TEST_F(QtWindows, HasAFixedClientAreaTheCaptionAndOnlyACloseBox) {
  main_window.show();
  EXPECT_EQ(top.size(), QSize(239, 248));
  EXPECT_EQ(top.minimumSize(), QSize(239, 248));
  EXPECT_EQ(top.maximumSize(), QSize(239, 248));
  EXPECT_EQ(top.windowTitle(), QStringLiteral("ザンドリア　ver1.6"));
  Qt::WindowFlags flags = top.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(top.palette().color(QPalette::Window),
            QApplication::style()->standardPalette().color(QPalette::Button));
}

TEST_F(QtWindows, ShowTheGamesIconAtEverySizeAndNameTheirMenuEntry) {
  toolkit::Window& story = ui.make_window(spec("Form2", 100, 100));
  main_window.show();
  story.show();
  for (QWidget* window : {&top, &widget_of(story)}) {
    EXPECT_EQ(window->windowIcon().availableSizes(),
              (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
  }
  EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("org.zandoria.zandoria"));
}

TEST_F(QtWindows, IsCentredOnTheScreenAtEveryShow) {
  QPoint centre = top.screen()->availableGeometry().center();
  main_window.show();
  EXPECT_LE((top.frameGeometry().center() - centre).manhattanLength(), 2);
  main_window.hide();
  top.move(0, 0);
  main_window.show();
  EXPECT_LE((top.frameGeometry().center() - centre).manhattanLength(), 2);
  EXPECT_TRUE(main_window.visible());
}

TEST_F(QtWindows, CloseAsksTheHandlerAndClosingTheMainWindowEndsTheProgram) {
  toolkit::Window& story = ui.make_window(spec("Form2", 455, 307));
  main_window.show();
  story.show();
  bool allow = false;
  int asked = 0;
  main_window.set_on_close([&] {
    ++asked;
    return allow;
  });
  EXPECT_FALSE(main_window.close());
  EXPECT_TRUE(main_window.visible());
  top.close();  // the close box
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(main_window.visible());

  QTimer::singleShot(0, [&] { EXPECT_TRUE(story.close()); });
  QTimer::singleShot(50, [&] {
    allow = true;
    EXPECT_TRUE(main_window.close());
  });
  QTimer too_late;
  too_late.setSingleShot(true);
  QObject::connect(&too_late, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  too_late.start(5000);
  // The program's own event loop, as it runs it: closing the main window ends it. (Ending a
  // loop of the test's own would leave every later loop of this process ending at once.)
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_FALSE(story.visible());
  EXPECT_FALSE(main_window.visible());
}

// No key presses a button the player did not choose: a tab stop outside the client area gets
// the focus only by Tab.
TEST_F(QtWindows, FirstFocusStaysWithTheWindowWhenNoTabStopIsSeenAndTabReachesTheOneOutside) {
  main_window.add_button(button("go_b", {0, 144, 117, 25}, false));
  toolkit::Button& hidden_away =
      main_window.add_button(button("Button16", {248, 276, 81, 25}, true));
  int presses = 0;
  hidden_away.set_on_click([&] { ++presses; });
  main_window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&top));
  EXPECT_EQ(QApplication::focusWidget(), &top);
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) QTest::keyClick(&top, key);
  EXPECT_EQ(presses, 0);
  QTest::keyClick(&top, Qt::Key_Tab);
  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  EXPECT_EQ(focused->objectName(), QStringLiteral("Button16"));
  // Enter is the key of the title's and the story's buttons (toolkit/button_keys.h), whatever
  // holds the focus; Space presses the focused button.
  QTest::keyClick(focused, Qt::Key_Return);
  QTest::keyClick(focused, Qt::Key_Enter);
  EXPECT_EQ(presses, 0);
  QTest::keyClick(focused, Qt::Key_Space);
  EXPECT_EQ(presses, 1);
}

TEST_F(QtWindows, FirstFocusGoesToTheTabStopThePlayerSees) {
  main_window.add_button(button("Button16", {248, 276, 81, 25}, true));
  main_window.add_button(button("ok_b", {100, 200, 89, 29}, true));
  main_window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&top));
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("ok_b"));
}

// However the focused button goes (hidden, disabled, hidden with the box around it), the focus
// stays with the window: neither the other tab stop nor another button takes it.
TEST_F(QtWindows, AFocusedButtonThatGoesLeavesTheFocusWithTheWindow) {
  toolkit::GroupBox& box =
      main_window.add_group({.name = "start_box", .geometry = {0, 0, 200, 100}});
  toolkit::Button& go = box.add_button(button("go_b", {10, 10, 117, 25}, false));
  toolkit::Button& other = main_window.add_button(button("ken_b", {0, 144, 117, 25}, false));
  toolkit::Button& hidden_away =
      main_window.add_button(button("Button16", {248, 276, 81, 25}, true));
  int presses = 0;
  for (toolkit::Button* b : {&go, &other, &hidden_away}) b->set_on_click([&] { ++presses; });
  QWidget& go_widget = qt_test::child(top, "go_b");
  const std::vector<std::function<void(bool)>> ways = {
      [&](bool gone) { go.set_visible(!gone); }, [&](bool gone) { go_widget.setEnabled(!gone); },
      [&](bool gone) { box.set_visible(!gone); }};
  main_window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&top));
  for (std::size_t way = 0; way < ways.size(); ++way) {
    SCOPED_TRACE(way);
    QTest::mouseClick(&go_widget, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), &go_widget);
    ways[way](true);
    EXPECT_EQ(QApplication::focusWidget(), &top);
    QTest::keyClick(&top, Qt::Key_Space);
    QTest::keyClick(&top, Qt::Key_Return);
    ways[way](false);
  }
  EXPECT_EQ(presses, 3);  // the clicks alone
}

TEST_F(QtWindows, RepaintDrawsPendingChangesBeforeItReturns) {
  toolkit::LabelSpec label_spec;
  label_spec.name = "moji_l";
  label_spec.geometry = {0, 104, 237, 37};
  label_spec.background = 0xFFFFFF;
  toolkit::Label& moji = main_window.add_label(label_spec);
  main_window.show();
  qt_test::settle();
  qt_test::PaintCounter paints(qt_test::child(top, "moji_l"));
  moji.set_color(0xFF0000);
  main_window.repaint();
  EXPECT_EQ(paints.count(), 1);
  main_window.hide();
  main_window.repaint();  // a hidden window has nothing to draw
  EXPECT_EQ(paints.count(), 1);
}

TEST_F(QtWindows, TimersTickOnlyWhileEnabled) {
  int ticks = 0;
  toolkit::Timer& timer = ui.make_timer(10, false, [&] { ++ticks; });
  QTest::qWait(60);
  EXPECT_EQ(ticks, 0);
  EXPECT_FALSE(timer.enabled());
  timer.set_enabled(true);
  EXPECT_TRUE(timer.enabled());
  // However busy the machine, an enabled timer goes on ticking.
  for (QDeadlineTimer deadline(5000); ticks < 3 && !deadline.hasExpired();) QTest::qWait(10);
  EXPECT_GE(ticks, 3);
  timer.set_enabled(false);
  int stopped_at = ticks;
  QTest::qWait(60);
  EXPECT_EQ(ticks, stopped_at);
}

}  // namespace
