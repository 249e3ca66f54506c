// The controls on Qt: their looks, their places and that unchanged values draw nothing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QPushButton>

#include "base/sjis.h"
#include "fakes/temp_folder.h"
#include "qt/qt_ui.h"
#include "qt_test_support.h"

namespace {

using qt_test::child;
using qt_test::color_at;
using qt_test::pixels;

// Builds controls on a shown window and judges them by reading rendered pixels, counting paints
// and looking at the Qt widgets beneath. The fixture makes the window; a test adds controls
// through the toolkit interface and finds a control's widget by its spec name under `top`. Label
// tests put known ink on known paper, so `row_runs` and `column_span` can turn an image into line
// and margin positions. The picture and button tests first write bitmaps into the folder the ui
// was given. Colours hold blue in the high byte and red in the low one, so 0x0000FF is pure red.
constexpr toolkit::Color kWindowColor = 0x336699;
constexpr toolkit::Color kInk = 0xFFFF00;  // aqua
constexpr toolkit::Color kPaper = 0x804000;

toolkit::WindowSpec window_spec() {
  toolkit::WindowSpec spec;
  spec.name = "Form";
  spec.caption = sjis::from_utf8("ザンドリア　ver1.6");
  spec.client_width = 239;
  spec.client_height = 248;
  spec.background = kWindowColor;
  return spec;
}

toolkit::LabelSpec label_spec(const std::string& name, toolkit::Geometry g, const char* utf8) {
  toolkit::LabelSpec spec;
  spec.name = name;
  spec.geometry = g;
  spec.text = sjis::from_utf8(utf8);
  spec.background = kPaper;
  spec.font.color = kInk;
  spec.font.style = toolkit::bold;
  return spec;
}

// The rows of the image that hold a pixel of the colour, as [first, last] runs.
std::vector<std::pair<int, int>> row_runs(const QImage& image, toolkit::Color c) {
  std::vector<std::pair<int, int>> runs;
  for (int y = 0; y < image.height(); ++y) {
    bool inked = false;
    for (int x = 0; x < image.width() && !inked; ++x) inked = color_at(image, x, y) == c;
    if (!inked) continue;
    // A row directly below the last run extends it, and a gap starts a new one: ink in rows 1, 2
    // and 5 gives [1, 2] and [5, 5]. One line of solid blocks therefore counts as one run.
    if (!runs.empty() && runs.back().second == y - 1) {
      runs.back().second = y;
    } else {
      runs.emplace_back(y, y);
    }
  }
  return runs;
}

// The first and last columns that hold a pixel of the colour.
std::pair<int, int> column_span(const QImage& image, toolkit::Color c) {
  // Without a pixel of the colour these starting values are returned as they are, so first lies
  // beyond last: {50, -1} for an image 50 wide.
  int first = image.width();
  int last = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (color_at(image, x, y) != c) continue;
      first = std::min(first, x);
      last = std::max(last, x);
    }
  }
  return {first, last};
}

// Members are built in the order they are declared: the ui needs the folder's path, the window
// needs the ui, and `top` needs the window. Reordering them would use a member before it exists.
class QtControls : public ::testing::Test {
 protected:
  QtControls() { window.show(); }

  fakes::TempFolder folder;
  qt::QtUi ui{sjis::from_utf8("すやりん"), QString::fromStdString((folder.path() / "ui").string())};
  toolkit::Window& window = ui.make_window(window_spec());
  QWidget& top = dynamic_cast<qt::QtWindow&>(window).widget();
};

TEST_F(QtControls, LabelDrawsItsColoursAndBreaksLinesAtCarriageReturnsEveryCharacterHeight) {
  window.add_label(label_spec("l", {10, 10, 60, 40}, "■\r■"));
  QImage image = pixels(child(top, "l"));
  EXPECT_EQ(image.size(), QSize(60, 40));
  EXPECT_EQ(color_at(image, 59, 39), kPaper);
  auto runs = row_runs(image, kInk);
  // This has to stop the test on failure, since the lines below index both runs. Two runs also
  // prove that an empty row separates the lines.
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[1].first - runs[0].first, 12);
  EXPECT_EQ(runs[1].second - runs[0].second, 12);
  EXPECT_LE(runs[0].first, 2);  // drawn from the top, without a margin
  EXPECT_LE(column_span(image, kInk).first, 2);
}

