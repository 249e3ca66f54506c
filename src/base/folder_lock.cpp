#include "base/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace base {
namespace {

// Opens the lock file: a regular file only, never a pipe or a device that took its name.
int open_lock_file(const std::filesystem::path& file) {
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    errno = EISDIR;
    return -1;
  }
  return fd;
}

enum class Locked { yes, taken, failed };

// Locks the descriptor, or closes it (and sets it to -1) when it cannot be locked.
Locked lock_or_close(int& fd) {
  if (fd < 0) return Locked::failed;
  int locked;
  do {
    locked = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked == 0) return Locked::yes;
  Locked result = errno == EWOULDBLOCK ? Locked::taken : Locked::failed;
  int error = errno;
  ::close(fd);
  fd = -1;
  errno = error;
  return result;
}

}  // namespace

FolderLock::~FolderLock() {
  release();
}

void FolderLock::release() {
  for (int* fd : {&file_fd_, &folder_fd_}) {
    if (*fd >= 0) ::close(*fd);
    *fd = -1;
  }
}

FolderLock::Result FolderLock::lock(const std::filesystem::path& folder) {
  if (file_fd_ >= 0 || folder_fd_ >= 0) return Result::held;
  file_fd_ = open_lock_file(folder / kFileName);
  Locked file = lock_or_close(file_fd_);
  int file_error = errno;
  folder_fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  Locked in_folder = lock_or_close(folder_fd_);
  if (file == Locked::taken || in_folder == Locked::taken) {
    release();
    return Result::taken;
  }
  if (file == Locked::failed && in_folder == Locked::failed) {
    error_number_ = file_error;
    return Result::unavailable;
  }
  return Result::held;
}

}  // namespace base
