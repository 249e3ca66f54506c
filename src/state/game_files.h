#pragma once
// The game's files over one run: the save and the data files read at the start, the save and
// the submission file written at each close, and what the start decides the closes must keep.
// Nothing here shows a box or asks: each step says what happened, and the main window tells the
// player and asks.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/file_error.h"
#include "base/file_io.h"
#include "state/game_state.h"

namespace state {

// What a close wrote.
enum class Saved {
  everything,  // my.dat and 投稿.txt
  save_only,   // my.dat, but not 投稿.txt
  nothing      // not my.dat, and so not 投稿.txt either
};

// How the start read the save.
enum class SaveLoad {
  whole,        // my.dat loaded whole
  from_backup,  // my.dat did not, my.dat.bak did and stands in for it
  not_whole     // neither did (or there was none): the game goes on with what my.dat gave
};

// What the start read.
struct LoadReport {
  SaveLoad save = SaveLoad::whole;
  // Why my.dat did not load whole, when it failed; ok when it gave too little or too much (it
  // ended early, or its name is longer than a record holds).
  base::FileResult save_failure;
  // The data files that could not be read, in the order they were read.
  std::vector<base::FileResult> data_failures;
};

// What became of a my.dat that did not load whole, before a close replaces it.
struct KeptAside {
  enum class Outcome {
    nothing_to_keep,  // my.dat loaded whole, or was kept or given up before
    kept,             // copied to `name`
    cannot_keep,      // no copy could be made: `failure` says why
    no_free_name      // every name up to `name` is taken
  };
  Outcome outcome = Outcome::nothing_to_keep;
  std::string name;
  base::FileResult failure;
};

class GameFiles {
 public:
  // The copies of damaged saves tried before the save gives up keeping one: my.dat.damaged to
  // my.dat.damaged.99.
  static constexpr int kMaxDamagedCopies = 99;

  // The data files lie in data_folder's dat, the save and its backup in save_folder, 投稿.txt
  // in submission_folder. Every file written waits for the disk unless `durability` is unsynced.
  GameFiles(std::filesystem::path data_folder, std::filesystem::path save_folder,
            std::filesystem::path submission_folder,
            base::Durability durability = base::Durability::synced);

  // Removes the temporary files an interrupted save or copy left, reads my.dat into the player
  // record, then name.dat, staff.dat and job.dat into the tables, and those of en/dat into the
  // English tables (a missing one leaves them empty, without a failure). What was read before a
  // failure stays, and the next file is read all the same. A my.dat that does not load whole gives
  // way to my.dat.bak when that one does; otherwise the game goes on with what my.dat gave. Where
  // the save folder is not the data's own dat (an installed game) and holds no save yet, the
  // folder is made and the data's new-game my.dat copied there first.
  LoadReport load_data(GameState& game);

  // A close, step by step, in this order. First a my.dat that did not load whole is copied
  // aside, once, to the first free my.dat.damaged name. Where that fails, the close goes on only
  // once the damaged my.dat is given up.
  KeptAside keep_damaged_save_aside();
  void give_up_damaged_save();
  // Then the save the game started from is kept as my.dat.bak (once per run). A failure comes
  // back only when my.dat would then be written in place with no whole copy of the save beside
  // it (a save cut off there would lose it): the close goes on only once that is agreed to.
  base::FileResult keep_backup();
  void agree_to_save_in_place();
  // Then my.dat is replaced, then 投稿.txt.
  base::FileResult replace_save(const tmy& my);
  base::FileResult replace_submission(const GameState& game);

 private:
  SaveLoad load_save(tmy& my, base::FileResult& failure);
  base::FileResult provide_first_save();
  bool load_backup(tmy& my);
  void load_english_tables(EnglishTables& english);

  std::filesystem::path data_folder_;
  std::filesystem::path save_folder_;
  std::filesystem::path submission_folder_;
  base::Durability durability_;
  // The bytes of the save the game started from, when it loaded whole.
  std::optional<std::string> start_save_;
  // my.dat.bak holds start_save_.
  bool backup_kept_ = false;
  // my.dat may be written in place without a whole copy beside it.
  bool in_place_agreed_ = false;
  // my.dat did not load whole and has not been kept aside or given up yet.
  bool damaged_save_ = false;
};

}  // namespace state
