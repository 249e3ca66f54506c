#include "state/game_files.h"

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include "base/file_io.h"
#include "base/sjis.h"
#include "state/data_files.h"
#include "state/paths.h"
#include "state/save_file.h"
#include "state/submission.h"

namespace state {
namespace {

// The copies of damaged saves tried before the save gives up: my.dat.damaged to .99.
constexpr int kMaxDamagedCopies = 99;

bool report(const base::FileResult& result, toolkit::ErrorBox& errors) {
  if (!result.ok) errors.error_box(base::error_box_text(result));
  return result.ok;
}

// The first `count` lines of a data file, or nothing (after the error box) when it cannot be read.
bool load_lines(const std::filesystem::path& file, int count, toolkit::ErrorBox& errors,
                std::vector<std::string>& lines) {
  std::string bytes;
  if (!report(base::read_file(file, bytes), errors)) return false;
  lines = read_data_lines(bytes, count);
  return true;
}

bool is_regular(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::is_regular_file(file, error);
}

bool is_taken(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(file, error));
}

// True when the file holds exactly these bytes.
bool holds(const std::filesystem::path& file, const std::string& bytes) {
  std::string held;
  return base::read_file(file, held).ok && held == bytes;
}

}  // namespace

GameFiles::GameFiles(std::filesystem::path data_folder, std::filesystem::path save_folder,
                     std::filesystem::path submission_folder)
    : data_folder_(std::move(data_folder)),
      save_folder_(std::move(save_folder)),
      submission_folder_(std::move(submission_folder)) {}

void GameFiles::load_data(GameState& game, toolkit::Ui& ui) {
  base::remove_leftover_temporaries(save_file(save_folder_));
  base::remove_leftover_temporaries(save_backup_file(save_folder_));
  base::remove_leftover_temporaries(submission_file(submission_folder_));
  load_save(game.my, ui);
  std::vector<std::string> lines;
  if (load_lines(dat_file(data_folder_, "name.dat"), kNameLines, ui, lines)) {
    for (int i = 0; i < kNameLines; ++i) {
      tenemy entry = game.enemies.get(i);
      entry.name = lines[static_cast<std::size_t>(i)];
      game.enemies.set(i, entry);
    }
  }
  if (load_lines(dat_file(data_folder_, "staff.dat"), kStaffLines, ui, lines)) {
    for (int i = 0; i < kStaffLines; ++i) game.staff.set(i, lines[static_cast<std::size_t>(i)]);
  }
  if (load_lines(dat_file(data_folder_, "job.dat"), kJobLines, ui, lines)) {
    for (int i = 0; i < kJobLines; ++i) game.jobs.set(i, lines[static_cast<std::size_t>(i)]);
  }
}

// QUIRK(mended): a my.dat that does not load whole gives way to a backup that does.
// A my.dat that loads whole is the save. Otherwise the backup stands in for it when it loads
// whole; failing that, the game goes on with what my.dat gave, after its error box. A damaged
// my.dat is kept aside at the first save either way.
void GameFiles::load_save(tmy& my, toolkit::Ui& ui) {
  if (!report(provide_first_save(), ui)) return;
  std::filesystem::path file = save_file(save_folder_);
  std::string bytes;
  SaveReading reading;
  static_cast<base::FileResult&>(reading) = base::read_file(file, bytes);
  tmy loaded = my;
  if (reading.ok) reading = read_save(bytes, loaded);
  if (reading.whole) {
    my = loaded;
    start_save_ = std::move(bytes);
    return;
  }
  damaged_save_ = is_regular(file);
  if (load_backup(my, ui)) return;
  report(reading, ui);
  my = loaded;
}

