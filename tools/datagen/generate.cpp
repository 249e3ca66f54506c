#include "datagen/generate.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <set>
#include <stdexcept>
#include <system_error>

#include "base/file_io.h"
#include "base/sjis.h"
#include "datagen/bmp_file.h"
#include "datagen/effect_render.h"
#include "datagen/game_text.h"
#include "datagen/midi_file.h"
#include "datagen/pixel_art.h"
#include "datagen/png_file.h"
#include "datagen/source_file.h"
#include "datagen/story_source.h"
#include "datagen/text_lists.h"
#include "datagen/tune_source.h"
#include "datagen/wav_writer.h"
#include "state/data_files.h"
#include "state/game_state.h"
#include "state/media_files.h"
#include "state/save_file.h"
#include "state/story.h"

namespace datagen {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

// The game's icon: drawn as 16 × 16 cells, written for the desktop's icon theme at each of
// these sizes, every one a whole multiple of the drawing so that its pixels stay crisp.
constexpr int kIconArtSize = 16;
constexpr std::array<int, 6> kIconSizes = {16, 32, 48, 64, 128, 256};

// The folder of the English edition's sources under assets/ and of its data under the output:
// its texts and story scripts, assets/en/text/ written into en/dat/, and the window's pictures
// that carry words, assets/en/pictures/ui/ written into en/ui/. It shares the Japanese
// edition's other pictures, its sounds and its tunes.
constexpr const char* kEnglish = "en";

// The run's output folders and the names written into each: dat/ holds the Japanese texts and
// story scripts with the sounds and tunes, en/dat/ the English texts and story scripts, en/ui/
// the English drawings of some of ui/'s pictures.
struct Output {
  fs::path dat;
  fs::path en_dat;
  fs::path cg;
  fs::path ui;
  fs::path en_ui;
  fs::path icons;
  fs::path new_game;
  Names dat_names;
  Names en_dat_names;
  Names cg_names;
  int files_written = 0;
};

// A file that already holds the bytes is left as it is: its time stays, so nothing built from
// it (the pictures built into the executable) is built again.
void write_file(const fs::path& file, const std::string& bytes, int& count) {
  std::string old;
  if (base::read_file(file, old).ok && old == bytes) return;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw std::runtime_error(file.string() + ": cannot be written");
  ++count;
}

void put(Output& out, const fs::path& folder, Names& names, const std::string& name,
         const std::string& bytes) {
  write_file(folder / name, bytes, out.files_written);
  names.insert(name);
}

std::string output_name(const fs::path& source, const std::string& extension) {
  return source.stem().string() + extension;
}

// A text file of the game from a list of UTF-8 lines; a fault names the source.
std::string text_file_of(const fs::path& source, const std::vector<std::string>& lines,
                         std::size_t count) {
  try {
    return game_text_file(lines, count);
  } catch (const SourceError& e) {
    throw SourceError(source.string() + ": " + e.what());
  }
}

// Writes one edition's name.dat, job.dat and staff.dat into `dat`, adding them to `names`;
// returns the pictures that the named enemies need in cg.
Names write_texts(const fs::path& text, const fs::path& dat, Names& names, Output& out) {
  auto enemies = read_numbered_list(text / "enemies.txt", state::kNameLines);
  put(out, dat, names, "name.dat", text_file_of(text / "enemies.txt", enemies, state::kNameLines));
  auto jobs = read_numbered_list(text / "jobs.txt", state::kJobLines);
  put(out, dat, names, "job.dat", text_file_of(text / "jobs.txt", jobs, state::kJobLines));
  auto staff = read_staff_roll(text / "staff.txt", state::kStaffLines);
  put(out, dat, names, "staff.dat", text_file_of(text / "staff.txt", staff, state::kStaffLines));

  Names enemy_pictures;
  for (std::size_t n = 0; n < enemies.size(); ++n) {
    if (!enemies[n].empty()) enemy_pictures.insert("e" + std::to_string(n) + ".bmp");
  }
  return enemy_pictures;
}

void check_size(const fs::path& source, const Image& image, int width, int height) {
  if (image.width != width || image.height != height) {
    throw SourceError(source.string() + ": the picture is " + std::to_string(image.width) + " × " +
                      std::to_string(image.height) + " pixels, it must be " +
                      std::to_string(width) + " × " + std::to_string(height));
  }
}

// The game's pictures are BMP files, which hold no transparency.
void check_opaque(const fs::path& source, const Image& image) {
  if (has_transparency(image)) {
    throw SourceError(source.string() + ": a transparent cell; only the icon may have them");
  }
}

void write_cg_folder(const fs::path& folder, const Palette& palette, int width, int height,
                     Output& out) {
  for (const auto& source : source_files(folder)) {
    Image image = read_pixel_art(source, palette);
    check_size(source, image, width, height);
    check_opaque(source, image);
    put(out, out.cg, out.cg_names, output_name(source, ".bmp"), bmp_file(image));
  }
}

std::string ui_file(const state::UiPicture& p) {
  return std::string(p.name) + ".bmp";
}

// Writes each source of `folder` into `into` as one of the window's pictures, at that
// picture's size; returns the names written.
Names write_ui_folder(const fs::path& folder, const Palette& palette, const fs::path& into,
                      Output& out) {
  Names written;
  for (const auto& source : source_files(folder)) {
    std::string name = output_name(source, ".bmp");
    auto wanted = std::find_if(state::kUiPictures.begin(), state::kUiPictures.end(),
                               [&](const state::UiPicture& p) { return ui_file(p) == name; });
    if (wanted == state::kUiPictures.end()) {
      throw SourceError(source.string() + ": the window has no picture " + name);
    }
    Image image = read_pixel_art(source, palette);
    check_size(source, image, wanted->width, wanted->height);
    check_opaque(source, image);
    put(out, into, written, name, bmp_file(image));
  }
  return written;
}

// ui/ holds every picture of the window.
void write_ui_pictures(const fs::path& folder, const Palette& palette, Output& out) {
  Names written = write_ui_folder(folder, palette, out.ui, out);
  for (const auto& p : state::kUiPictures) {
    if (!written.contains(ui_file(p))) {
      throw SourceError((folder / p.name).replace_extension(".txt").string() + ": missing");
    }
  }
}

// Writes icons/hicolor/NxN/apps/zandoria.png, the layout of the desktop's icon themes.
void write_icon(const fs::path& source, const Palette& palette, Output& out) {
  Image art = read_pixel_art(source, palette);
  check_size(source, art, kIconArtSize, kIconArtSize);
  for (int size : kIconSizes) {
    std::string square = std::to_string(size) + "x" + std::to_string(size);
    fs::path folder = out.icons / "hicolor" / square / "apps";
    fs::create_directories(folder);
    write_file(folder / "zandoria.png", png_file(enlarge(art, size / kIconArtSize)),
               out.files_written);
  }
}

// Writes cg/, ui/, en/ui/ and the icon; every picture of `needed` and of the walk's events must
// be among them. en/ui/ holds only the pictures drawn anew in English: the game shows ui/'s for
// the others.
void write_pictures(const fs::path& pictures, const fs::path& en_pictures, Names needed,
                    Output& out) {
  for (auto name : state::kEventPictures) needed.insert(std::string(name));

  Palette palette = read_palette(pictures / "palette.txt");
  write_cg_folder(pictures / "road", palette, 10, 10, out);
  write_cg_folder(pictures / "faces", palette, 75, 150, out);
  write_cg_folder(pictures / "backgrounds", palette, 60, 50, out);
  write_ui_pictures(pictures / "ui", palette, out);
  write_ui_folder(en_pictures / "ui", palette, out.en_ui, out);
  write_icon(pictures / "icon" / "zandoria.txt", palette, out);

  for (const auto& name : needed) {
    if (!out.cg_names.contains(name)) {
      throw SourceError((pictures / "road" / name).replace_extension(".txt").string() +
                        ": missing; the game shows " + name);
    }
  }
}

void write_sounds(const fs::path& sounds, Output& out) {
  for (const auto& source : source_files(sounds)) {
    SoundRecipe recipe = read_sound_recipe(source);
    put(out, out.dat, out.dat_names, output_name(source, ".wav"),
        wav_file(render(recipe), recipe.rate, recipe.bits));
  }
  for (auto name : state::kSoundEffects) {
    if (!out.dat_names.contains(std::string(name))) {
      throw SourceError((sounds / name).replace_extension(".txt").string() +
                        ": missing; the game plays " + std::string(name));
    }
  }
}

void write_tunes(const fs::path& music, Output& out) {
  for (const auto& source : source_files(music)) {
    Tune tune = read_tune(source);
    if (tune.seconds() < 30 || tune.seconds() > 90) {
      throw SourceError(source.string() + ": the tune lasts " + std::to_string(tune.seconds()) +
                        " s, it must last 30 to 90 s");
    }
    put(out, out.dat, out.dat_names, output_name(source, ".mid"), midi_file(tune));
  }
}

void check_named(const fs::path& source, const std::vector<std::string>& names,
                 const Names& written, const char* folder) {
  for (const auto& name : names) {
    if (!written.contains(name)) {
      throw SourceError(source.string() + ": names " + name + ", which " + folder +
                        " does not hold");
    }
  }
}

std::string script_file(const fs::path& source, const std::vector<StoryRecord>& records) {
  std::vector<std::string> lines;
  for (const auto& r : records) {
    lines.push_back(r.cmd);
    lines.push_back(r.arg);
  }
  return text_file_of(source, lines, lines.size());
}

// Writes one edition's story1.dat to story7.dat into `dat`, adding them to `names`; the
// pictures and tunes they name are those of cg/ and dat/, shared by both editions.
void write_story(const fs::path& story, const fs::path& dat, Names& names, Output& out) {
  Cast cast = read_cast(story / "cast.txt");
  for (int n = 1; n <= state::kFinalChapter; ++n) {
    fs::path source = story / ("chapter" + std::to_string(n) + ".txt");
    auto records = read_chapter(source, cast);
    StoryFiles named = files_named(records);
    check_named(source, named.pictures, out.cg_names, "cg");
    check_named(source, named.tunes, out.dat_names, "dat");
    put(out, dat, names, "story" + std::to_string(n) + ".dat", script_file(source, records));
  }
}

// A new game's record under the default name, so that a fresh copy of the game starts
// cleanly: in new_game/ always, for the installation to ship; in dat/ only when no save is
// there yet.
bool write_default_save(Output& out) {
  state::tmy my;
  state::new_game(my);
  my.name = sjis::from_utf8("ゾエル");
  std::string bytes = state::write_save(my);
  write_file(out.new_game / "my.dat", bytes, out.files_written);
  fs::path save = out.dat / "my.dat";
  std::error_code error;
  if (fs::exists(save, error)) return false;
  if (error) throw std::runtime_error(save.string() + ": cannot be read (" + error.message() + ")");
  write_file(save, bytes, out.files_written);
  return true;
}

}  // namespace

GenerateSummary generate(const fs::path& assets, const fs::path& out_folder) {
  Output out{out_folder / "dat",
             out_folder / kEnglish / "dat",
             out_folder / "cg",
             out_folder / "ui",
             out_folder / kEnglish / "ui",
             out_folder / "icons",
             out_folder / "new_game",
             {},
             {},
             {},
             0};
  for (const auto& folder : {out.dat, out.en_dat, out.cg, out.ui, out.en_ui, out.new_game}) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
      throw std::runtime_error(folder.string() + ": cannot be made (" + error.message() + ")");
    }
  }

  const fs::path en_text = assets / kEnglish / "text";
  Names enemy_pictures = write_texts(assets / "text", out.dat, out.dat_names, out);
  enemy_pictures.merge(write_texts(en_text, out.en_dat, out.en_dat_names, out));
  write_pictures(assets / "pictures", assets / kEnglish / "pictures", enemy_pictures, out);
  write_sounds(assets / "sounds", out);
  write_tunes(assets / "music", out);
  write_story(assets / "text" / "story", out.dat, out.dat_names, out);
  write_story(en_text / "story", out.en_dat, out.en_dat_names, out);
  bool save_written = write_default_save(out);
  return {out.files_written, save_written};
}

}  // namespace datagen
