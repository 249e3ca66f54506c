#pragma once
// The sounds and pictures the game opens by fixed names, in the one list that the game plays
// and shows them from and that the data generator checks its output against. Files that the
// data names (enemy pictures by enemy name, faces, backgrounds and tunes by the story scripts)
// are not here.

#include <array>
#include <string_view>

namespace state {

// Sound effects, in dat/.
namespace se {
inline constexpr const char* key = "key.wav";
inline constexpr const char* but = "but.wav";
inline constexpr const char* start = "start.wav";
inline constexpr const char* one = "1.wav";
inline constexpr const char* two = "2.wav";
inline constexpr const char* enemy = "enemy.wav";
inline constexpr const char* drug = "drug.wav";
inline constexpr const char* gold = "gold.wav";
inline constexpr const char* noroi = "noroi.wav";
inline constexpr const char* sword = "sword.wav";
inline constexpr const char* win = "win.wav";
inline constexpr const char* die = "die.wav";
inline constexpr const char* lvup = "lvup.wav";
inline constexpr const char* magic = "magic.wav";
inline constexpr const char* sword2 = "sword2.wav";
inline constexpr const char* sleep = "sleep.wav";
inline constexpr const char* buy = "buy.wav";
inline constexpr const char* next = "next.wav";
}  // namespace se

inline constexpr std::array<std::string_view, 18> kSoundEffects = {
    se::key,   se::but, se::start, se::one,  se::two,   se::enemy,  se::drug,  se::gold, se::noroi,
    se::sword, se::win, se::die,   se::lvup, se::magic, se::sword2, se::sleep, se::buy,  se::next};

// Pictures of the walk's events, in cg/.
namespace pic {
inline constexpr const char* ufo = "ufo.bmp";
inline constexpr const char* otosi = "otosi.bmp";
inline constexpr const char* drug = "drug.bmp";
inline constexpr const char* drug2 = "drug2.bmp";
inline constexpr const char* money = "money.bmp";
inline constexpr const char* noroi = "noroi.bmp";
inline constexpr const char* die = "die.bmp";
}  // namespace pic

inline constexpr std::array<std::string_view, 7> kEventPictures = {
    pic::ufo, pic::otosi, pic::drug, pic::drug2, pic::money, pic::noroi, pic::die};

// The window's own pictures, in ui/ as NAME.bmp.
namespace ui_pic {
inline constexpr const char* title_logo = "title_logo";
inline constexpr const char* glyph_continue = "glyph_continue";
inline constexpr const char* glyph_new_game = "glyph_new_game";
inline constexpr const char* land_house = "land_house";
inline constexpr const char* land_lawless = "land_lawless";
inline constexpr const char* land_temple = "land_temple";
}  // namespace ui_pic

struct UiPicture {
  std::string_view name;
  int width;
  int height;
};
inline constexpr std::array<UiPicture, 6> kUiPictures = {{{ui_pic::title_logo, 100, 30},
                                                          {ui_pic::glyph_continue, 20, 20},
                                                          {ui_pic::glyph_new_game, 20, 20},
                                                          {ui_pic::land_house, 10, 10},
                                                          {ui_pic::land_lawless, 10, 10},
                                                          {ui_pic::land_temple, 10, 10}}};

}  // namespace state
