// The main window on Qt: every control where the design puts it, in its colours; the title
// screen drawn pixel for pixel as its reference picture; the confirmation, Button16 and the
// keyboard focus.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <optional>

#include "base/sjis.h"
#include "fakes/fake_platform.h"
#include "fakes/temp_folder.h"
#include "game/application.h"
#include "game_folder.h"
#include "qt/qt_ui.h"
#include "qt_test_support.h"
#include "state/game_state.h"
#include "state/save_file.h"

namespace {

using qt_test::child;
using qt_test::color_at;
using qt_test::pixels;

class QtMainWindow : public ::testing::Test, protected qt_test::GameOnQt {
 protected:
  QtMainWindow() : GameOnQt(StoredPictures::plain_patterns) {}

  QWidget& top() { return qt_test::top_level("Form1"); }
  // The main window active again once a modal box closed, as the desktop makes it.
  void back_from_the_box() {
    top().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&top()));
  }
};

// How many pixels have nearly the colour: smoothed text reaches its full colour only here
// and there.
int pixels_near(const QImage& image, toolkit::Color c) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      QRgb p = image.pixel(x, y);
      bool near = std::abs(qRed(p) - toolkit::red_of(c)) <= 16 &&
                  std::abs(qGreen(p) - toolkit::green_of(c)) <= 16 &&
                  std::abs(qBlue(p) - toolkit::blue_of(c)) <= 16;
      count += near;
    }
  }
  return count;
}

// Every control of the main window stands on Qt where the design puts it, in its colours. The
// design is what the game gives the toolkit, as the in-memory toolkit records it.
TEST_F(QtMainWindow, EveryControlStandsWhereTheDesignPutsItInItsColours) {
  fakes::FakePlatform recorded;
  toolkit::Platform recording = recorded.platform();
  state::GameState designed_game;
  window::TForm1 designed(recording, designed_game);
  const headless::Window& design = recorded.ui.window("Form1");

  state::GameState game;
  window::TForm1 form1(platform, game);
  ASSERT_GT(design.names().size(), 40u);
  for (const std::string& name : design.names()) {
    SCOPED_TRACE(name);
    const headless::ControlState& control = design.control(name);
    QWidget& widget = child(top(), name);
    EXPECT_EQ(widget.parentWidget()->objectName(),
              QString::fromStdString(control.parent()->name()));
    const toolkit::Geometry& g = control.placement();
    EXPECT_EQ(widget.geometry(), QRect(g.left, g.top, g.width, g.height));
    QImage image = pixels(widget);
    std::optional<toolkit::Color> background;
    if (auto* label = dynamic_cast<const headless::Label*>(&control)) {
      EXPECT_EQ(!widget.isHidden(), label->visible());
      background = label->spec().background;
      if (!label->spec().text.empty()) {
        EXPECT_GT(pixels_near(image, label->spec().font.color), 3) << "text in its colour";
      }
    } else if (auto* box = dynamic_cast<const headless::GroupBox*>(&control)) {
      EXPECT_EQ(!widget.isHidden(), box->visible());
      background = box->spec().background;
    } else if (auto* gauge = dynamic_cast<const headless::Gauge*>(&control)) {
      EXPECT_EQ(!widget.isHidden(), gauge->visible());
      background = gauge->spec().back;
    } else if (auto* button = dynamic_cast<const headless::Button*>(&control)) {
      EXPECT_EQ(!widget.isHidden(), button->visible());
    } else if (auto* picture = dynamic_cast<const headless::Picture*>(&control)) {
      EXPECT_EQ(!widget.isHidden(), picture->visible());
    }
    if (background) {
      EXPECT_EQ(color_at(image, g.width - 2, g.height - 2), *background);
    }
  }
  form1.hp_l.set_progress(100);
  EXPECT_EQ(color_at(pixels(child(top(), "hp_l")), 124, 10), 54015u);
  // The land icons show their 10 x 10 pictures stretched threefold.
  QImage house = pixels(child(top(), "house_cg"));
  EXPECT_EQ(color_at(house, 2, 2), 0x000000u);
  EXPECT_EQ(color_at(house, 3, 3), 0xB482F0u);
  // Only Button16 and the six upper-job buttons stop on the Tab key.
  QStringList tab_stops;
  for (auto* button : top().findChildren<QPushButton*>()) {
    if (button->focusPolicy() & Qt::TabFocus) tab_stops << button->objectName();
  }
  tab_stops.sort();
  EXPECT_EQ(tab_stops, (QStringList{"Button10", "Button11", "Button12", "Button13", "Button16",
                                    "Button5", "Button9"}));
}

