#include "record/run_folder.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace record {
namespace {

// N of run-N.txt; none for any other name.
std::optional<std::uint64_t> run_number(const std::string& name) {
  constexpr std::string_view prefix = "run-", suffix = ".txt";
  if (!name.starts_with(prefix) || !name.ends_with(suffix)) return std::nullopt;
  const std::string digits =
      name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  std::uint64_t n = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return n;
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
  std::sort(runs.begin(), runs.end());
  return runs;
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

std::filesystem::path next_run_file(const std::filesystem::path& folder) {
  const auto runs = numbered_runs(folder);
  const std::uint64_t n = runs.empty() ? 1 : runs.back().first + 1;
  return folder / ("run-" + std::to_string(n) + ".txt");
}

void prune_runs(const std::filesystem::path& folder, std::size_t count, std::uintmax_t bytes) {
  const std::vector<std::filesystem::path> files = run_files(folder);
  std::size_t kept = 0;
  std::uintmax_t kept_bytes = 0;
  std::size_t first_kept = files.size();
  while (first_kept > 0) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(files[first_kept - 1], error);
    const std::uintmax_t counted = error ? 0 : size;
    if (kept > 0 && (kept + 1 > count || kept_bytes + counted > bytes)) break;
    ++kept;
    kept_bytes += counted;
    --first_kept;
  }
  for (std::size_t i = 0; i < first_kept; ++i) {
    std::error_code error;
    std::filesystem::remove(files[i], error);
  }
}

}  // namespace record