TEST_F(QtControls, LabelWrapsWordsOnlyWhenAskedAndCentresWhenAsked) {
  auto wrapped = label_spec("wrapped", {0, 0, 30, 60}, "■■■■■■");
  wrapped.word_wrap = true;
  window.add_label(wrapped);
  window.add_label(label_spec("single", {0, 60, 30, 60}, "■■■■■■"));
  auto centred = label_spec("centred", {0, 120, 100, 20}, "■■");
  centred.centred = true;
  window.add_label(centred);

  // Six blocks in three lines means two to a line: two 12-pixel characters take 24 of the 30
  // pixels, and a third would need 36.
  EXPECT_EQ(row_runs(pixels(child(top, "wrapped")), kInk).size(), 3u);
  EXPECT_EQ(row_runs(pixels(child(top, "single")), kInk).size(), 1u);
  auto [first, last] = column_span(pixels(child(top, "centred")), kInk);
  // Compares the left margin with the right one: ink from column 38 to 61 leaves 38 columns on
  // both sides.
  EXPECT_NEAR(first, 100 - 1 - last, 2);
}

TEST_F(QtControls, LabelIsClippedAndATransparentOneShowsWhatLiesBehind) {
  window.add_label(label_spec("short", {0, 0, 50, 14}, "■\r■\r■\r■"));
  auto see_through = label_spec("see_through", {0, 100, 50, 30}, "■");
  see_through.background.reset();
  toolkit::Label& transparent = window.add_label(see_through);
  transparent.set_color(0x0000FF);  // a transparent label stays transparent

  QImage image = pixels(top);
  // The label ends at row 13, but its second text line, starting about row 12, would ink row 20 if
  // it were not clipped.
  EXPECT_EQ(color_at(image, 5, 20), kWindowColor);
  EXPECT_EQ(color_at(image, 49, 129), kWindowColor);
  // Cropped to the transparent label, because the other label's ink would add runs of its own.
  EXPECT_EQ(row_runs(image.copy(0, 100, 50, 30), kInk).size(), 1u);
}

TEST_F(QtControls, SettingWhatAControlAlreadyShowsPaintsNothing) {
  toolkit::Label& label = window.add_label(label_spec("l", {0, 0, 100, 20}, "どうする？"));
  toolkit::GaugeSpec gauge_spec{"g", {0, 30, 125, 11}, true, 54015, 136};
  toolkit::Gauge& gauge = window.add_gauge(gauge_spec);
  // The first paints must be over before the counters are attached, or they would be counted as
  // repaints.
  qt_test::settle();
  qt_test::PaintCounter label_paints(child(top, "l"));
  qt_test::PaintCounter gauge_paints(child(top, "g"));

  label.set_text(sjis::from_utf8("どうする？"));
  label.set_color(kPaper);
  label.set_font_color(kInk);
  label.set_visible(true);
  gauge.set_progress(0);
  gauge.set_max_value(100);
  gauge.set_max_value(200);  // 0 of 200 is still 0 %
  qt_test::settle();
  EXPECT_EQ(label_paints.count(), 0);
  EXPECT_EQ(gauge_paints.count(), 0);

  label.set_text(sjis::from_utf8("剣"));
  gauge.set_progress(100);
  qt_test::settle();
  EXPECT_EQ(label_paints.count(), 1);
  EXPECT_EQ(gauge_paints.count(), 1);
  // 101 of 200 is 50.5 %, cut to the 50 % already drawn by 100 of 200.
  gauge.set_progress(101);  // still 50 %
  qt_test::settle();
  EXPECT_EQ(gauge_paints.count(), 1);
}

