// Drawing on a picture's canvas and loading picture files.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <string>

#include "base/sjis.h"
#include "fakes/temp_folder.h"
#include "qt/fonts.h"
#include "qt/picture.h"
#include "qt/qt_ui.h"
#include "qt_test_support.h"

namespace {

using qt_test::color_at;

// Colours hold red in the lowest byte, then green, then blue: red is 0x0000FF, and yellow, red
// with green, is 0x00FFFF.
constexpr toolkit::Color kBlack = 0x000000;
constexpr toolkit::Color kWhite = 0xFFFFFF;
constexpr toolkit::Color kYellow = 0x00FFFF;
constexpr toolkit::Color kRed = 0x0000FF;

// Each test starts with a fresh form and a picture of 100 by 100 that has no image yet. The
// members are initialised from top to bottom, so the window needs ui above it, and cg, made
// through add(), needs the window above it.
class QtCanvas : public ::testing::Test {
 protected:
  toolkit::Picture& add(const std::string& name, int width, int height) {
    return window.add_picture({name, {0, 0, width, height}, true, false, ""});
  }
  // A snapshot: later drawing needs another call. Converting to one pixel format lets whole images
  // be compared, and a picture without an image still gives a null one.
  QImage image_of(toolkit::Picture& picture) {
    auto& widget = dynamic_cast<qt::PictureWidget&>(dynamic_cast<qt::QtPicture&>(picture).widget());
    return widget.image().convertToFormat(QImage::Format_RGB32);
  }
  std::string file(const std::string& name) { return (folder.path() / name).string(); }

