#include "record/recorder.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "base/file_io.h"
#include "base/sha256.h"
#include "record/run_folder.h"

namespace record {

StartSave read_start_save(const std::filesystem::path& save) {
  std::string bytes;
  // A save that is missing or cannot be read (a folder, a pipe) is one the game cannot load:
  // the replay of the session begins without one.
  if (!base::read_file(save, bytes).ok) return {kNoSave, std::nullopt};
  StartSave start{base::sha256_hex(bytes), std::nullopt};
  if (bytes.size() <= kMaxStartSaveBytes) start.bytes = std::move(bytes);
  return start;
}

Recorder::Recorder(const std::filesystem::path& folder, const RunHeader& header,
                   std::ostream& errors, const std::optional<std::string>& start_save)
    : errors_(errors) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    errors_ << "zandoria: this session is not recorded: " << folder.string() << ": "
            << error.message() << "\n";
    return;
  }
  std::optional<std::filesystem::path> file = next_run_file(folder);
  if (!file) {
    errors_ << "zandoria: this session is not recorded: " << folder.string()
            << " holds the run with the highest number, run-" << kLastRunNumber
            << ".txt: move the runs elsewhere to record again\n";
    return;
  }
  file_ = *file;
  out_.reset(std::fopen(file_.c_str(), "wbx"));
  if (!out_) {
    fail(std::strerror(errno));
    return;
  }
  write(header_text(header));
  if (start_save) keep_start_save(*start_save);
  prune_runs(folder);
}

void Recorder::line(const std::string& text) {
  write(printable_ascii(text) + "\n");
}

void Recorder::finish(const std::string& saved_sha256, std::uint64_t draws) {
  write(footer_text(saved_sha256, draws));
  if (out_ && std::fclose(out_.release()) != 0) fail(std::strerror(errno));
}

void Recorder::write(const std::string& text) {
  if (!out_) return;
  if (std::fwrite(text.data(), 1, text.size(), out_.get()) != text.size() ||
      std::fflush(out_.get()) != 0) {
    fail(std::strerror(errno));
  }
}

void Recorder::fail(const std::string& what) {
  errors_ << "zandoria: the recording of this session stopped: " << file_.string() << ": " << what
          << "\n";
  out_.reset();
}

// The copy is no file the game needs: written and closed without waiting for the disk. A copy
// that fails leaves nothing of its own and says so; the session is recorded all the same.
void Recorder::keep_start_save(const std::string& bytes) {
  const std::filesystem::path copy = start_save_file(file_);
  std::FILE* out = std::fopen(copy.c_str(), "wbx");
  bool kept = out != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  int error = errno;
  if (out != nullptr && std::fclose(out) != 0 && kept) {
    kept = false;
    error = errno;
  }
  if (kept) return;
  errors_ << "zandoria: the save this session began on is not kept beside its run: "
          << copy.string() << ": " << std::strerror(error) << "\n";
  std::error_code ignored;
  if (out != nullptr) std::filesystem::remove(copy, ignored);
}

}  // namespace record
