// Start-up, the title screen and the end of the program.

#include "base/sjis.h"
#include "base/translation.h"
#include "state/media_files.h"
#include "state/road.h"
#include "state/shown_texts.h"
#include "window/game_file_boxes.h"
#include "window/tform1.h"

namespace window {

using text::tr;

void TForm1::FormCreate() {
  start_box.move(0, 0);
  load_data();
}

// QUIRK(mended): A close that could not write everything keeps the window open once; the next
// one that fails asks whether to quit without what failed.
bool TForm1::FormClose() {
  state::Saved saved = save_data();
  if (saved == state::Saved::everything) return true;
  if (!save_failed_) {
    save_failed_ = true;
    return false;
  }
  std::string question =
      saved == state::Saved::nothing
          ? tr("セーブできませんでした。セーブせずに終了しますか？")
          : tr("セーブは済みましたが、投稿.txtを書き込めませんでした。書き込まずに終了しますか？");
  return platform_.ui.confirm(question) == toolkit::Answer::yes;
}

void TForm1::FormDestroy() {
  sound_.release_waves();
}

void TForm1::new_game() {
  state::new_game(my);
}

void TForm1::load_data() {
  load_game_files(files_, game_, platform_.ui);
}

state::Saved TForm1::save_data() {
  return save_game_files(files_, game_, platform_.ui);
}

void TForm1::bClick() {
  play_se(state::se::key);
  toolkit::Answer answer =
      platform_.ui.confirm(tr("新しくゲームをはじめます。もしこれまでのデータがあればそれは消去さ"
                              "れます。よろしいですか？"));
  if (answer == toolkit::Answer::no) {
    play_se(state::se::but);
    return;
  }
  play_se(state::se::start);
  start_box.set_visible(false);
  new_game();
  my.name = sjis::lit(state::kNewGameName);
  back_b.set_visible(my.dist > state::kFirstMetre);
}

void TForm1::testClick() {
  play_se(state::se::start);
  start_box.set_visible(false);
  back_b.set_visible(my.dist > state::kFirstMetre);
}

void TForm1::Button16Click() {
  platform_.ui.message_box(tr("けっこんおめでとう。\r\rこれをつくったひと：ほむ"));
}

}  // namespace window
