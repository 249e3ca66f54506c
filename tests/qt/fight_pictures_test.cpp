// The fights' drawing on Qt: the sword's slash, the win's shrinking picture and the death's
// growing one, each frame as it reaches the screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <vector>

#include "base/sjis.h"
#include "fakes/temp_folder.h"
#include "game/application.h"
#include "game_folder.h"
#include "qt/picture.h"
#include "qt/qt_ui.h"
#include "qt_test_support.h"

namespace {

using qt_test::color_at;

constexpr toolkit::Color kBlack = 0x000000;
constexpr toolkit::Color kYellow = 0x00FFFF;
constexpr toolkit::Color kRed = 0x0000FF;
constexpr toolkit::Color kGreen = 0x00FF00;
constexpr toolkit::Color kBlue = 0xFF0000;

// Keeps the image of cg at each of its paints.
class Frames final : public QObject {
 public:
  explicit Frames(qt::PictureWidget& cg) : cg_(cg) { cg_.installEventFilter(this); }
  ~Frames() override { cg_.removeEventFilter(this); }
  std::vector<QImage> images;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      images.push_back(cg_.image().convertToFormat(QImage::Format_RGB32));
    }
    return false;
  }

 private:
  qt::PictureWidget& cg_;
};

class QtFightPictures : public ::testing::Test, protected qt_test::GameOnQt {
 protected:
  QtFightPictures() : GameOnQt(StoredPictures::built_in) {
    app.start();
    app.form1().testClick();
    qt_test::settle();
  }

  qt::PictureWidget& cg() {
    return dynamic_cast<qt::PictureWidget&>(qt_test::child(qt_test::top_level("Form1"), "cg"));
  }
  // A 10 x 10 picture of cg's folder: the first colour at (0, 0), the second elsewhere.
  void write_picture(const char* name, toolkit::Color corner, toolkit::Color rest) {
    auto rgb = [](toolkit::Color c) {
      return qRgb(toolkit::red_of(c), toolkit::green_of(c), toolkit::blue_of(c));
    };
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(rgb(rest));
    image.setPixel(0, 0, rgb(corner));
    std::filesystem::create_directories(folder.path() / "cg");
    image.save(QString::fromStdString((folder.path() / "cg" / name).string()), "BMP");
  }

  game::Application app{platform};
};

// Outside a fight: a black picture, a yellow three-pixel stroke after each pause, and black
// again at the end.
TEST_F(QtFightPictures, TheSlashIsDrawnStrokeByStrokeOverBlack) {
  // Strokes to (10, 20), (40, 30), (60, 60) and (80, 99): y offsets before x offsets.
  for (auto [y, x] : {std::pair{10, 0}, std::pair{0, 10}, std::pair{0, 0}, std::pair{19, 0}}) {
    random.expect(20, y).expect(20, x);
  }
  Frames frames(cg());
  app.form1().ken_bClick();
  random.finish();
  ASSERT_EQ(frames.images.size(), 4u);
  const QImage& first = frames.images[0];
  for (int x : {9, 10, 11}) EXPECT_EQ(color_at(first, x, 15), kYellow) << x;
  EXPECT_EQ(color_at(first, 13, 15), kBlack);
  EXPECT_EQ(color_at(first, 40, 30), kBlack);
  for (int i = 0; i < 100; ++i) {
    ASSERT_EQ(color_at(first, i, 0), kBlack) << i;
    ASSERT_EQ(color_at(first, 99, i), kBlack) << i;
  }
  EXPECT_EQ(color_at(frames.images[1], 25, 25), kYellow);  // on the way to (40, 30)
  EXPECT_EQ(color_at(frames.images[2], 50, 45), kYellow);
  EXPECT_EQ(color_at(frames.images[3], 80, 97), kYellow);

  QImage end = cg().image().convertToFormat(QImage::Format_RGB32);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(color_at(end, i, i), kBlack) << i;
}

// A red mark on a blue picture: each frame copies the whole picture onto its middle 90 x 90,
// so the outer rings stay and the mark moves toward the centre.
TEST_F(QtFightPictures, TheWinsPictureShrinksFrameByFrame) {
  QImage& image = cg().drawable_image();
  image.fill(qRgb(0, 0, 255));
  for (int y = 50; y < 60; ++y) {
    for (int x = 80; x < 90; ++x) image.setPixel(x, y, qRgb(255, 0, 0));
  }
  Frames frames(cg());
  app.form1().shrink_picture();
  ASSERT_EQ(frames.images.size(), 51u);
  const QImage& first = frames.images[0];
  EXPECT_EQ(color_at(first, 82, 55), kRed);
  EXPECT_EQ(color_at(first, 90, 55), kBlue);
  const QImage& second = frames.images[1];
  EXPECT_EQ(color_at(second, 78, 55), kRed);
  EXPECT_EQ(color_at(second, 84, 55), kBlue);
  const QImage& last = frames.images[50];
  EXPECT_EQ(color_at(last, 82, 55), kBlue);
  for (int y = 50; y < 60; ++y) EXPECT_EQ(color_at(last, 97, y), kBlue) << y;
  EXPECT_EQ(last.size(), QSize(100, 100));
}

// die.bmp's top-left 10 x 10 grows from the centre: frame i fills (50 - i, 50 - i, 50 + i,
// 50 + i), each of its pixels 2i / 10 wide, until the last fills the picture.
TEST_F(QtFightPictures, TheDeathsPictureGrowsFromTheCentre) {
  write_picture("die.bmp", kRed, kGreen);
  app.form1().bak.load(folder.path() / "cg" / "die.bmp");
  cg().drawable_image().fill(qRgb(0, 0, 0));
  Frames frames(cg());
  app.form1().grow_picture();
  ASSERT_EQ(frames.images.size(), 51u);
  EXPECT_EQ(color_at(frames.images[0], 50, 50), kBlack);
  const QImage& tenth = frames.images[10];
  EXPECT_EQ(color_at(tenth, 40, 40), kRed);
  EXPECT_EQ(color_at(tenth, 41, 41), kRed);
  EXPECT_EQ(color_at(tenth, 42, 42), kGreen);
  EXPECT_EQ(color_at(tenth, 59, 59), kGreen);
  EXPECT_EQ(color_at(tenth, 39, 39), kBlack);
  EXPECT_EQ(color_at(tenth, 60, 60), kBlack);
  const QImage& last = frames.images[50];
  EXPECT_EQ(color_at(last, 0, 0), kRed);
  EXPECT_EQ(color_at(last, 9, 9), kRed);
  EXPECT_EQ(color_at(last, 10, 10), kGreen);
  EXPECT_EQ(color_at(last, 99, 99), kGreen);
}

}  // namespace
