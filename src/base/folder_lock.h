#pragma once
// QUIRK(mended): a second copy of the game never plays on the same save.
// One program at a time on a folder: an exclusive lock held while the object lives.

#include <filesystem>

namespace base {

class FolderLock {
 public:
  enum class Result {
    held,        // this object holds the lock
    taken,       // another process (or another lock in this one) holds it
    unavailable  // the folder cannot be opened: there is nothing to lock
  };

  FolderLock() = default;
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Takes the lock on the folder without waiting. The system lets it go when the process ends,
  // however it ends, so a program that died never keeps the next one out.
  Result lock(const std::filesystem::path& folder);

 private:
  int fd_ = -1;
};

}  // namespace base
