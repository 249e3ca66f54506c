#pragma once
// A tune written as note lists, one list per instrument:
//
//   # a comment
//   tempo 120                       beats (quarter notes) per minute
//   time 4/4                        the bar that "|" checks
//   track Melody program=74 channel=1 volume=100 pan=64
//   v96 C5/4 E5/8 G5/8 C6/2 | r/1 |
//   track Drums channel=10
//   [ kick/8 hat/8 snare/8 hat/8 ]x4 |
//
// program is the General MIDI instrument from 1 to 128, channel 1 to 16 (10 plays drums).
// A note is a pitch and a length: C4 is middle C, sharps and flats as C#4 and Bb3; "r" is a
// rest; A+B+C plays several pitches together; drum names (kick, snare, hat, ...) stand for
// the keys of the General MIDI drum map. Lengths: /1 whole, /2, /4, /8, /16, /32, with "."
// for dotted and "t" for a triplet; a note without a length keeps the previous one. "vN"
// sets the loudness (1 to 127) of the notes after it. "[" ... "]xN" plays what lies between
// N times. "|" checks that a full bar has passed since the previous "|" (or the start).
// Every track must have the same length: the tune loops as a whole.

#include <filesystem>
#include <string>
#include <vector>

namespace datagen {

constexpr int kTicksPerQuarter = 480;

struct TuneNote {
  int tick = 0;
  int length = 0;
  int key = 0;
  int velocity = 0;
};

struct TuneTrack {
  std::string name;
  int channel = 1;   // 1 to 16
  int program = 1;   // 1 to 128
  int volume = 100;  // 0 to 127
  int pan = 64;      // 0 (left) to 127 (right)
  std::vector<TuneNote> notes;
};

struct Tune {
  std::string title;
  int tempo = 120;
  int beats_per_bar = 4;
  int beat_unit = 4;
  int length = 0;  // in ticks, the same for every track
  std::vector<TuneTrack> tracks;

  double seconds() const { return length * 60.0 / (tempo * static_cast<double>(kTicksPerQuarter)); }
};

Tune read_tune(const std::filesystem::path& file);

}  // namespace datagen
