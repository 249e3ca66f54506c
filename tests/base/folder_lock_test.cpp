#include "base/folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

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
  EXPECT_EQ(base::FolderLock().lock(folder.path() / "missing"), Result::unavailable);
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
