/*
 * Wires the main window: the constructor ties the buttons, the close and the 10 ms timer to member
 * handlers. The timer drives the status refresh, stops itself once a refresh changes nothing, and
 * is started again by the toolkit's wake. Sounds and story chapters are only passed on, to sound_
 * and to the opener set from outside.
 */
#include "window/tform1.h"

#include <utility>

#include "base/file_io.h"

namespace window {

namespace {
constexpr int kRefreshInterval = 10;  // ms
}  // namespace

TForm1::TForm1(toolkit::Platform& platform, state::GameState& game)
    : TForm1Design(platform.ui),
      Timer1(platform.ui.make_timer(kRefreshInterval, true, [this] { Timer1Timer(); })),
      platform_(platform),
      game_(game),
      my(game.my),
      files_(platform.base_dir, platform.save_dir, platform.submission_dir,
             platform.saves_wait_for_disk ? base::Durability::synced : base::Durability::unsynced),
      sound_(platform.wave_mix, platform.media_player, platform.base_dir,
             [this] { return form.visible(); }) {
  connect_handlers();
  // Without this, no tick would follow the first idle one that stopped the timer.
  platform_.ui.set_on_wake([this] { Timer1.set_enabled(true); });
}

TForm1::~TForm1() {
  // The wake handler captures this, so it is taken back before the window's members go.
  platform_.ui.set_on_wake(nullptr);
  FormDestroy();
}

void TForm1::connect_handlers() {
  form.set_on_close([this] { return FormClose(); });
  BitBtn3.set_on_click([this] { bClick(); });
  BitBtn2.set_on_click([this] { testClick(); });
  Button16.set_on_click([this] { Button16Click(); });
  // Road.
  go_b.set_on_click([this] { go_bClick(); });
  back_b.set_on_click([this] { back_bClick(); });
  // Fights.
  ken_b.set_on_click([this] { ken_bClick(); });
  magic_b.set_on_click([this] { magic_bClick(); });
  hatena_b.set_on_click([this] { hatena_bClick(); });
  // Land and reincarnation.
  tochi_b.set_on_click([this] { tochi_bClick(); });
  Button2.set_on_click([this] { Button2Click(); });
  bb.set_on_click([this] { bbClick(); });
  Button4.set_on_click([this] { Button4Click(); });
  Button6.set_on_click([this] { Button6Click(); });
  Button7.set_on_click([this] { Button7Click(); });
  Button8.set_on_click([this] { Button8Click(); });
  Button13.set_on_click([this] { Button13Click(); });
  Button10.set_on_click([this] { Button10Click(); });
  Button11.set_on_click([this] { Button11Click(); });
  Button5.set_on_click([this] { Button5Click(); });
  Button9.set_on_click([this] { Button9Click(); });
  Button12.set_on_click([this] { Button12Click(); });
  job_ex_b.set_on_click([this] { job_ex_bClick(); });
  Button14.set_on_click([this] { Button14Click(); });
}

// With 12 HP of 10, the first tick shows 12 and caps it, the second shows 10, and the third,
// finding nothing new, stops the timer.
void TForm1::Timer1Timer() {
  refresh_status();
  // Only a wake can change what the next refresh finds.
  if (sleep_when_idle && !refresh_changed_) Timer1.set_enabled(false);
}

void TForm1::play_se(const std::string& file) {
  sound_.play_se(file);
}

void TForm1::play_bgm(const std::string& name) {
  sound_.play_bgm(name);
}

// Also false while no opener is set: the test comes first because calling an empty std::function
// throws.
bool TForm1::open_story(int n) {
  return story_opener_ && story_opener_(n);
}

void TForm1::set_story_opener(std::function<bool(int)> opener) {
  story_opener_ = std::move(opener);
}

}  // namespace window
