#pragma once
// Every fake of the toolkit layer, writing to one tape, with a folder for the game's files.

#include <filesystem>

#include "fakes/fake_clock.h"
#include "fakes/fake_sound.h"
#include "fakes/fake_ui.h"
#include "fakes/scripted_random.h"
#include "fakes/tape.h"
#include "toolkit/platform.h"

namespace fakes {

struct FakePlatform {
  // The game's files in `base` as they lie beside the executable: the player's save in its dat,
  // the submission file in the folder itself.
  explicit FakePlatform(std::filesystem::path base = {})
      : base_dir(std::move(base)),
        save_dir(base_dir / "dat"),
        submission_dir(base_dir),
        ui(tape),
        clock(tape),
        wave_mix(tape),
        media_player(tape) {}

  toolkit::Platform platform() { return platform(random); }
  // The same with random numbers from another source.
  toolkit::Platform platform(toolkit::Random& source) {
    return toolkit::Platform{ui,           clock,    source,   wave_mix,
                             media_player, base_dir, save_dir, submission_dir};
  }

  std::filesystem::path base_dir;
  std::filesystem::path save_dir;
  std::filesystem::path submission_dir;
  Tape tape;
  FakeUi ui;
  FakeClock clock;
  ScriptedRandom random;
  FakeWaveMix wave_mix;
  FakeMediaPlayer media_player;
};

}  // namespace fakes
