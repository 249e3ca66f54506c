#pragma once
// The game on Qt for the tests: its own game folder with a new game's save and data files, so
// that it starts without an error box, and the fakes for the clock, the random source and the
// sound.

#include <QString>

#include "fakes/scripted_random.h"
#include "fakes/temp_folder.h"
#include "headless/clock.h"
#include "headless/sound.h"
#include "headless/tape.h"
#include "qt/qt_ui.h"
#include "state/paths.h"
#include "toolkit/platform.h"

namespace qt_test {

class GameOnQt {
 public:
  // The pictures stored with the program: those built into it, or plain patterns drawn in the
  // folder's ui/ for tests about how they are placed and stretched, not about the artwork.
  enum class StoredPictures { built_in, plain_patterns };

  explicit GameOnQt(StoredPictures pictures);

  fakes::TempFolder folder;
  headless::Tape tape;
  headless::Clock clock{tape};
  fakes::ScriptedRandom random;
  headless::WaveMix wave_mix{tape};
  headless::MediaPlayer media_player{tape};
  qt::QtUi ui;
  toolkit::Platform platform{ui,
                             clock,
                             random,
                             wave_mix,
                             media_player,
                             folder.path(),
                             state::portable_save_folder(folder.path()),
                             state::portable_submission_folder(folder.path())};
};

}  // namespace qt_test
