/*
 * Fills a temporary folder with what the game reads at its start: a new game's save, short data
 * lists and, when a test asks for plain patterns, simple bitmaps in ui/. The bitmaps are written
 * while the window system is being constructed, the save and lists after it, so a game may be
 * started only once the constructor has returned.
 */
#include "game_folder.h"

#include <QImage>
#include <QString>

#include "base/sjis.h"
#include "state/game_state.h"
#include "state/save_file.h"

namespace qt_test {

namespace {

void write_stored_pictures(const std::filesystem::path& base) {
  std::filesystem::create_directories(base / "ui");
  auto save = [&](const QImage& image, const char* name) {
    image.save(QString::fromStdString((base / "ui" / name).string()), "BMP");
  };
  QImage logo(100, 30, QImage::Format_RGB32);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 100; ++x) {
      // Squares of five pixels alternate: (0, 0) gives 0 and is orange, (5, 0) gives 1 and is
      // yellow, (5, 5) gives 2 and is orange again.
      logo.setPixel(x, y, (x / 5 + y / 5) % 2 ? qRgb(255, 220, 40) : qRgb(200, 90, 20));
    }
  }
  save(logo, "title_logo.bmp");
  QImage glyph(20, 20, QImage::Format_RGB32);
  glyph.fill(qRgb(0, 128, 128));  // the transparent colour, as the bottom-left pixel has it
  // The two diagonals stay within 4 to 15, so the bottom-left pixel keeps the transparent colour.
  for (int i = 4; i < 16; ++i) {
    glyph.setPixel(i, i, qRgb(255, 120, 200));
    glyph.setPixel(19 - i, i, qRgb(255, 120, 200));
  }
  save(glyph, "glyph_continue.bmp");
  save(glyph.mirrored(false, true), "glyph_new_game.bmp");
  const std::pair<const char*, QRgb> icons[] = {{"land_house.bmp", qRgb(240, 130, 180)},
                                                {"land_lawless.bmp", qRgb(60, 170, 60)},
                                                {"land_temple.bmp", qRgb(150, 150, 150)}};
  for (const auto& [name, colour] : icons) {
    QImage icon(10, 10, QImage::Format_RGB32);
    icon.fill(colour);
    icon.setPixel(0, 0, qRgb(0, 0, 0));
    save(icon, name);
  }
}

void write_game_files(const fakes::TempFolder& folder) {
  state::tmy my;
  state::new_game(my);
  my.name = sjis::from_utf8("ゾエル");
  folder.write("dat/my.dat", state::write_save(my));
  folder.write("dat/name.dat", sjis::from_utf8("スライム\r\n"));
  folder.write("dat/job.dat", sjis::from_utf8("みならい\r\n"));
  folder.write("dat/staff.dat", "end\r\n");
}

// The folder of the stored pictures the window reads.
QString stored_pictures(const fakes::TempFolder& folder, GameOnQt::StoredPictures pictures) {
  // Built-in pictures need no files, so ui/ is not created in this case.
  if (pictures == GameOnQt::StoredPictures::built_in) return qt::kStoredPictures;
  write_stored_pictures(folder.path());
  return QString::fromStdString((folder.path() / "ui").string());
}

}  // namespace

// The folder is declared before ui in the class and so already exists when this initializer writes
// into it.
GameOnQt::GameOnQt(StoredPictures pictures)
    : ui(sjis::from_utf8("すやりん"), stored_pictures(folder, pictures)) {
  write_game_files(folder);
}

}  // namespace qt_test
