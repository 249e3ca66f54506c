// The windows at a zoom: every place and size times the zoom, the screens drawn as their
// reference pictures with pictures in whole blocks, clicks and keys at the larger size, the zoom
// that fits the screen, and a screen of device pixel ratio 2.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <map>

#include "base/sjis.h"
#include "fakes/temp_folder.h"
#include "game/application.h"
#include "game_folder.h"
#include "qt/picture.h"
#include "qt/qt_ui.h"
#include "qt/window.h"
#include "qt/zoom.h"
#include "qt_test_support.h"

namespace {

using qt_test::child;
using qt_test::color_at;
using qt_test::top_level;

class QtZoomedGame : public ::testing::Test, protected qt_test::GameOnQt {
 protected:
  QtZoomedGame() : GameOnQt(StoredPictures::plain_patterns) {}

  // Every control of the window by its box and name, with its place in its box.
  static std::map<QString, QRect> places(QWidget& window) {
    std::map<QString, QRect> result;
    for (QWidget* w : window.findChildren<QWidget*>()) {
      if (dynamic_cast<qt::Zoomable*>(w) == nullptr) continue;
      result[w->parentWidget()->objectName() + "/" + w->objectName()] = w->geometry();
    }
    return result;
  }

  // The window drawn as it is on the screen.
  static QImage shot(QWidget& window) {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  // Compares the window with its reference picture; saves what it drew when they differ.
  static void expect_as_reference(QWidget& window, const char* name) {
    QImage drawn = shot(window);
    QString reference_file = QStringLiteral(ZANDORIA_QT_TEST_DIR "/") + name + ".png";
    QImage reference = QImage(reference_file).convertToFormat(QImage::Format_RGB32);
    if (drawn != reference) {
      QString actual = QString::fromUtf8(name) + ".actual.png";
      drawn.save(actual);
      ADD_FAILURE() << "the window differs from " << reference_file.toStdString()
                    << "; it was drawn as " << actual.toStdString() << " in the test's folder";
    }
  }

  // Where the window shows a control other than a picture, in the window's coordinates.
  static QRegion other_controls(QWidget& window) {
    QRegion covered;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
      bool box = !widget->findChildren<QWidget*>().isEmpty();
      if (!widget->isVisible() || box || dynamic_cast<qt::PictureWidget*>(widget)) continue;
      covered += QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    }
    return covered;
  }

  // Every shown picture of the window, in the window's drawing at `ratio` pixels per pixel of
  // the window, is made of whole blocks of `block` × `block` pixels of one colour where no other
  // control lies over it.
  static void expect_pictures_in_blocks(QWidget& window, int block, int ratio = 1) {
    QImage drawn = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QRegion covered = other_controls(window);
    for (QWidget* widget : window.findChildren<QWidget*>()) {
      auto* picture = dynamic_cast<qt::PictureWidget*>(widget);
      if (picture == nullptr || !picture->isVisible() || picture->image().isNull()) continue;
      SCOPED_TRACE(picture->objectName().toStdString());
      QRect area(picture->mapTo(&window, QPoint(0, 0)) * ratio, picture->size() * ratio);
      int blended = 0;
      for (int y = area.top(); y < area.bottom(); y += block) {
        for (int x = area.left(); x < area.right(); x += block) {
          if (covered.intersects(QRect(x / ratio, y / ratio, block, block))) continue;
          for (int i = 0; i < block * block; ++i) {
            blended += drawn.pixel(x + i % block, y + i / block) != drawn.pixel(x, y);
          }
        }
      }
      EXPECT_EQ(blended, 0);
    }
  }