// An installed game keeps the player's files apart from its data. At its first start there is
// no save there yet: the new game's save that the data holds is copied into place, so that the
// first run starts as a fresh one. Beside the executable, the data's save is the player's own.
base::FileResult GameFiles::provide_first_save() {
  if (save_folder_ == portable_save_folder(data_folder_)) return base::FileResult::success();
  std::filesystem::path file = save_file(save_folder_);
  if (is_taken(file) || is_taken(save_backup_file(save_folder_))) {
    return base::FileResult::success();
  }
  std::error_code error;
  std::filesystem::create_directories(save_folder_, error);
  if (error) return base::FileResult::failure(base::io_error_text(error.value()));
  return base::copy_to_new_file(dat_file(data_folder_, "my.dat"), file);
}

bool GameFiles::load_backup(tmy& my, toolkit::Ui& ui) {
  std::string bytes;
  if (!base::read_file(save_backup_file(save_folder_), bytes).ok) return false;
  tmy loaded = my;
  if (!read_save(bytes, loaded).whole) return false;
  my = loaded;
  start_save_ = std::move(bytes);
  ui.message_box(
      sjis::lit("セーブファイル my.dat を最後まで読めなかったため、ひとつ前のセーブ "
                "my.dat.bak から続けます。"));
  return true;
}

Saved GameFiles::save_data(const GameState& game, toolkit::Ui& ui) {
  if (!keep_damaged_save_aside(ui)) return Saved::nothing;
  keep_backup();
  if (!report(base::write_file_atomically(save_file(save_folder_), write_save(game.my)), ui)) {
    return Saved::nothing;
  }
  base::FileResult submission =
      base::write_file_atomically(submission_file(submission_folder_), submission_text(game));
  if (!submission.ok) {
    ui.error_box(sjis::lit("投稿.txt: ") + base::error_box_text(submission));
    return Saved::save_only;
  }
  return Saved::everything;
}

// QUIRK(mended): a damaged my.dat is copied aside before a save replaces it.
// Copies the damaged my.dat to the first free my.dat.damaged name before anything replaces it.
// The save does not go on while it cannot be kept, unless the player agrees.
bool GameFiles::keep_damaged_save_aside(toolkit::Ui& ui) {
  std::filesystem::path file = save_file(save_folder_);
  if (damaged_save_ && !is_regular(file)) damaged_save_ = false;  // gone since the start
  if (!damaged_save_) return true;
  for (int n = 1; n <= kMaxDamagedCopies; ++n) {
    std::filesystem::path copy = damaged_save_file(save_folder_, n);
    if (is_taken(copy)) continue;
    base::FileResult copied = base::copy_to_new_file(file, copy);
    if (!copied.ok) return agree_to_replace_damaged_save(copied, ui);
    damaged_save_ = false;
    ui.message_box(sjis::lit("読み込めなかったセーブファイル my.dat を ") +
                   copy.filename().string() + sjis::lit(" として残しました。"));
    return true;
  }
  report(base::FileResult::failure(base::io_error_text(EEXIST)), ui);
  return false;
}

// Where no copy can be made (in a folder that takes no new files, where a save rewritten in place
// and cut off midway leaves a damaged my.dat beside a whole my.dat.bak), the player decides
// whether the save replaces the damaged my.dat; otherwise no save could ever go through there.
bool GameFiles::agree_to_replace_damaged_save(const base::FileResult& copied, toolkit::Ui& ui) {
  std::string question =
      sjis::lit("読み込めなかったセーブファイル my.dat を別の名前で残せません（") + copied.message +
      sjis::lit("）。上書きしてセーブしますか？");
  if (ui.confirm(question) != toolkit::Answer::yes) return false;
  damaged_save_ = false;
  return true;
}

// QUIRK(mended): the save the run started from is kept as my.dat.bak.
// my.dat.bak is the save the game started from, written at the first close of the run, before
// my.dat is touched: where the folder takes no new files and both are rewritten in place, a
// whole copy of one of them is on the disk at every moment. A backup that cannot be written
// does not stop the save.
void GameFiles::keep_backup() {
  if (!start_save_ || backup_kept_) return;
  std::filesystem::path backup = save_backup_file(save_folder_);
  backup_kept_ =
      holds(backup, *start_save_) || base::write_file_atomically(backup, *start_save_).ok;
}

}  // namespace state
