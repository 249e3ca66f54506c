#include "base/folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>

#include "fakes/other_user.h"
#include "fakes/temp_folder.h"

namespace {

using Result = base::FolderLock::Result;

TEST(FolderLock, OneHolderAtATimeUntilItGoes) {
  fakes::TempFolder folder;
  auto first = std::make_unique<base::FolderLock>();
  base::FolderLock second;
  EXPECT_EQ(first->lock(folder.path()), Result::held);
  EXPECT_EQ(second.lock(folder.path()), Result::taken);
  first.reset();
  EXPECT_EQ(second.lock(folder.path()), Result::held);
  base::FolderLock missing;
  EXPECT_EQ(missing.lock(folder.path() / "missing"), Result::unavailable);
  EXPECT_EQ(missing.error_number(), ENOENT);
}

// The lock is the game's own lock file, opened for writing: a folder the player may write and
// enter but not list (mode 0311) cannot be opened for reading, and is locked all the same. A
// folder that takes no new files is locked on the folder itself.
TEST(FolderLock, AFolderThatCannotBeListedOrTakesNoNewFilesIsLockedToo) {
  namespace fs = std::filesystem;
  fakes::TempFolder folder;
  fs::permissions(folder.path(), fs::perms::all);
  fs::create_directory(folder.path() / "unlisted");
  fs::permissions(folder.path() / "unlisted",
                  fs::perms::owner_all | fs::perms::others_write | fs::perms::others_exec);
  fs::create_directory(folder.path() / "closed");
  fs::permissions(folder.path() / "closed",
                  fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  EXPECT_TRUE(fakes::as_other_user([&] {
    for (const char* name : {"unlisted", "closed"}) {
      base::FolderLock first;
      base::FolderLock second;
      if (first.lock(folder.path() / name) != Result::held) return false;
      if (second.lock(folder.path() / name) != Result::taken) return false;
    }
    return true;
  }));
  EXPECT_TRUE(fs::is_regular_file(folder.path() / "unlisted" / base::FolderLock::kFileName));
}

// A program killed while it holds the lock does not keep the next one out.
TEST(FolderLock, AKilledHolderLetsItGo) {
  fakes::TempFolder folder;
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t child = ::fork();
  if (child == 0) {
    base::FolderLock lock;
    char held = lock.lock(folder.path()) == Result::held ? 'y' : 'n';
    if (::write(ready[1], &held, 1) != 1) ::_exit(1);
    for (;;) ::pause();
  }
  char held = 0;
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  EXPECT_EQ(held, 'y');
  EXPECT_EQ(base::FolderLock().lock(folder.path()), Result::taken);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  EXPECT_EQ(base::FolderLock().lock(folder.path()), Result::held);
  ::close(ready[0]);
  ::close(ready[1]);
}

}  // namespace
