/*
 * Names, lists and prunes the numbered run files of one folder. The number in a file's name is the
 * sole record of its age: numbered_runs parses and sorts by it, and next_run_file and prune_runs
 * both build on that list. Pruning walks from the newest run back until a limit is met, then may
 * reach further back to spare the current game's chain, and last clears the start saves of the
 * runs it dropped.
 */
#include "record/run_folder.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace record {
namespace {

constexpr std::string_view kPrefix = "run-", kSuffix = ".txt", kStartSuffix = "-start.dat";

// N of run-N<suffix>, from 0 to kLastRunNumber without leading zeros; none for any other name.
std::optional<std::uint64_t> run_number(const std::string& name,
                                        std::string_view suffix = kSuffix) {
  // The size test also keeps the subtraction below from wrapping: "run-start.dat" has the prefix
  // and ends with "-start.dat", but its 13 characters are fewer than the 4 + 10 of both, which
  // share the hyphen.
  if (!name.starts_with(kPrefix) || !name.ends_with(suffix) ||
      name.size() <= kPrefix.size() + suffix.size()) {
    return std::nullopt;
  }
  const std::string digits =
      name.substr(kPrefix.size(), name.size() - kPrefix.size() - suffix.size());
  // Without leading zeros a number has one name: run-007.txt is not taken for run-7.txt.
  if (digits.find_first_not_of("0123456789") != std::string::npos ||
      (digits.size() > 1 && digits[0] == '0')) {
    return std::nullopt;
  }
  std::uint64_t n = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // Digits too many for 64 bits come back as an error here, not as a wrapped number.
  if (error != std::errc() || end != digits.data() + digits.size() || n > kLastRunNumber) {
    return std::nullopt;
  }
  return n;
}

std::filesystem::path run_file_named(const std::filesystem::path& folder, std::uint64_t n) {
  return folder / (std::string(kPrefix) + std::to_string(n) + std::string(kSuffix));
}

std::vector<std::pair<std::uint64_t, std::filesystem::path>> numbered_runs(
    const std::filesystem::path& folder) {
  std::vector<std::pair<std::uint64_t, std::filesystem::path>> runs;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    std::optional<std::uint64_t> n = run_number(it->path().filename().string());
    if (n && it->is_regular_file(error)) runs.emplace_back(*n, it->path());
  }
  // Pairs compare by number first, so run-10 comes after run-9, which an order by name would
  // reverse.
  std::sort(runs.begin(), runs.end());
  return runs;
}

// A missing start save counts as 0 bytes; on an error file_size returns the largest value of its
// type, which would spoil the sums in prune_runs.
std::uintmax_t size_or_nothing(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  return error ? 0 : size;
}

// The index of the first run of the game's chain that must be kept; files.size() when none.
std::size_t first_of_chain(const std::vector<std::filesystem::path>& files, std::size_t count,
                           std::uintmax_t bytes) {
  try {
    Chain chain = chain_of(files, count, bytes);
    // The chain is counted from the end of the list: 30 chained runs of 120 files begin at index
    // 90.
    if (chain.from_new_game) return files.size() - chain.files.size();
  } catch (const RunFileError&) {
    // A run that cannot be read breaks the chain: there is nothing to check it with.
  }
  return files.size();
}

// Removes the start saves of runs numbered below `first`, whose runs are gone.
void remove_start_saves_before(const std::filesystem::path& folder, std::uint64_t first) {
  // Gathered first and removed after the loop, since a listing may or may not show changes made to
  // the folder while it runs.
  std::vector<std::filesystem::path> gone;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    std::optional<std::uint64_t> n = run_number(it->path().filename().string(), kStartSuffix);
    if (n && *n < first && it->is_regular_file(error)) gone.push_back(it->path());
  }
  for (const std::filesystem::path& file : gone) std::filesystem::remove(file, error);
}

}  // namespace

std::filesystem::path runs_folder(const std::filesystem::path& save_folder) {
  return save_folder / "runs";
}

std::vector<std::filesystem::path> run_files(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (auto& [n, file] : numbered_runs(folder)) files.push_back(std::move(file));
  return files;
}

std::optional<std::filesystem::path> next_run_file(const std::filesystem::path& folder) {
  const auto runs = numbered_runs(folder);
  // Gaps left by pruning are not filled, so a higher number stays a later session. When the newest
  // run has kLastRunNumber the loop does not start.
  for (std::uint64_t n = runs.empty() ? 1 : runs.back().first + 1; n <= kLastRunNumber; ++n) {
    const std::filesystem::path file = run_file_named(folder, n);
    std::error_code error;
    // The link itself is looked at, not its target, so a dangling link counts as taken.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) return file;
  }
  return std::nullopt;
}

std::filesystem::path start_save_file(const std::filesystem::path& run_file) {
  std::string name = run_file.filename().string();
  if (name.ends_with(kSuffix)) name.resize(name.size() - kSuffix.size());
  return run_file.parent_path() / (name + std::string(kStartSuffix));
}

void prune_runs(const std::filesystem::path& folder, std::size_t count, std::uintmax_t bytes,
                std::size_t chain_count, std::uintmax_t chain_bytes) {
  const auto runs = numbered_runs(folder);
  std::vector<std::filesystem::path> files;
  for (const auto& [n, file] : runs) files.push_back(file);
  std::size_t kept = 0;
  std::uintmax_t kept_bytes = 0;
  std::size_t first_kept = files.size();
  while (first_kept > 0) {
    const std::filesystem::path& file = files[first_kept - 1];
    const std::uintmax_t counted = size_or_nothing(file) + size_or_nothing(start_save_file(file));
    // The test on `kept` lets the newest run in whatever its size. With a count of 100 and 120
    // small runs the loop stops at first_kept 20, and indexes 0 to 19 are to go.
    if (kept > 0 && (kept + 1 > count || kept_bytes + counted > bytes)) break;
    ++kept;
    kept_bytes += counted;
    --first_kept;
  }
  // The runs' contents are read only when something is about to be removed, and the chain can
  // lower first_kept but not raise it.
  if (first_kept > 0)
    first_kept = std::min(first_kept, first_of_chain(files, chain_count, chain_bytes));
  for (std::size_t i = 0; i < first_kept; ++i) {
    std::error_code error;
    std::filesystem::remove(files[i], error);
  }
  // The index is in range because the newest run is always kept, so first_kept is below the size
  // of any list that is not empty.
  if (!runs.empty()) remove_start_saves_before(folder, runs[first_kept].first);
}

}  // namespace record
