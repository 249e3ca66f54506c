#include "record/recorder.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "record/run_folder.h"

namespace record {

Recorder::Recorder(const std::filesystem::path& folder, const RunHeader& header,
                   std::ostream& errors)
    : errors_(errors) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    errors_ << "zandoria: this session is not recorded: " << folder.string() << ": "
            << error.message() << "\n";
    return;
  }
  file_ = next_run_file(folder);
  out_.reset(std::fopen(file_.c_str(), "wbx"));
  if (!out_) {
    fail(std::strerror(errno));
    return;
  }
  write(header_text(header));
  prune_runs(folder);
}

void Recorder::line(const std::string& text) {
  write(text + "\n");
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

}  // namespace record
