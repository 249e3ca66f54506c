#include "state/game_files.h"

#include <string>
#include <vector>

#include "state/data_files.h"
#include "state/file_io.h"
#include "state/paths.h"
#include "state/save_file.h"
#include "state/submission.h"

namespace state {
namespace {

bool report(const FileResult& result, toolkit::Ui& ui) {
  if (!result.ok) ui.error_box(error_box_text(result));
  return result.ok;
}

// The first `count` lines of a data file, or nothing (after the error box) when it cannot be read.
bool load_lines(const std::filesystem::path& file, int count, toolkit::Ui& ui,
                std::vector<std::string>& lines) {
  std::string bytes;
  if (!report(read_file(file, bytes), ui)) return false;
  lines = read_data_lines(bytes, count);
  return true;
}

void load_save(tmy& my, const std::filesystem::path& base, toolkit::Ui& ui) {
  std::string bytes;
  if (!report(read_file(save_file(base), bytes), ui)) return;
  report(read_save(bytes, my), ui);
}

// Keeps my.dat as it is as the backup before it is replaced. Nothing to keep when it cannot be
// read; a backup that cannot be written does not stop the save.
void keep_backup(const std::filesystem::path& base) {
  std::string old_save;
  if (!read_file(save_file(base), old_save).ok) return;
  write_file_atomically(save_backup_file(base), old_save);
}

}  // namespace

void load_data(GameState& game, const std::filesystem::path& base, toolkit::Ui& ui) {
  remove_leftover_temporaries(save_file(base));
  remove_leftover_temporaries(save_backup_file(base));
  remove_leftover_temporaries(submission_file(base));
  load_save(game.my, base, ui);
  std::vector<std::string> lines;
  if (load_lines(dat_file(base, "name.dat"), kNameLines, ui, lines)) {
    for (int i = 0; i < kNameLines; ++i) {
      tenemy entry = game.enemies.get(i);
      entry.name = lines[static_cast<std::size_t>(i)];
      game.enemies.set(i, entry);
    }
  }
  if (load_lines(dat_file(base, "staff.dat"), kStaffLines, ui, lines)) {
    for (int i = 0; i < kStaffLines; ++i) game.staff.set(i, lines[static_cast<std::size_t>(i)]);
  }
  if (load_lines(dat_file(base, "job.dat"), kJobLines, ui, lines)) {
    for (int i = 0; i < kJobLines; ++i) game.jobs.set(i, lines[static_cast<std::size_t>(i)]);
  }
}

bool save_data(const GameState& game, const std::filesystem::path& base, toolkit::Ui& ui) {
  keep_backup(base);
  if (!report(write_file_atomically(save_file(base), write_save(game.my)), ui)) return false;
  return report(write_file_atomically(submission_file(base), submission_text(game)), ui);
}

}  // namespace state
