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
    unavailable  // nothing in the folder can be locked: error_number() says why
  };

  // The lock file the lock is taken on, in the folder.
  static constexpr const char* kFileName = ".zandoria.lock";

  FolderLock() = default;
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Takes the lock without waiting, on the lock file (made when missing, opened for writing, so
  // that a folder the player may enter but not list has it too) and on the folder itself (opened
  // for reading, so that a folder that takes no new files has it too): each of the two that can
  // be opened is locked, and another program's lock on either means taken. The system lets both
  // go when the process ends, however it ends, so a program that died never keeps the next one
  // out.
  Result lock(const std::filesystem::path& folder);

  // The system's error number that kept the lock from being taken, after unavailable.
  int error_number() const { return error_number_; }

 private:
  void release();

  int file_fd_ = -1;
  int folder_fd_ = -1;
  int error_number_ = 0;
};

}  // namespace base
