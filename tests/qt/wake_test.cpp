// The toolkit's wake on Qt: input, boxes and timer ticks run it; a window idling does not.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "base/sjis.h"
#include "qt/qt_ui.h"

namespace {

TEST(QtWake, InputBoxesAndTicksWakeAndNothingElseDoes) {
  qt::QtUi ui{sjis::from_utf8("すやりん")};
  int wakes = 0;
  ui.set_on_wake([&wakes] { ++wakes; });
  toolkit::WindowSpec spec;
  spec.name = "Form1";
  spec.client_width = 239;
  spec.client_height = 248;
  toolkit::Window& window = ui.make_window(spec);
  window.show();
  QApplication::processEvents();
  // Showing the window may itself have run the wake, so counting starts again here for the repaint
  // alone.
  wakes = 0;
  window.repaint();
  QApplication::processEvents();
  EXPECT_EQ(wakes, 0) << "painting is no input";

  QWidget* widget = QApplication::topLevelWidgets().front();
  QTest::mouseClick(widget, Qt::LeftButton);
  EXPECT_GE(wakes, 2) << "a press and a release";

  wakes = 0;
  // Queued before the box opens because message_box returns only once it is closed; the key press
  // runs from the event loop that the box keeps going.
  QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return); });
  ui.message_box("OK?");
  EXPECT_GE(wakes, 2) << "the box opens and closes";

  wakes = 0;
  int ticks = 0;
  // Made enabled, because the loop below ends only with the first tick and sleeps while no event
  // comes.
  toolkit::Timer& timer = ui.make_timer(1, true, [&ticks] { ++ticks; });
  while (ticks == 0) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  timer.set_enabled(false);
  EXPECT_GE(wakes, 1);
  ui.set_on_wake(nullptr);
  QTest::mouseClick(widget, Qt::LeftButton);  // no wake set: nothing runs
}

}  // namespace
