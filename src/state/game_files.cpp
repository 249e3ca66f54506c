#include "state/game_files.h"

#include <string>
#include <vector>

#include "base/file_io.h"
#include "state/data_files.h"
#include "state/paths.h"
#include "state/save_file.h"
#include "state/submission.h"

namespace state {
namespace {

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

void load_save(tmy& my, const std::filesystem::path& base, toolkit::ErrorBox& errors) {
  std::string bytes;
  if (!report(base::read_file(save_file(base), bytes), errors)) return;
  report(read_save(bytes, my), errors);
}

// Keeps my.dat as it is as the backup before it is replaced. Nothing to keep when it cannot be
// read; a backup that cannot be written does not stop the save.
void keep_backup(const std::filesystem::path& base) {
  std::string old_save;
  if (!base::read_file(save_file(base), old_save).ok) return;
  base::write_file_atomically(save_backup_file(base), old_save);
}

}  // namespace

void load_data(GameState& game, const std::filesystem::path& base, toolkit::ErrorBox& errors) {
  base::remove_leftover_temporaries(save_file(base));
  base::remove_leftover_temporaries(save_backup_file(base));
  base::remove_leftover_temporaries(submission_file(base));
  load_save(game.my, base, errors);
  std::vector<std::string> lines;
  if (load_lines(dat_file(base, "name.dat"), kNameLines, errors, lines)) {
    for (int i = 0; i < kNameLines; ++i) {
      tenemy entry = game.enemies.get(i);
      entry.name = lines[static_cast<std::size_t>(i)];
      game.enemies.set(i, entry);
    }
  }
  if (load_lines(dat_file(base, "staff.dat"), kStaffLines, errors, lines)) {
    for (int i = 0; i < kStaffLines; ++i) game.staff.set(i, lines[static_cast<std::size_t>(i)]);
  }
  if (load_lines(dat_file(base, "job.dat"), kJobLines, errors, lines)) {
    for (int i = 0; i < kJobLines; ++i) game.jobs.set(i, lines[static_cast<std::size_t>(i)]);
  }
}

bool save_data(const GameState& game, const std::filesystem::path& base,
               toolkit::ErrorBox& errors) {
  keep_backup(base);
  if (!report(base::write_file_atomically(save_file(base), write_save(game.my)), errors))
    return false;
  return report(base::write_file_atomically(submission_file(base), submission_text(game)), errors);
}

}  // namespace state
