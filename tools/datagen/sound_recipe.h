#pragma once
// A sound effect written as a short synthesis recipe:
//
//   # a comment
//   bits 8                 sample size of the wave file: 8 or 16 (16 when left out)
//   rate 22050             samples per second (22050 when left out)
//   note len=60 wave=square freq=880>440 vol=0.5 release=40
//
// Each "note" line is one tone of key=value settings. A note starts where the one before it
// ends unless at=MS places it; notes may overlap and are mixed. Settings:
//   len=MS       length in milliseconds (required)
//   at=MS        start in milliseconds
//   wave=W       sine, square, triangle, saw or noise (square when left out)
//   freq=F       pitch in Hz; F>G glides from F to G over the note; for noise, how often
//                a new random level is drawn
//   vol=V        loudness from 0 to 1 (0.5 when left out)
//   attack=MS    linear fade-in at the start (2 when left out)
//   release=MS   linear fade-out at the end (10 when left out)
//   vibrato=HZ   speed of a pitch wobble, depth=SEMITONES its size (none when left out)
//   duty=D       share of a square wave's period spent high, 0.05 to 0.95 (0.5)

#include <filesystem>
#include <vector>

namespace datagen {

enum class Wave { sine, square, triangle, saw, noise };

struct Tone {
  double at_ms = 0;
  double len_ms = 0;
  Wave wave = Wave::square;
  double freq_start = 440;
  double freq_end = 440;
  double volume = 0.5;
  double attack_ms = 2;
  double release_ms = 10;
  double vibrato_hz = 0;
  double vibrato_depth = 0;
  double duty = 0.5;
};

struct SoundRecipe {
  int bits = 16;
  int rate = 22050;
  std::vector<Tone> tones;
};

SoundRecipe read_sound_recipe(const std::filesystem::path& file);

}  // namespace datagen
