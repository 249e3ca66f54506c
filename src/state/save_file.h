#pragma once
// The save file my.dat: the player record as 1094 lines of Shift-JIS text with CR LF.

#include <cstddef>
#include <string>

#include "base/file_error.h"
#include "state/game_state.h"

namespace state {

constexpr int kSaveFileLines = 1094;
// The longest name a record holds, far above any name the game gives: a longer one would make
// every paint of the status panel lay it out.
constexpr std::size_t kMaxNameBytes = 1024;

// What reading a save gave: a failure, or success with or without every line.
struct SaveReading : base::FileResult {
  // Every line of the record was there and held its value: the file can stand for the record.
  // A failure, a file that ends early (or at a byte 26) and a name longer than kMaxNameBytes are
  // not whole.
  bool whole = false;
};

// QUIRK(kept): a bad number line or an early end leaves the record part read, as in the game.
// Fills the record from the file's bytes in line order. A number line that holds no number
// ends the reading with a failure; the fields read before it keep their new values and the
// rest keep theirs. A file that ends early leaves 0 in the numbers it does not reach. A name
// longer than kMaxNameBytes is left empty and the rest read on.
SaveReading read_save(const std::string& bytes, tmy& my);

// The file's bytes for the record.
std::string write_save(const tmy& my);

}  // namespace state
