#pragma once
// zandoria --export-score FILE: the score file (record/score_file.h) of the player's runs and
// submission file.

#include <filesystem>
#include <string>

namespace record {

// Writes the score file of the runs in `runs_folder` and the submission file; an empty text on
// success, else what went wrong.
std::string export_score(const std::filesystem::path& runs_folder,
                         const std::filesystem::path& submission_file,
                         const std::filesystem::path& file);

}  // namespace record
