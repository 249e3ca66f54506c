#include "record/score_export.h"

#include "base/file_io.h"
#include "record/run_folder.h"
#include "record/score_file.h"

namespace record {

std::string export_score(const std::filesystem::path& runs_folder,
                         const std::filesystem::path& submission_file,
                         const std::filesystem::path& file) {
  Score score;
  if (base::FileResult read = base::read_file(submission_file, score.submission); !read.ok) {
    return submission_file.string() + ": " + read.reason;
  }
  for (const std::filesystem::path& run : score_chain(run_files(runs_folder))) {
    std::string bytes;
    if (base::FileResult read = base::read_file(run, bytes); !read.ok) {
      return run.string() + ": " + read.reason;
    }
    score.runs.push_back(std::move(bytes));
  }
  if (score.runs.empty()) return "no recorded session in " + runs_folder.string();
  if (base::FileResult written = base::write_file_atomically(file, score_text(score));
      !written.ok) {
    return file.string() + ": " + written.reason;
  }
  return "";
}

}  // namespace record