  game::Application app{platform};
};

TEST_F(QtZoomedGame, EveryClientAreaAndControlIsItsPlaceAtZoomOneTimesTheZoom) {
  app.start();
  const char* windows[] = {"Form1", "Form2"};
  std::map<QString, std::map<QString, QRect>> at_one;
  std::map<QString, QSize> sizes;
  for (const char* name : windows) {
    at_one[name] = places(top_level(name));
    sizes[name] = top_level(name).size();
  }
  ASSERT_GT(at_one["Form1"].size(), 20u);
  for (int zoom : {2, 3}) {
    SCOPED_TRACE(zoom);
    ui.set_zoom(zoom);
    ASSERT_EQ(ui.zoom(), zoom);
    for (const char* name : windows) {
      EXPECT_EQ(top_level(name).size(), sizes[name] * zoom);
      for (const auto& [control, g] : places(top_level(name))) {
        const QRect& one = at_one[name][control];
        EXPECT_EQ(g, QRect(one.topLeft() * zoom, one.size() * zoom)) << control.toStdString();
      }
    }
    // The game still speaks in its own pixels.
    toolkit::Button& go_b = app.form1().go_b;
    EXPECT_EQ(go_b.geometry(), (toolkit::Geometry{0, 144, 117, 25}));
    go_b.move(3, 150);
    EXPECT_EQ(child(top_level("Form1"), "go_b").pos(), QPoint(3, 150) * zoom);
    go_b.move(0, 144);
  }
  ui.set_zoom(1);
  EXPECT_EQ(places(top_level("Form1")), at_one["Form1"]);
}

TEST_F(QtZoomedGame, TitleAndGameScreensAtZoomTwoAreDrawnAsTheirReferencePictures) {
  ui.set_zoom(2);
  app.start();
  expect_as_reference(top_level("Form1"), "title_screen_zoom2");
  expect_pictures_in_blocks(top_level("Form1"), 2);
  QTest::mouseClick(&child(top_level("Form1"), "BitBtn2"), Qt::LeftButton);
  ASSERT_FALSE(child(top_level("Form1"), "start_box").isVisible());
  expect_as_reference(top_level("Form1"), "game_screen_zoom2");
  expect_pictures_in_blocks(top_level("Form1"), 2);
}

TEST_F(QtZoomedGame, ZoomOneStillDrawsTheTitleScreenAsItsReferencePicture) {
  ui.set_zoom(3);
  app.start();
  ui.set_zoom(1);
  expect_as_reference(top_level("Form1"), "title_screen");
}

TEST_F(QtZoomedGame, AClickAtTheCentreOfAZoomedButtonPressesIt) {
  ui.set_zoom(3);
  app.start();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&top_level("Form1")));
  QWidget& new_game = child(top_level("Form1"), "BitBtn3");
  QPoint centre = new_game.mapTo(&top_level("Form1"), new_game.rect().center());
  EXPECT_EQ(top_level("Form1").childAt(centre), &new_game);
  int asked = 0;
  qt_test::when_box_opens([&](QWidget& box) {
    ++asked;
    QTest::keyClick(&box, Qt::Key_Escape);
  });
  QWidget* hit = top_level("Form1").childAt(centre);
  ASSERT_NE(hit, nullptr);
  QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFrom(&top_level("Form1"), centre));
  EXPECT_EQ(asked, 1);
}