TEST_F(QtMainWindow, TitleScreenIsDrawnPixelForPixelAsItsReferencePicture) {
  game::Application app(platform);
  app.start();
  QImage shot = top().grab().toImage().convertToFormat(QImage::Format_RGB32);
  QString reference_file = QStringLiteral(ZANDORIA_QT_TEST_DIR "/title_screen.png");
  QImage reference(reference_file);
  if (shot != reference.convertToFormat(QImage::Format_RGB32)) {
    QString actual = QStringLiteral("title_screen.actual.png");
    shot.save(actual);
    FAIL() << "the title screen differs from " << reference_file.toStdString()
           << "; it was drawn as " << actual.toStdString() << " in the test's folder";
  }
}

// Space on the title opens no box: the window holds the first focus, and Button16 shows its
// message only once the Tab key put the focus on it. Return, whatever holds the focus, is
// "COUTINUE"'s key.
TEST_F(QtMainWindow, TheWindowHasTheFirstFocusAndButton16ShowsItsMessageOnlyAfterTab) {
  game::Application app(platform);
  app.start();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&top()));
  EXPECT_EQ(QApplication::focusWidget(), &top());
  QStringList shown;
  qt_test::when_box_opens([&](QWidget& box) {
    shown << dynamic_cast<QMessageBox&>(box).text();
    QTest::keyClick(&box, Qt::Key_Return);
  });
  QTest::keyClick(&top(), Qt::Key_Space);
  EXPECT_TRUE(shown.isEmpty());
  QTest::keyClick(&top(), Qt::Key_Tab);
  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  EXPECT_EQ(focused->objectName(), QStringLiteral("Button16"));
  QTest::keyClick(focused, Qt::Key_Space);
  ASSERT_EQ(shown, QStringList{QStringLiteral("けっこんおめでとう。\n\nこれをつくったひと：ほむ")});
  back_from_the_box();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_FALSE(child(top(), "start_box").isVisible());
  EXPECT_EQ(shown.size(), 1);
}

TEST_F(QtMainWindow, AClickedButtonTakesTheFocusSoSpacePressesItAgain) {
  game::Application app(platform);
  app.start();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&top()));
  QStringList asked;
  auto answer_no = [&](QWidget& box) {
    asked << dynamic_cast<QMessageBox&>(box).text();
    QTest::keyClick(&box, Qt::Key_Escape);
  };
  qt_test::when_box_opens(answer_no);
  QTest::mouseClick(&child(top(), "BitBtn3"), Qt::LeftButton);
  ASSERT_EQ(asked.size(), 1);
  back_from_the_box();
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("BitBtn3"));
  qt_test::when_box_opens(answer_no);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(asked.size(), 2);
  EXPECT_EQ(asked.back(), asked.front());  // the new game's question, not Button16's message
  back_from_the_box();

  // COUTINUE hides the title box with the focused button in it: the focus stays with the
  // window, where Space presses nothing (Button16's message least of all).
  QTest::mouseClick(&child(top(), "BitBtn2"), Qt::LeftButton);
  EXPECT_FALSE(child(top(), "start_box").isVisible());
  EXPECT_EQ(QApplication::focusWidget(), &top());
  QTest::keyClick(&top(), Qt::Key_Space);
  EXPECT_EQ(asked.size(), 2);
}

// A question closed without an answer agrees to nothing: the saved character stays.
TEST_F(QtMainWindow, NewGameStaysOnTheTitleOnEscapeOrAClosedQuestionAndStartsOnYes) {
  game::Application app(platform);
  app.start();
  auto& new_game = dynamic_cast<QPushButton&>(child(top(), "BitBtn3"));
  app.game().my.name = sjis::from_utf8("ミミ");
  qt_test::when_box_opens([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Escape); });
  new_game.click();
  EXPECT_TRUE(child(top(), "start_box").isVisible());
  EXPECT_EQ(sjis::to_utf8(app.game().my.name), "ミミ");

  qt_test::when_box_opens([](QWidget& box) { box.close(); });
  new_game.click();
  EXPECT_TRUE(child(top(), "start_box").isVisible());
  EXPECT_EQ(sjis::to_utf8(app.game().my.name), "ミミ");

  qt_test::when_box_opens([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Return); });
  new_game.click();
  EXPECT_FALSE(child(top(), "start_box").isVisible());
  EXPECT_EQ(sjis::to_utf8(app.game().my.name), "ゾエル");
}

}  // namespace
