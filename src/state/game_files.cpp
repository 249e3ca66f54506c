#include "state/game_files.h"

#include <string>
#include <system_error>
#include <vector>

#include "base/file_io.h"
#include "state/data_files.h"
#include "state/paths.h"
#include "state/save_file.h"
#include "state/submission.h"

namespace state {
namespace {

// The first `count` lines of a data file, or nothing (its failure noted) when it cannot be read.
bool load_lines(const std::filesystem::path& file, int count,
                std::vector<base::FileResult>& failures, std::vector<std::string>& lines) {
  std::string bytes;
  base::FileResult read = base::read_file(file, bytes);
  if (!read.ok) {
    failures.push_back(read);
    return false;
  }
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
                     std::filesystem::path submission_folder, base::Durability durability)
    : data_folder_(std::move(data_folder)),
      save_folder_(std::move(save_folder)),
      submission_folder_(std::move(submission_folder)),
      durability_(durability) {}

LoadReport GameFiles::load_data(GameState& game) {
  std::vector<std::filesystem::path> ours = {
      save_file(save_folder_), save_backup_file(save_folder_), submission_file(submission_folder_)};
  for (int n = 1; n <= kMaxDamagedCopies; ++n) ours.push_back(damaged_save_file(save_folder_, n));
  base::remove_leftover_temporaries(ours);
  LoadReport report;
  report.save = load_save(game.my, report.save_failure);
  std::vector<std::string> lines;
  if (load_lines(dat_file(data_folder_, "name.dat"), kNameLines, report.data_failures, lines)) {
    for (int i = 0; i < kNameLines; ++i) {
      tenemy entry = game.enemies.get(i);
      entry.name = lines[static_cast<std::size_t>(i)];
      game.enemies.set(i, entry);
    }
  }
  if (load_lines(dat_file(data_folder_, "staff.dat"), kStaffLines, report.data_failures, lines)) {
    for (int i = 0; i < kStaffLines; ++i) game.staff.set(i, lines[static_cast<std::size_t>(i)]);
  }
  if (load_lines(dat_file(data_folder_, "job.dat"), kJobLines, report.data_failures, lines)) {
    for (int i = 0; i < kJobLines; ++i) game.jobs.set(i, lines[static_cast<std::size_t>(i)]);
  }
  load_english_tables(game.english);
  return report;
}

// The English edition's tables, where its files are there; what is missing shows in Japanese.
void GameFiles::load_english_tables(EnglishTables& english) {
  auto load = [this](const char* name, int count, Table<std::string, 256>& table) {
    std::string bytes;
    if (!base::read_file(english_dat_file(data_folder_, name), bytes).ok) return;
    std::vector<std::string> lines = read_data_lines(bytes, count);
    for (int i = 0; i < count; ++i) table.set(i, lines[static_cast<std::size_t>(i)]);
  };
  load("name.dat", kNameLines, english.enemy_names);
  load("staff.dat", kStaffLines, english.staff);
  load("job.dat", kJobLines, english.jobs);
}

// QUIRK(mended): a my.dat that does not load whole gives way to a backup that does.
// A my.dat that loads whole is the save. Otherwise the backup stands in for it when it loads
// whole; failing that, the game goes on with what my.dat gave. A damaged my.dat is kept aside at
// the first save either way.
SaveLoad GameFiles::load_save(tmy& my, base::FileResult& failure) {
  failure = provide_first_save();
  if (!failure.ok) return SaveLoad::not_whole;
  std::filesystem::path file = save_file(save_folder_);
  std::string bytes;
  SaveReading reading;
  static_cast<base::FileResult&>(reading) = base::read_file(file, bytes);
  tmy loaded = my;
  if (reading.ok) reading = read_save(bytes, loaded);
  if (reading.whole) {
    my = loaded;
    start_save_ = std::move(bytes);
    return SaveLoad::whole;
  }
  damaged_save_ = is_regular(file);
  if (load_backup(my)) return SaveLoad::from_backup;
  failure = reading;
  my = loaded;
  return SaveLoad::not_whole;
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
  if (error) return base::io_failure(error.value());
  return base::copy_to_new_file(dat_file(data_folder_, "my.dat"), file, durability_);
}

bool GameFiles::load_backup(tmy& my) {
  std::string bytes;
  if (!base::read_file(save_backup_file(save_folder_), bytes).ok) return false;
  tmy loaded = my;
  if (!read_save(bytes, loaded).whole) return false;
  my = loaded;
  start_save_ = std::move(bytes);
  return true;
}

// QUIRK(mended): a damaged my.dat is copied aside before a save replaces it.
// Copies the damaged my.dat to the first free my.dat.damaged name before anything replaces it.
KeptAside GameFiles::keep_damaged_save_aside() {
  std::filesystem::path file = save_file(save_folder_);
  if (damaged_save_ && !is_regular(file)) damaged_save_ = false;  // gone since the start
  if (!damaged_save_) return {};
  for (int n = 1; n <= kMaxDamagedCopies; ++n) {
    std::filesystem::path copy = damaged_save_file(save_folder_, n);
    if (is_taken(copy)) continue;
    base::FileResult copied = base::copy_to_new_file(file, copy, durability_);
    if (!copied.ok) return {KeptAside::Outcome::cannot_keep, copy.filename().string(), copied};
    damaged_save_ = false;
    return {KeptAside::Outcome::kept, copy.filename().string(), {}};
  }
  return {KeptAside::Outcome::no_free_name,
          damaged_save_file(save_folder_, kMaxDamagedCopies).filename().string(),
          {}};
}

void GameFiles::give_up_damaged_save() {
  damaged_save_ = false;
}

// QUIRK(mended): the save the run started from is kept as my.dat.bak.
// my.dat.bak is the save the game started from, written at the first close of the run, before
// my.dat is touched: where the folder takes no new files and both are rewritten in place, a
// whole copy of one of them is on the disk at every moment. Elsewhere my.dat is replaced whole,
// and a backup that cannot be written does not stop the save.
base::FileResult GameFiles::keep_backup() {
  if (!start_save_ || backup_kept_) return base::FileResult::success();
  std::filesystem::path backup = save_backup_file(save_folder_);
  base::FileResult written = holds(backup, *start_save_)
                                 ? base::FileResult::success()
                                 : base::write_file_atomically(backup, *start_save_, durability_);
  backup_kept_ = written.ok;
  if (written.ok || in_place_agreed_ || !base::is_written_in_place(save_file(save_folder_))) {
    return base::FileResult::success();
  }
  return written;
}

void GameFiles::agree_to_save_in_place() {
  in_place_agreed_ = true;
}

base::FileResult GameFiles::replace_save(const tmy& my) {
  return base::write_file_atomically(save_file(save_folder_), write_save(my), durability_);
}

base::FileResult GameFiles::replace_submission(const GameState& game) {
  return base::write_file_atomically(submission_file(submission_folder_), submission_text(game),
                                     durability_);
}

}  // namespace state
