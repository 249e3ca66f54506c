#pragma once
// Everything the game asks of its surroundings, handed to the windows when they are built.

#include <filesystem>

#include "toolkit/clock.h"
#include "toolkit/media_player.h"
#include "toolkit/random.h"
#include "toolkit/ui.h"
#include "toolkit/wave_mix.h"

namespace toolkit {

struct Platform {
  Ui& ui;
  Clock& clock;
  Random& random;
  WaveMix& wave_mix;
  MediaPlayer& media_player;
  std::filesystem::path base_dir;        // the game's data: the folders dat and cg
  std::filesystem::path save_dir;        // the player's save my.dat and its backup
  std::filesystem::path submission_dir;  // the submission file 投稿.txt
  // The player's files wait for the disk when written; a replay on a scratch copy that a check
  // throws away may leave that out.
  bool saves_wait_for_disk = true;
};

}  // namespace toolkit