TEST_F(QtZoomedGame, CtrlKeysZoomBothWindowsWithinOneToFourAndTheChoiceIsReported) {
  app.start();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&top_level("Form1")));
  std::vector<int> chosen;
  ui.set_on_zoom_chosen([&](int zoom) { chosen.push_back(zoom); });
  QSize story = top_level("Form2").size();
  QWidget& focus = *QApplication::focusWidget();
  QTest::keyClick(&focus, Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(top_level("Form2").size(), story * 2);
  QTest::keyClick(&focus, Qt::Key_Equal, Qt::ControlModifier);
  QTest::keyClick(&focus, Qt::Key_Minus, Qt::ControlModifier);
  QTest::keyClick(&focus, Qt::Key_0, Qt::ControlModifier);
  QTest::keyClick(&focus, Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(chosen, (std::vector<int>{2, 3, 2, 1, 1}));
  // The story window sits 455 x 307 at zoom 1: at zoom 4 it would be taller than the screen.
  ui.set_zoom(4);
  EXPECT_EQ(ui.zoom(), 3);
  EXPECT_EQ(top_level("Form2").size(), story * 3);
}

TEST_F(QtZoomedGame, TheMainWindowStaysCentredOnItsScreenAfterAChange) {
  app.start();
  QPoint centre = top_level("Form1").screen()->availableGeometry().center();
  for (int zoom : {2, 3, 1}) {
    ui.set_zoom(zoom);
    EXPECT_LE((top_level("Form1").frameGeometry().center() - centre).manhattanLength(), 2) << zoom;
  }
}

TEST_F(QtZoomedGame, DialogsKeepTheirFontAtEveryZoom) {
  app.start();
  auto font_of_question = [&] {
    QFont font;
    qt_test::when_box_opens([&](QWidget& box) {
      font = box.font();
      QTest::keyClick(&box, Qt::Key_Escape);
    });
    dynamic_cast<QPushButton&>(child(top_level("Form1"), "BitBtn3")).click();
    return font;
  };
  QFont at_one = font_of_question();
  ui.set_zoom(3);
  EXPECT_EQ(font_of_question(), at_one);
}

TEST_F(QtZoomedGame, ButtonCaptionsAndTooltipsAreWrittenAtTheLargerHeight) {
  app.start();
  QWidget& continue_button = child(top_level("Form1"), "BitBtn2");
  int caption = continue_button.font().pixelSize();
  int tooltip = QToolTip::font().pixelSize();
  ui.set_zoom(3);
  EXPECT_EQ(continue_button.font().pixelSize(), caption * 3);
  EXPECT_EQ(QToolTip::font().pixelSize(), tooltip * 3);
  ui.set_zoom(1);
  EXPECT_EQ(QToolTip::font().pixelSize(), tooltip);
}

// A canvas of the main window's size, drawn on at zoom 2.
class QtZoomedCanvas : public ::testing::Test {
 protected:
  QtZoomedCanvas() { ui.set_zoom(2); }
  QImage image_of(toolkit::Picture& picture) {
    auto& widget = dynamic_cast<qt::PictureWidget&>(dynamic_cast<qt::QtPicture&>(picture).widget());
    return widget.image().convertToFormat(QImage::Format_RGB32);
  }

  qt::QtUi ui{sjis::from_utf8("すやりん")};
  toolkit::Window& window = ui.make_window({"Form", "", 239, 248, std::nullopt, {}});
  toolkit::Picture& cg = window.add_picture({"cg", {0, 0, 100, 100}, true, false, ""});
  toolkit::Picture& bak = window.add_picture({"bak", {0, 0, 100, 100}, false, false, ""});
};

TEST_F(QtZoomedCanvas, DrawsAtTwicePixelsWhereTheGameSpeaksOfOne) {
  toolkit::Canvas& c = cg.canvas();
  c.set_brush_color(0x000000);
  c.set_pen_color(0x00FFFF);
  c.rectangle({10, 20, 30, 40});
  QImage image = image_of(cg);
  ASSERT_EQ(image.size(), QSize(200, 200));
  EXPECT_EQ(color_at(image, 20, 40), 0x00FFFFu);  // the outline's corner, 2 x 2
  EXPECT_EQ(color_at(image, 21, 41), 0x00FFFFu);
  EXPECT_EQ(color_at(image, 22, 42), 0x000000u);
  EXPECT_EQ(color_at(image, 59, 79), 0x00FFFFu);
  EXPECT_EQ(color_at(image, 60, 80), 0xFFFFFFu);
  // Text is written at twice the height: more than one pixel wide strokes at the finer grid.
  c.set_brush_color(0xFFFFFF);
  c.set_font_color(0x000000);
  c.set_font_size(12);
  c.text_out(0, 60, "I");
  int top = -1;
  int bottom = -1;
  for (int y = 120; y < 200; ++y) {
    for (int x = 0; x < 20; ++x) {
      if (color_at(image_of(cg), x, y) != 0x000000u) continue;
      if (top < 0) top = y;
      bottom = y;
    }
  }
  EXPECT_GT(bottom - top, 16) << "a 16-pixel font drawn 32 pixels high";
}

TEST_F(QtZoomedCanvas, AOnePixelLineCoversWholeBlocksAndLeavesOutItsEndPoint) {
  toolkit::Canvas& c = cg.canvas();
  c.set_pen_color(0x000000);
  c.move_to(5, 5);
  c.line_to(10, 5);
  c.move_to(20, 20);
  c.line_to(20, 23);
  QImage image = image_of(cg);
  for (int y = 8; y < 50; ++y) {
    for (int x = 8; x < 50; ++x) {
      bool across = x >= 10 && x < 20 && y >= 10 && y < 12;
      bool down = x >= 40 && x < 42 && y >= 40 && y < 46;
      EXPECT_EQ(color_at(image, x, y), across || down ? 0x000000u : 0xFFFFFFu) << x << "," << y;
    }
  }
}

TEST_F(QtZoomedCanvas, CopiesKeepTheGamesPixelsBetweenCanvases) {
  toolkit::Canvas& from = bak.canvas();
  from.set_brush_color(0x0000FF);
  from.set_pen_color(0x0000FF);
  from.rectangle({0, 0, 1, 1});
  cg.canvas().copy_rect({10, 10, 14, 14}, from, {0, 0, 2, 2});  // stretched twice
  QImage image = image_of(cg);
  for (int y = 18; y < 30; ++y) {
    for (int x = 18; x < 30; ++x) {
      bool red = x >= 20 && x < 24 && y >= 20 && y < 24;
      EXPECT_EQ(color_at(image, x, y), red ? 0x0000FFu : 0xFFFFFFu) << x << "," << y;
    }
  }
}

// How much darker than white the image is, per pixel of the game.
double ink(const QImage& image, int zoom) {
  double sum = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) sum += 255 - qGray(image.pixel(x, y));
  }
  return sum / (zoom * zoom);
}