TEST_F(QtControls, GaugeFillsWidthTimesPercentFromTheLeft) {
  struct Case {
    int value;
    int maximum;
    int filled;
  };
  // The percentage is cut to a whole number first, then the width: 2 of 3 is 66 %, and 125 * 66 /
  // 100 = 82.5 gives 82, where the exact ratio would give 83. A negative value or a maximum of 0
  // leaves the gauge empty.
  const Case cases[] = {{0, 10, 0},  {10, 10, 125}, {1, 3, 41},    {2, 3, 82},
                        {-4, 10, 0}, {5, 0, 0},     {99, 100, 123}};
  toolkit::Gauge& gauge = window.add_gauge({"g", {112, 48, 125, 11}, true, 54015, 136});
  for (const Case& c : cases) {
    gauge.set_max_value(c.maximum);
    gauge.set_progress(c.value);
    QImage image = pixels(child(top, "g"));
    for (int x = 0; x < 125; ++x) {
      ASSERT_EQ(color_at(image, x, 5), x < c.filled ? 54015u : 136u)
          << c.value << " of " << c.maximum << " at x " << x;
    }
    // The corners show that the fill reaches the edges without a border; the last column is filled
    // only at 100 %.
    EXPECT_EQ(color_at(image, 0, 0), c.filled > 0 ? 54015u : 136u);
    EXPECT_EQ(color_at(image, 124, 10), c.filled == 125 ? 54015u : 136u);
  }
}

TEST_F(QtControls, PicturesStretchWithoutSmoothingOrShowOneToOneAndEmptyOnesAreTransparent) {
  QImage icon(10, 10, QImage::Format_RGB32);
  icon.fill(Qt::white);
  for (int y = 0; y < 10; ++y) icon.setPixel(4, y, qRgb(255, 0, 0));
  std::filesystem::create_directories(folder.path() / "ui");
  ASSERT_TRUE(icon.save(QString::fromStdString((folder.path() / "ui/icon.bmp").string()), "BMP"));
  window.add_picture({"stretched", {0, 0, 30, 30}, true, true, "icon"});
  window.add_picture({"plain", {40, 0, 30, 30}, true, false, "icon"});
  window.add_picture({"empty", {80, 0, 30, 30}, true, false, ""});
  window.add_picture({"missing", {120, 0, 30, 30}, true, true, "no_such_picture"});

  QImage image = pixels(top);
  EXPECT_EQ(color_at(image, 11, 3), 0xFFFFFFu);
  // Stretched from 10 to 30 pixels, source column 4 covers columns 12 to 14. Smoothing would blend
  // it with the white beside it.
  for (int x = 12; x < 15; ++x) EXPECT_EQ(color_at(image, x, 29), 0x0000FFu) << x;
  EXPECT_EQ(color_at(image, 15, 3), 0xFFFFFFu);
  EXPECT_EQ(color_at(image, 44, 9), 0x0000FFu);
  EXPECT_EQ(color_at(image, 45, 9), 0xFFFFFFu);
  // Unstretched, the picture covers only 10 rows of its 30, and the window shows through below it.
  EXPECT_EQ(color_at(image, 44, 10), kWindowColor);
  EXPECT_EQ(color_at(image, 95, 15), kWindowColor);
  EXPECT_EQ(color_at(image, 135, 15), kWindowColor);
}

