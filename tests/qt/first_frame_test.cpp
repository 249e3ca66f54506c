// What waits for the first frame runs once, after the main window's first paint.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QWidget>

#include "base/sjis.h"
#include "qt/qt_ui.h"
#include "qt_test_support.h"

namespace {

TEST(QtFirstFrame, RunsOnceAfterTheMainWindowsFirstPaint) {
  qt::QtUi ui{sjis::from_utf8("すやりん")};
  toolkit::WindowSpec spec;
  spec.name = "Form1";
  spec.client_width = 239;
  spec.client_height = 248;
  toolkit::Window& window = ui.make_window(spec);
  QWidget* widget = QApplication::topLevelWidgets().front();
  qt_test::PaintCounter paints(*widget);
  int runs = 0;
  int paints_before_run = 0;
  // The callback stores the paint count at the moment it runs, so the check below can tell a run
  // after the first paint from one before it.
  ui.after_first_frame([&] {
    ++runs;
    paints_before_run = paints.count();
  });
  // The window is not shown yet, so handling the pending events must leave the callback waiting.
  QApplication::processEvents();
  EXPECT_EQ(runs, 0) << "nothing is on the screen yet";

  window.show();
  // Ends as soon as the callback has run; the five-second deadline turns a callback that never
  // comes into a failed check instead of a hang.
  for (QDeadlineTimer deadline(5000); runs == 0 && !deadline.hasExpired();) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  }
  EXPECT_EQ(runs, 1);
  EXPECT_GE(paints_before_run, 1);
  widget->repaint();
  QApplication::processEvents();
  EXPECT_EQ(runs, 1) << "later frames run nothing";
}

}  // namespace