// The game's face has no bold of its own: its bold thickens each glyph by a part of the size
// the glyph is drawn at. Drawn at zoom 1 and enlarged, a glyph would be thickened by zoom 1's
// part alone and look nearly regular. Bold text takes as much more ink than regular at every
// zoom as at zoom 1: on the labels (the message line, the status texts, the story's text) and
// on a canvas (the staff roll).
TEST_F(QtZoomedCanvas, BoldTextIsAsBoldAtEveryZoomAsAtZoomOne) {
  toolkit::Font bold_font{"ＭＳ Ｐゴシック", 12, 0x000000, toolkit::bold};
  toolkit::Font regular_font = bold_font;
  regular_font.style = toolkit::regular;
  std::string text = sjis::from_utf8("どうする？");
  window.add_label({"bold", {0, 0, 100, 16}, true, text, 0xFFFFFF, bold_font, true, false});
  window.add_label({"regular", {0, 16, 100, 16}, true, text, 0xFFFFFF, regular_font, true, false});
  window.show();
  auto label_ink = [&](const char* name, int zoom) {
    return ink(qt_test::pixels(child(dynamic_cast<qt::QtWindow&>(window).widget(), name)), zoom);
  };
  auto canvas_ink = [&](unsigned style, int zoom) {
    toolkit::Canvas& c = cg.canvas();
    c.set_brush_color(0xFFFFFF);
    c.set_pen_color(0xFFFFFF);
    c.rectangle({0, 0, 100, 100});
    c.set_font_color(0x000000);
    c.set_font_size(12);
    c.set_font_style(style);
    c.text_out(0, 0, text);
    return ink(image_of(cg), zoom);
  };
  double labels_at_one = 0;
  double canvas_at_one = 0;
  for (int zoom : {1, 2, 3, 4}) {
    SCOPED_TRACE(zoom);
    ui.set_zoom(zoom);
    double labels = label_ink("bold", zoom) / label_ink("regular", zoom);
    double canvas = canvas_ink(toolkit::bold, zoom) / canvas_ink(toolkit::regular, zoom);
    if (zoom == 1) {
      labels_at_one = labels;
      canvas_at_one = canvas;
      EXPECT_GT(labels, 1.3);
      EXPECT_GT(canvas, 1.3);
    }
    EXPECT_GT(labels, 0.9 * labels_at_one);
    EXPECT_GT(canvas, 0.9 * canvas_at_one);
  }
}

// Run with QT_SCALE_FACTOR=2 (the test QtDevicePixelRatio2 does): the windows keep their size
// and draw their pictures at the screen's full resolution, without smoothing.
class QtDevicePixelRatio : public QtZoomedGame {};

TEST_F(QtDevicePixelRatio, WindowsKeepTheirSizeAndPicturesStayCrisp) {
  if (qApp->devicePixelRatio() < 2) GTEST_SKIP() << "needs a screen of device pixel ratio 2";
  app.start();
  QWidget& form1 = top_level("Form1");
  EXPECT_EQ(form1.size(), QSize(239, 248));
  QImage drawn = form1.grab().toImage();
  EXPECT_EQ(drawn.size(), QSize(478, 496));
  expect_pictures_in_blocks(form1, 2, 2);
  QTest::mouseClick(&child(form1, "BitBtn2"), Qt::LeftButton);
  expect_pictures_in_blocks(form1, 2, 2);
}

}  // namespace