TEST_F(QtControls, ButtonShowsCaptionHintGlyphAndTakesFocusByClickAndByTabWhenItStopsOnTab) {
  QImage face(20, 20, QImage::Format_RGB32);
  face.fill(qRgb(0, 255, 0));
  // One pixel unlike the green around it tells a transparent background from a glyph that is
  // transparent altogether.
  face.setPixel(10, 10, qRgb(255, 128, 0));
  std::filesystem::create_directories(folder.path() / "ui");
  ASSERT_TRUE(face.save(QString::fromStdString((folder.path() / "ui/face.bmp").string()), "BMP"));
  toolkit::ButtonSpec spec{
      "b",   {60, 132, 117, 29}, true, "COUTINUE", sjis::from_utf8("つづき"), std::nullopt, false,
      "face"};
  toolkit::Button& button = window.add_button(spec);
  int clicks = 0;
  button.set_on_click([&] { ++clicks; });

  auto& widget = dynamic_cast<QPushButton&>(child(top, "b"));
  EXPECT_EQ(widget.text(), QStringLiteral("COUTINUE"));
  EXPECT_EQ(widget.toolTip(), QStringLiteral("つづき"));
  // ClickFocus leaves the button out of the Tab order; StrongFocus, expected below once `tab_stop`
  // is set, accepts both click and Tab.
  EXPECT_EQ(widget.focusPolicy(), Qt::ClickFocus);
  EXPECT_EQ(widget.font().pixelSize(), 12);
  ASSERT_FALSE(widget.icon().isNull());
  QImage glyph = widget.icon().pixmap(20, 20).toImage();
  EXPECT_EQ(qAlpha(glyph.pixel(0, 19)), 0);
  EXPECT_EQ(qAlpha(glyph.pixel(10, 10)), 255);
  widget.click();
  EXPECT_EQ(clicks, 1);

  button.set_text(sjis::from_utf8("宿を取る(-5円)"));
  EXPECT_EQ(widget.text(), QStringLiteral("宿を取る(-5円)"));
  spec.name = "tab";
  spec.tab_stop = true;
  window.add_button(spec);
  EXPECT_EQ(child(top, "tab").focusPolicy(), Qt::StrongFocus);
}

TEST_F(QtControls, GroupBoxPlacesItsControlsFromItsCornerAndDrawsAFlatFrame) {
  toolkit::GroupBox& box = window.add_group({"box", {20, 10, 100, 80}, true, "", 6500353, true});
  box.add_label(label_spec("inside", {8, 30, 20, 10}, ""));

  // The label's place counts from the box's corner: 20 + 8 = 28 across and 10 + 30 = 40 down.
  EXPECT_EQ(child(top, "inside").mapTo(&top, QPoint(0, 0)), QPoint(28, 40));
  QImage image = pixels(child(top, "box"));
  EXPECT_EQ(color_at(image, 50, 2), 6500353u);    // above the frame
  EXPECT_EQ(color_at(image, 50, 40), 6500353u);   // inside
  EXPECT_EQ(color_at(image, 0, 40), 0x000000u);   // left edge
  EXPECT_EQ(color_at(image, 99, 40), 0x000000u);  // right edge
  EXPECT_EQ(color_at(image, 50, 79), 0x000000u);  // bottom edge
  box.move(0, 0);
  // The inner parentheses keep the preprocessor from splitting the macro's arguments at the commas
  // within the braces.
  EXPECT_EQ((box.geometry()), (toolkit::Geometry{0, 0, 100, 80}));
}

TEST_F(QtControls, ButtonsAndBoxesLieOverLabelsPicturesAndGaugesMadeLater) {
  window.add_button({"b", {0, 0, 50, 25}, true, "OK", "", std::nullopt, false, ""});
  window.add_group({"box", {0, 100, 50, 50}, true, "", 0x00FF00, true});
  window.add_label(label_spec("under_button", {0, 0, 50, 25}, ""));
  // Both gauge colours are the same, so the gauge would show red at any progress if it lay over
  // the box.
  window.add_gauge({"under_box", {0, 100, 50, 50}, true, 0x0000FF, 0x0000FF});
  window.add_label(label_spec("plain", {100, 0, 10, 10}, ""));

  QImage image = pixels(top);
  // Only the label's paper is ruled out, since the button's own colour depends on the Qt style.
  EXPECT_NE(color_at(image, 25, 12), kPaper);
  EXPECT_EQ(color_at(image, 25, 125), 0x00FF00u);
  EXPECT_EQ(color_at(image, 105, 5), kPaper);
}

}  // namespace
