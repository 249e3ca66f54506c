// The main window on Qt: every control where the design puts it, in its colours; the title
// screen drawn pixel for pixel as its reference picture; the confirmation and Button16.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <optional>

#include "base/sjis.h"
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

constexpr toolkit::Color kNone = 0xFFFFFFFF;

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

struct Placed {
  const char* name;
  const char* parent;
  toolkit::Geometry geometry;
  bool shown;
  toolkit::Color background = kNone;  // labels, gauges and boxes
  toolkit::Color ink = kNone;         // labels: the text colour; gauges: the filled part
};

// The main window as designed, before FormCreate moves the title box.
const Placed kDesign[] = {
    {"cg_bak", "Form1", {0, 0, 101, 101}, true, 0x000000},
    {"cg", "Form1", {0, 0, 100, 100}, true},
    {"state_l", "Form1", {104, 0, 133, 101}, true, 0x000000, 13762049},
    {"e_state_l", "Form1", {0, 0, 101, 25}, true},
    {"house_cg", "Form1", {204, 68, 30, 30}, true},
    {"muhou_cg", "Form1", {204, 68, 30, 30}, true},
    {"ten_cg", "Form1", {204, 68, 30, 30}, true},
    {"hp_l", "Form1", {112, 48, 125, 11}, true, 136, 54015},
    {"moji_l", "Form1", {0, 104, 237, 37}, true, 0xFFFFFF, 5789754},
    {"go_b", "Form1", {0, 144, 117, 25}, true},
    {"ken_b", "Form1", {120, 144, 117, 25}, true},
    {"back_b", "Form1", {0, 168, 117, 25}, true},
    {"magic_b", "Form1", {120, 168, 117, 25}, false},
    {"tochi_b", "Form1", {0, 192, 117, 25}, true},
    {"hatena_b", "Form1", {120, 192, 117, 25}, false},
    {"ten_l", "Form1", {0, 219, 117, 13}, true, 8404992, 0xFFFF00},
    {"gold_l", "Form1", {120, 219, 117, 13}, true, 10291957, 8454143},
    {"rank_l", "Form1", {0, 234, 237, 12}, true, 16679406, 0xFFFFFF},
    {"start_box", "Form1", {524, 36, 237, 249}, true, 6500353},
    {"job_box", "Form1", {252, 32, 237, 217}, false},
    {"bak", "Form1", {132, 268, 100, 100}, false},
    {"Button16", "Form1", {248, 276, 81, 25}, true},
    {"Label1", "start_box", {8, 231, 225, 14}, true, 12615680, 0xFFFF00},
    {"Image2", "start_box", {0, 0, 237, 101}, true},
    {"Label2", "start_box", {72, 92, 92, 13}, true, kNone, 14286377},
    {"BitBtn2", "start_box", {60, 132, 117, 29}, true},
    {"BitBtn3", "start_box", {60, 172, 117, 29}, true},
};

TEST_F(QtMainWindow, EveryControlStandsWhereTheDesignPutsItInItsColours) {
  state::GameState game;
  window::TForm1 form1(platform, game);
  for (const Placed& p : kDesign) {
    SCOPED_TRACE(p.name);
    QWidget& widget = child(top(), p.name);
    EXPECT_EQ(widget.parentWidget()->objectName(), QString::fromUtf8(p.parent));
    const toolkit::Geometry& g = p.geometry;
    EXPECT_EQ(widget.geometry(), QRect(g.left, g.top, g.width, g.height));
    EXPECT_EQ(!widget.isHidden(), p.shown);
    QImage image = pixels(widget);
    if (p.background != kNone) {
      EXPECT_EQ(color_at(image, g.width - 2, g.height - 2), p.background);
    }
    if (p.ink != kNone && std::string(p.name) != "hp_l") {
      EXPECT_GT(pixels_near(image, p.ink), 3) << "text in its colour";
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

TEST_F(QtMainWindow, Button16HasTheFirstFocusAndEnterShowsItsMessage) {
  game::Application app(platform);
  app.start();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&top()));
  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  EXPECT_EQ(focused->objectName(), QStringLiteral("Button16"));
  QString shown;
  qt_test::when_box_opens([&](QWidget& box) {
    shown = dynamic_cast<QMessageBox&>(box).text();
    QTest::keyClick(&box, Qt::Key_Return);
  });
  QTest::keyClick(focused, Qt::Key_Return);
  EXPECT_EQ(shown, QStringLiteral("けっこんおめでとう。\n\nこれをつくったひと：ほむ"));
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

  // COUTINUE hides the title box with the focused button in it: the focus passes on.
  QTest::mouseClick(&child(top(), "BitBtn2"), Qt::LeftButton);
  EXPECT_FALSE(child(top(), "start_box").isVisible());
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_TRUE(QApplication::focusWidget()->isVisible());
  EXPECT_TRUE(QApplication::focusWidget()->focusPolicy() & Qt::TabFocus);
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
