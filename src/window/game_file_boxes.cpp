#include "window/game_file_boxes.h"

#include <string>

#include "base/translation.h"

namespace window {
namespace {

using text::tr;

void show_save_load(const state::LoadReport& report, toolkit::Ui& ui) {
  switch (report.save) {
    case state::SaveLoad::whole:
      return;
    case state::SaveLoad::from_backup:
      ui.message_box(
          tr("セーブファイル my.dat を最後まで読めなかったため、ひとつ前のセーブ "
             "my.dat.bak から続けます。"));
      return;
    case state::SaveLoad::not_whole:
      if (!report.save_failure.ok) {
        ui.error_box(base::error_box_text(report.save_failure));
      } else {
        ui.error_box(
            tr("セーブファイル my.dat を最後まで正しく読めませんでした。読めたところまでで続けます"
               "。"));
      }
      return;
  }
}

// False when the close must not go on: a damaged my.dat that could not be kept aside, and the
// player would not save over it.
bool keep_damaged_save_aside(state::GameFiles& files, toolkit::Ui& ui) {
  state::KeptAside kept = files.keep_damaged_save_aside();
  switch (kept.outcome) {
    case state::KeptAside::Outcome::nothing_to_keep:
      return true;
    case state::KeptAside::Outcome::kept:
      ui.message_box(
          tr("読み込めなかったセーブファイル my.dat を %1 として残しました。", {kept.name}));
      return true;
    case state::KeptAside::Outcome::cannot_keep: {
      // Where no copy can be made (in a folder that takes no new files, where a save rewritten
      // in place and cut off midway leaves a damaged my.dat beside a whole my.dat.bak), the
      // player decides; otherwise no save could ever go through there.
      std::string question =
          tr("読み込めなかったセーブファイル my.dat "
             "を別の名前で残せません（%1）。上書きしてセーブしますか？",
             {kept.failure.message});
      if (ui.confirm(question) != toolkit::Answer::yes) return false;
      files.give_up_damaged_save();
      return true;
    }
    case state::KeptAside::Outcome::no_free_name:
      // The copy is given up rather than the session's progress.
      ui.message_box(
          tr("my.dat.damaged から %1 までがすべてあるため、読み込めなかったセーブファイル my.dat "
             "を残さずにセーブします。",
             {kept.name}));
      files.give_up_damaged_save();
      return true;
  }
  return true;
}

// False when the close must not go on: my.dat would be written in place with no backup, and
// the player would not risk it.
bool keep_backup(state::GameFiles& files, toolkit::Ui& ui) {
  base::FileResult backup = files.keep_backup();
  if (backup.ok) return true;
  std::string question = tr(
      "ひとつ前のセーブ my.dat.bak "
      "を作れません（%1）。セーブが途中で止まるとデータが失われますが、上書きしてセーブしますか？",
      {backup.message});
  if (ui.confirm(question) != toolkit::Answer::yes) return false;
  files.agree_to_save_in_place();
  return true;
}

}  // namespace

void load_game_files(state::GameFiles& files, state::GameState& game, toolkit::Ui& ui) {
  state::LoadReport report = files.load_data(game);
  show_save_load(report, ui);
  for (const base::FileResult& failure : report.data_failures) {
    ui.error_box(base::error_box_text(failure));
  }
}

state::Saved save_game_files(state::GameFiles& files, const state::GameState& game,
                             toolkit::Ui& ui) {
  if (!keep_damaged_save_aside(files, ui) || !keep_backup(files, ui)) return state::Saved::nothing;
  base::FileResult save = files.replace_save(game.my);
  if (!save.ok) {
    ui.error_box(base::error_box_text(save));
    return state::Saved::nothing;
  }
  base::FileResult submission = files.replace_submission(game);
  if (!submission.ok) {
    ui.error_box(tr("投稿.txt: %1", {base::error_box_text(submission)}));
    return state::Saved::save_only;
  }
  return state::Saved::everything;
}

}  // namespace window
