// Picture files: the game's pictures read by their path's bytes, the window's own built in.

#include "qt/picture_files.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSize>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/translation.h"
#include "datagen/bmp_file.h"
#include "datagen/pixel_art.h"
#include "fakes/temp_folder.h"

namespace {

// Whether an image format plug-in of Qt is loaded into this process.
bool image_plugin_loaded() {
  std::ifstream maps("/proc/self/maps");
  std::stringstream text;
  text << maps.rdbuf();
  return text.str().find("/imageformats/") != std::string::npos;
}

TEST(QtPictureFiles, APictureInAFolderWhoseNameIsNoTextIsRead) {
  fakes::TempFolder folder;
  std::filesystem::path odd = folder.path() / std::string(
                                                  "bad\xff"
                                                  "name");
  std::filesystem::create_directory(odd);
  QImage picture(4, 3, QImage::Format_RGB32);
  picture.fill(qRgb(10, 200, 30));
  ASSERT_TRUE(picture.save(QString::fromStdString((folder.path() / "plain.bmp").string()), "BMP"));
  std::filesystem::copy_file(folder.path() / "plain.bmp", odd / "pic.bmp");

  QImage read = qt::read_picture_file(odd / "pic.bmp");
  ASSERT_EQ(read.size(), QSize(4, 3));
  EXPECT_EQ(read.pixel(3, 2), qRgb(10, 200, 30));
}

TEST(QtPictureFiles, PicturesWiderOrTallerThanTheLimitAreNotRead) {
  fakes::TempFolder folder;
  const int most = qt::kMaxPictureSide;
  const struct {
    int width;
    int height;
    bool read;
  } cases[] = {{most, 2, true}, {2, most, true}, {most + 1, 2, false}, {2, most + 1, false}};
  for (const auto& c : cases) {
    folder.write("big.bmp",
                 datagen::bmp_file({c.width, c.height,
                                    std::vector<std::uint32_t>(c.width * c.height, 0xc80a1e)}));
    QImage read = qt::read_picture_file(folder.path() / "big.bmp");
    EXPECT_EQ(read.isNull(), !c.read) << c.width << " x " << c.height;
    if (c.read) {
      EXPECT_EQ(read.pixel(c.width - 1, c.height - 1), qRgb(200, 10, 30));
    }
  }
}

TEST(QtStoredPictures, TheWindowsOwnPicturesAreBuiltIntoTheProgram) {
  const std::pair<const char*, QSize> pictures[] = {
      {"title_logo", {100, 30}}, {"glyph_continue", {20, 20}}, {"glyph_new_game", {20, 20}},
      {"land_house", {10, 10}},  {"land_lawless", {10, 10}},   {"land_temple", {10, 10}}};
  for (const auto& [name, size] : pictures) {
    EXPECT_EQ(qt::stored_picture(qt::kStoredPictures, name).size(), size) << name;
  }
  EXPECT_TRUE(qt::stored_picture(qt::kStoredPictures, "no_such_picture").isNull());
  EXPECT_TRUE(qt::stored_picture(qt::kStoredPictures, "").isNull());
}

// In English the English edition's drawing of a picture comes first, from en/ beside the folder;
// a picture it has not drawn is the Japanese one.
TEST(QtStoredPictures, EnglishTakesItsOwnDrawingWhereThereIsOne) {
  fakes::TempFolder folder;
  auto save = [&folder](const char* relative, int width) {
    QImage image(width, 5, QImage::Format_RGB32);
    image.fill(qRgb(10, 20, 30));
    std::filesystem::create_directories((folder.path() / relative).parent_path());
    ASSERT_TRUE(image.save(QString::fromStdString((folder.path() / relative).string()), "BMP"));
  };
  save("ui/title_logo.bmp", 7);
  save("ui/glyph_continue.bmp", 8);
  save("en/ui/title_logo.bmp", 9);
  const QString pictures = QString::fromStdString((folder.path() / "ui").string());
  EXPECT_EQ(qt::stored_picture(pictures, "title_logo").width(), 7);
  text::set_language(text::Language::kEnglish);
  EXPECT_EQ(qt::stored_picture(pictures, "title_logo").width(), 9);
  EXPECT_EQ(qt::stored_picture(pictures, "glyph_continue").width(), 8);
  EXPECT_EQ(qt::stored_picture(qt::kStoredPictures, "land_house").size(), QSize(10, 10));
  text::set_language(text::Language::kJapanese);
}

// Each size of the icon is its drawing enlarged by a whole factor, transparent around the
// rounded tile: the data generator's PNG files as Qt reads them.
TEST(QtStoredPictures, TheIconIsItsDrawingAtEverySizeEnlargedByWholeFactors) {
  const std::filesystem::path pictures = std::filesystem::path(ZANDORIA_ASSETS) / "pictures";
  datagen::Image art = datagen::read_pixel_art(pictures / "icon" / "zandoria.txt",
                                               datagen::read_palette(pictures / "palette.txt"));
  ASSERT_EQ(art.width, 16);
  ASSERT_EQ(art.height, 16);
  QIcon icon = qt::stored_icon();
  ASSERT_EQ(icon.availableSizes().size(), 6);
  for (const QSize& size : icon.availableSizes()) {
    SCOPED_TRACE(size.width());
    QImage image = icon.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), size);
    ASSERT_EQ(size.width() % art.width, 0);
    int factor = size.width() / art.width;
    int wrong = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        std::uint32_t cell = art.at(x / factor, y / factor);
        QRgb expected = cell == datagen::kTransparent ? qRgba(0, 0, 0, 0) : (0xFF000000 | cell);
        if (image.pixel(x, y) != expected) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
  EXPECT_TRUE(qt::stored_icon(QStringLiteral(":/no_such_folder")).isNull());
}

// The start-up reads the window's pictures and its icon before its first frame: no plug-in may
// be loaded for them. An icon, which only a plug-in reads, still loads its own.
TEST(QtPictureFiles, BitmapsAreReadWithoutLoadingImagePlugins) {
  if (image_plugin_loaded()) GTEST_SKIP() << "an earlier test of this process loaded one";
  fakes::TempFolder folder;
  // Written without Qt, whose writer would load the plug-ins itself.
  folder.write("pic.bmp", datagen::bmp_file({4, 3, std::vector<std::uint32_t>(12, 0x0ac81e)}));

  EXPECT_FALSE(qt::stored_picture(qt::kStoredPictures, "title_logo").isNull());
  EXPECT_FALSE(qt::stored_icon().isNull());
  EXPECT_EQ(qt::read_picture_file(folder.path() / "pic.bmp").size(), QSize(4, 3));
  EXPECT_FALSE(image_plugin_loaded());

  QImage picture(4, 3, QImage::Format_RGB32);
  picture.fill(qRgb(10, 200, 30));
  ASSERT_TRUE(picture.save(QString::fromStdString((folder.path() / "pic.ico").string()), "ICO"));
  EXPECT_EQ(qt::read_picture_file(folder.path() / "pic.ico").size(), QSize(4, 3));
}

}  // namespace
