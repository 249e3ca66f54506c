/*
 * Reads a run file whole, parses it, has check_run play it and turns the verdict into text and an
 * exit status; a stage that fails ends the command with 1 before the next begins.
 */
#include "replay/run_command.h"

#include <exception>
#include <string>

#include "base/file_io.h"
#include "record/run_reader.h"
#include "replay/run_check.h"

namespace replay {

int run_command(const std::filesystem::path& file, const std::filesystem::path& folder,
                std::ostream& out, std::ostream& err) {
  std::string bytes;
  if (base::FileResult read = base::read_file(file, bytes); !read.ok) {
    err << file.string() << ": cannot read the run file: " << read.reason << "\n";
    return 1;
  }
  record::Run run;
  try {
    run = record::read_run(bytes);
  } catch (const record::RunFileError& e) {
    err << file.string() << ": refused: " << e.what() << "\n";
    return 1;
  }
  RunVerdict verdict;
  try {
    verdict = check_run(run, folder, [&out](const std::string& line) { out << line << '\n'; });
  } catch (const std::exception& e) {
    err << file.string() << ": the run could not be played: " << e.what() << "\n";
    return 1;
  }
  out << verdict_line(verdict) << '\n';
  // A run that was not played gives 1 too, so the verdict line tells it from a parting.
  return verdict.verified ? 0 : 1;
}

}  // namespace replay
