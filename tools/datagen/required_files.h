#pragma once
// The files the game opens by fixed names, beside those that the data itself names (enemy
// pictures by enemy number, faces, backgrounds and tunes by the story scripts).

#include <array>
#include <string_view>

namespace datagen {

// Pictures of the walking screen's events, in cg.
constexpr std::array<std::string_view, 7> kEventPictures = {
    "ufo.bmp", "otosi.bmp", "drug.bmp", "drug2.bmp", "money.bmp", "noroi.bmp", "die.bmp"};

// Sound effects, in dat.
constexpr std::array<std::string_view, 18> kSoundEffects = {
    "key.wav",  "but.wav",   "start.wav",  "1.wav",     "2.wav",   "enemy.wav",
    "drug.wav", "gold.wav",  "noroi.wav",  "sword.wav", "win.wav", "die.wav",
    "lvup.wav", "magic.wav", "sword2.wav", "sleep.wav", "buy.wav", "next.wav"};

// The window's own pictures, in ui, with their sizes.
struct UiPicture {
  std::string_view name;
  int width;
  int height;
};
constexpr std::array<UiPicture, 6> kUiPictures = {{{"title_logo.bmp", 100, 30},
                                                   {"glyph_continue.bmp", 20, 20},
                                                   {"glyph_new_game.bmp", 20, 20},
                                                   {"land_house.bmp", 10, 10},
                                                   {"land_lawless.bmp", 10, 10},
                                                   {"land_temple.bmp", 10, 10}}};

constexpr int kStoryChapters = 7;

}  // namespace datagen
