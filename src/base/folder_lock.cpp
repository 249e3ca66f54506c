#include "base/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace base {

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

// The lock is taken on the folder itself, so that it needs no file of its own and works in a
// folder that takes no new files.
FolderLock::Result FolderLock::lock(const std::filesystem::path& folder) {
  if (fd_ >= 0) return Result::held;
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Result::unavailable;
  int locked;
  do {
    locked = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    bool taken = errno == EWOULDBLOCK;
    ::close(fd);
    return taken ? Result::taken : Result::unavailable;
  }
  fd_ = fd;
  return Result::held;
}

}  // namespace base
