#pragma once
// The game's files over one run: the save and the data files read at the start, the save and
// the submission file written at each close, and what the start decides the closes must keep.

#include <filesystem>
#include <optional>
#include <string>

#include "base/file_error.h"
#include "state/game_state.h"
#include "toolkit/ui.h"

namespace state {

// What a close wrote.
enum class Saved {
  everything,  // my.dat and 投稿.txt
  save_only,   // my.dat, but not 投稿.txt
  nothing      // not my.dat, and so not 投稿.txt either
};

class GameFiles {
 public:
  // The data files lie in data_folder's dat, the save and its backup in save_folder, 投稿.txt
  // in submission_folder.
  GameFiles(std::filesystem::path data_folder, std::filesystem::path save_folder,
            std::filesystem::path submission_folder);

  // Removes the temporary files an interrupted save left, reads my.dat into the player record,
  // then name.dat, staff.dat and job.dat into the tables. Each file that fails shows its own
  // error box; what was read before the failure stays, and the next file is read all the same.
  // A my.dat that does not load whole gives way to my.dat.bak when that one does, and a box says
  // so; otherwise the game goes on with what my.dat gave. Where the save folder is not the
  // data's own dat (an installed game) and holds no save yet, the folder is made and the data's
  // new-game my.dat copied there first.
  void load_data(GameState& game, toolkit::Ui& ui);

  // Keeps a my.dat that did not load whole aside (once, as my.dat.damaged, and says so; where
  // no copy can be made, asks whether to save over it, and saves nothing unless yes), keeps
  // the save the game started from as my.dat.bak (once per run), then replaces my.dat, then
  // 投稿.txt. At the first failure an error box says what failed and the rest is not written.
  Saved save_data(const GameState& game, toolkit::Ui& ui);

 private:
  void load_save(tmy& my, toolkit::Ui& ui);
  base::FileResult provide_first_save();
  bool load_backup(tmy& my, toolkit::Ui& ui);
  bool keep_damaged_save_aside(toolkit::Ui& ui);
  bool agree_to_replace_damaged_save(const base::FileResult& copied, toolkit::Ui& ui);
  void keep_backup();

  std::filesystem::path data_folder_;
  std::filesystem::path save_folder_;
  std::filesystem::path submission_folder_;
  // The bytes of the save the game started from, when it loaded whole.
  std::optional<std::string> start_save_;
  // my.dat.bak holds start_save_.
  bool backup_kept_ = false;
  // my.dat did not load whole and has not been kept aside yet.
  bool damaged_save_ = false;
};

}  // namespace state
