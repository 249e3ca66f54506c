#pragma once
// The whole toolkit in memory, writing to one tape, with a folder for the game's files: the
// game without a display, a sound device or real time, for the replay tool and the tests.

#include <filesystem>

#include "headless/clock.h"
#include "headless/sound.h"
#include "headless/tape.h"
#include "headless/ui.h"
#include "toolkit/platform.h"
#include "toolkit/random.h"

namespace headless {

struct Platform {
  // The game's files in `base` as they lie beside the executable: the player's save in its dat,
  // the submission file in the folder itself.
  explicit Platform(std::filesystem::path base = {})
      : base_dir(std::move(base)),
        save_dir(base_dir / "dat"),
        submission_dir(base_dir),
        ui(tape),
        clock(tape),
        wave_mix(tape),
        media_player(tape) {}

  // What the game is given, with random numbers from the source.
  toolkit::Platform platform(toolkit::Random& source) {
    return toolkit::Platform{ui,           clock,    source,   wave_mix,
                             media_player, base_dir, save_dir, submission_dir};
  }

  std::filesystem::path base_dir;
  std::filesystem::path save_dir;
  std::filesystem::path submission_dir;
  Tape tape;
  Ui ui;
  Clock clock;
  WaveMix wave_mix;
  MediaPlayer media_player;
};

}  // namespace headless
