/*
 * Reads whole files and replaces files in one step, turning errno into the text of a FileResult. A
 * write goes to a temporary file in the target's folder, is synced and closed, and only then
 * renamed over the target, so a failure before the rename leaves the old file whole.
 */
#include "state/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace state {
namespace {

// Closes the descriptor when it goes out of scope unless released.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now and tells whether the close succeeded.
  bool close() {
    int fd = fd_;
    // Cleared first, so that the destructor does not close the same number again.
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// Must run before another call can change errno.
FileResult failure_from_errno() {
  return FileResult::failure(io_error_text(errno));
}

// One write may take only part of the bytes, so it goes on from `done`; an interrupted call is
// repeated.
bool write_all(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The mode of the file being replaced, or the usual mode of a new file.
mode_t mode_for(const std::filesystem::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) == 0) return info.st_mode & 07777;
  return 0644;
}

// Makes the rename itself last through a crash; a failure is ignored, since the file is already
// replaced.
void sync_folder(const std::filesystem::path& folder) {
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.valid()) ::fsync(dir.get());
}

}  // namespace

FileResult read_file(const std::filesystem::path& file, std::string& bytes) {
  bytes.clear();
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.valid()) return failure_from_errno();
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return failure_from_errno();
  // A folder can be opened for reading, so it is refused here by its type.
  if (S_ISDIR(info.st_mode)) return FileResult::failure(io_error_text(EISDIR));
  std::vector<char> buffer(1 << 16);
  for (;;) {
    ssize_t n = ::read(fd.get(), buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return failure_from_errno();
    if (n == 0) break;
    bytes.append(buffer.data(), static_cast<std::size_t>(n));
  }
  return FileResult::success();
}

FileResult write_file_atomically(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::path folder = file.parent_path();
  // In the same folder because rename cannot cross file systems; mkstemp fills in the X's in
  // place.
  std::string temp = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
  mode_t mode = mode_for(file);
  Descriptor fd(::mkstemp(temp.data()));
  if (!fd.valid()) return failure_from_errno();
  bool written =
      ::fchmod(fd.get(), mode) == 0 && write_all(fd.get(), bytes) && ::fsync(fd.get()) == 0;
  // A close can still report a failed write, so it comes before the rename.
  if (written) written = fd.close();
  if (written) written = ::rename(temp.c_str(), file.c_str()) == 0;
  if (!written) {
    // Kept before unlink, which may overwrite errno.
    int error = errno;
    ::unlink(temp.c_str());
    return FileResult::failure(io_error_text(error));
  }
  sync_folder(folder);
  return FileResult::success();
}

}  // namespace state