  fakes::TempFolder folder;
  qt::QtUi ui{sjis::from_utf8("すやりん")};
  toolkit::Window& window = ui.make_window({"Form", "", 239, 248, std::nullopt, {}});
  toolkit::Picture& cg = add("cg", 100, 100);
};

TEST_F(QtCanvas, DrawingOnAnEmptyPictureFirstMakesItWhiteOfTheControlsSize) {
  EXPECT_TRUE(image_of(cg).isNull());
  // A line leaves out its end point, so this one from x 0 to 1 colours just the pixel (0, 0), with
  // the default pen.
  cg.canvas().move_to(0, 0);
  cg.canvas().line_to(1, 0);
  QImage image = image_of(cg);
  EXPECT_EQ(image.size(), QSize(100, 100));
  EXPECT_EQ(color_at(image, 0, 0), kBlack);
  EXPECT_EQ(color_at(image, 99, 99), kWhite);
}

TEST_F(QtCanvas, RectangleFillsWithTheBrushAndOutlinesInsideItsExclusiveEdges) {
  toolkit::Canvas& c = cg.canvas();
  c.set_brush_color(kBlack);
  c.set_pen_color(kYellow);
  // The right and bottom edges are exclusive: the outline's last column is 29 and its last row 39,
  // and the fill lies inside from (11, 21) to (28, 38).
  c.rectangle({10, 20, 30, 40});
  QImage image = image_of(cg);
  EXPECT_EQ(color_at(image, 10, 20), kYellow);
  EXPECT_EQ(color_at(image, 29, 39), kYellow);
  EXPECT_EQ(color_at(image, 11, 21), kBlack);
  EXPECT_EQ(color_at(image, 28, 38), kBlack);
  EXPECT_EQ(color_at(image, 30, 30), kWhite);
  EXPECT_EQ(color_at(image, 20, 40), kWhite);

  // A three-pixel pen around a rectangle larger than the picture leaves it all brush.
  c.set_pen_width(3);
  // The outline falls wholly outside 0 to 99 on every side; yellow in the top row or the right
  // column would mean that it grew inwards.
  c.rectangle({-3, -3, 103, 103});
  image = image_of(cg);
  for (int i = 0; i < 100; ++i) {
    ASSERT_EQ(color_at(image, i, 0), kBlack) << i;
    ASSERT_EQ(color_at(image, 99, i), kBlack) << i;
  }
}

TEST_F(QtCanvas, LinesUseThePenAndLeaveOutTheirEndPoint) {
  toolkit::Canvas& c = cg.canvas();
  c.set_pen_color(kRed);
  c.move_to(10, 10);
  c.line_to(20, 10);
  // line_to leaves the pen at its end, so this line starts at (20, 10) and colours the pixel that
  // the line before left out.
  c.line_to(20, 20);
  QImage image = image_of(cg);
  EXPECT_EQ(color_at(image, 10, 10), kRed);
  EXPECT_EQ(color_at(image, 19, 10), kRed);
  EXPECT_EQ(color_at(image, 20, 10), kRed);  // the start of the second line
  EXPECT_EQ(color_at(image, 20, 19), kRed);
  EXPECT_EQ(color_at(image, 20, 20), kWhite);
  EXPECT_EQ(color_at(image, 15, 11), kWhite);

  c.set_pen_width(3);
  c.move_to(50, 50);
  c.line_to(80, 50);
  image = image_of(cg);
  // Three pixels centred on row 50 cover rows 49 to 51.
  EXPECT_EQ(color_at(image, 65, 49), kRed);
  EXPECT_EQ(color_at(image, 65, 51), kRed);
  EXPECT_EQ(color_at(image, 65, 53), kWhite);
}

TEST_F(QtCanvas, TextStandsOnABoxOfTheBrushColourInTheCanvasFont) {
  toolkit::Canvas& c = cg.canvas();
  c.set_brush_color(kBlack);
  c.set_pen_color(kBlack);
  // The black ground marks where the text's box ends: the scan along row 20 goes right until it
  // meets black, a colour that neither the box nor the letters have.
  c.rectangle({0, 0, 100, 100});
  c.set_brush_color(kRed);
  c.set_font_color(kWhite);
  c.set_font_size(12);
  c.text_out(10, 20, sjis::from_utf8("トコ"));
  QImage image = image_of(cg);
  // The box: 16 pixels high for 12 points, as wide as the text.
  int right = 10;
  while (color_at(image, right, 20) != kBlack) ++right;
  // Room for two full-width characters of 12 to 17 pixels each, as the exact width depends on the
  // font.
  EXPECT_GE(right - 10, 24);
  EXPECT_LE(right - 10, 34);
  EXPECT_EQ(color_at(image, 10, 36), kBlack);
  EXPECT_EQ(color_at(image, 9, 20), kBlack);
  int white = 0;
  for (int y = 20; y < 36; ++y) {
    for (int x = 10; x < right; ++x) {
      toolkit::Color p = color_at(image, x, y);
      // Letters are drawn without smoothing, so a blend of red and white is a failure.
      ASSERT_TRUE(p == kRed || p == kWhite) << "smoothed pixel at " << x << "," << y;
      white += p == kWhite;
    }
  }
  // Enough white shows that letters were drawn and not just an empty box.
  EXPECT_GT(white, 20);
}

// The footprints of the walk are katakana in the canvas's default face: each must be drawn as
// its own glyph, not as the box of a missing character.
TEST_F(QtCanvas, TheCanvasFaceDrawsTheFootprintsKatakana) {
  QFontMetrics metrics(qt::canvas_font(12, toolkit::regular));
  for (char16_t c : std::u16string(u"トコザッ")) EXPECT_TRUE(metrics.inFont(QChar(c)));
  toolkit::Canvas& c = cg.canvas();
  c.set_brush_color(kBlack);
  c.set_pen_color(kBlack);
  c.set_font_color(kWhite);
  c.set_font_size(12);
  c.rectangle({0, 0, 100, 100});
  c.text_out(0, 0, sjis::from_utf8("トコ"));
  c.text_out(0, 50, sjis::from_utf8("ザッ"));
  QImage image = image_of(cg);
  // Both texts have two characters, so boxes for missing characters would make the two strips
  // alike.
  EXPECT_NE(image.copy(0, 0, 40, 16), image.copy(0, 50, 40, 16));
}

TEST_F(QtCanvas, CopyRectStretchesWithoutSmoothingAlsoWithinOneCanvas) {
  toolkit::Picture& bak = add("bak", 100, 100);
  bak.canvas().set_brush_color(kRed);
  bak.canvas().set_pen_color(kRed);
  bak.canvas().rectangle({0, 0, 1, 1});  // one red pixel in the corner
  // Ten source pixels become a hundred, so the red pixel grows to the square 0 to 9. Smoothing
  // would blur the border between 9 and 10.
  cg.canvas().copy_rect({0, 0, 100, 100}, bak.canvas(), {0, 0, 10, 10});
  QImage image = image_of(cg);
  EXPECT_EQ(color_at(image, 9, 9), kRed);
  EXPECT_EQ(color_at(image, 10, 9), kWhite);
  EXPECT_EQ(color_at(image, 9, 10), kWhite);

  // Up by ten pixels within the same canvas: the bottom ten rows stay as they were.
  cg.canvas().set_brush_color(kRed);
  cg.canvas().set_pen_color(kRed);
  cg.canvas().rectangle({50, 15, 51, 16});
  cg.canvas().rectangle({50, 95, 51, 96});
  // Source and target are equally large, so rows just move up by ten: the mark at 15 goes to 5 and
  // the one at 95 to 85. The target ends at row 89, so the old mark at 95 also stays.
  cg.canvas().copy_rect({0, -10, 100, 90}, cg.canvas(), {0, 0, 100, 100});
  image = image_of(cg);
  EXPECT_EQ(color_at(image, 50, 5), kRed);
  EXPECT_EQ(color_at(image, 50, 15), kWhite);
  EXPECT_EQ(color_at(image, 50, 85), kRed);
  EXPECT_EQ(color_at(image, 50, 95), kRed);
  EXPECT_EQ(color_at(image, 9, 0), kWhite);

  // An empty source draws nothing.
  cg.canvas().set_brush_color(kBlack);
  cg.canvas().copy_rect({0, 0, 100, 100}, bak.canvas(), {30, 25, 30, 25});
  EXPECT_EQ(image_of(cg), image);
}

TEST_F(QtCanvas, LoadsBmpAndIcoByTheExtensionAndFailsForAnythingElse) {
  // The format is passed to save() apart from the name, so png_inside.bmp really holds a PNG: a
  // fitting extension alone must not make a file load.
  QImage blue(60, 50, QImage::Format_RGB32);
  blue.fill(qRgb(0, 0, 255));
  ASSERT_TRUE(blue.save(QString::fromStdString(file("bg.bmp")), "BMP"));
  ASSERT_TRUE(blue.save(QString::fromStdString(file("upper.BMP")), "BMP"));
  ASSERT_TRUE(blue.save(QString::fromStdString(file("face.ico")), "ICO"));
  ASSERT_TRUE(blue.save(QString::fromStdString(file("bg.png")), "PNG"));
  ASSERT_TRUE(blue.save(QString::fromStdString(file("png_inside.bmp")), "PNG"));
  std::filesystem::create_directories(folder.path() / "folder.bmp");

  EXPECT_TRUE(cg.load(file("bg.bmp")));
  EXPECT_EQ(image_of(cg).size(), QSize(60, 50));
  EXPECT_EQ(color_at(image_of(cg), 59, 49), 0xFF0000u);
  EXPECT_TRUE(cg.load(file("upper.BMP")));
  EXPECT_TRUE(cg.load(file("face.ico")));
  // Drawing on a loaded picture keeps its image of 60 by 50 and does not make a new one of the
  // control's 100 by 100.
  cg.canvas().rectangle({0, 0, 1, 1});
  EXPECT_EQ(image_of(cg).size(), QSize(60, 50));  // the canvas has the picture's size
  for (const char* bad : {"bg.png", "png_inside.bmp", "missing.bmp", "folder.bmp"}) {
    EXPECT_FALSE(cg.load(file(bad))) << bad;
  }
  EXPECT_EQ(image_of(cg).size(), QSize(60, 50));  // unchanged by a failed load
  cg.clear();
  EXPECT_TRUE(image_of(cg).isNull());
}

}  // namespace
