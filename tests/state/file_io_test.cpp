/*
 * Checks reading, atomic writing and the removal of leftover temporaries from base/file_io.h on
 * real files in a temporary folder. Two helpers turn a result into UTF-8 text, empty on success,
 * so that tests compare messages directly. Cases that depend on file modes go through
 * as_other_user, since root is not held back by them.
 */
#include "base/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "fakes/temp_folder.h"
#include "base/sjis.h"

namespace {

namespace fs = std::filesystem;

// For reads that should fail: the text is filled beforehand, so finding it empty proves that a
// failed read clears it.
std::string read_error(const fs::path& file) {
  std::string bytes = "stale";
  base::FileResult result = base::read_file(file, bytes);
  EXPECT_TRUE(bytes.empty());
  return result.ok ? "" : sjis::to_utf8(result.message);
}

std::string write_error(const fs::path& file, const std::string& bytes) {
  base::FileResult result = base::write_file_atomically(file, bytes);
  return result.ok ? "" : sjis::to_utf8(result.message);
}

// Runs the check as a user who owns none of the files, so that file modes apply even when the
// tests run as root; true when the check held.
bool as_other_user(const std::function<bool()>& check) {
  if (::geteuid() != 0) return check();
  // The user is changed in a child because a process that gives up root this way cannot take it
  // back, and later tests run in the parent.
  pid_t child = ::fork();
  // The group goes first, as setgid is no longer permitted once the user has changed. An EXPECT
  // failing in the child would be lost to the parent, so the result travels as the exit status.
  if (child == 0) {
    bool held = ::setgid(65534) == 0 && ::setuid(65534) == 0 && check();
    ::_exit(held ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FileIo, ReadsOnlyRegularFiles) {
  fakes::TempFolder folder;
  fs::path fifo = folder.path() / "fifo.dat";
  // Opening a pipe with no writer can block, and /dev/zero never ends, so both have to be refused
  // by their kind.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", folder.path() / "zero.dat");
  fs::create_directory(folder.path() / "folder.dat");
  for (const char* name : {"fifo.dat", "zero.dat", "folder.dat"}) {
    EXPECT_EQ(read_error(folder.path() / name), "ﾌｧｲﾙを開けません") << name;
  }
  folder.write("plain.dat", "a\r\n");
  fs::create_symlink("plain.dat", folder.path() / "link.dat");
  std::string bytes;
  ASSERT_TRUE(base::read_file(folder.path() / "link.dat", bytes).ok);
  EXPECT_EQ(bytes, "a\r\n");
}

TEST(FileIo, RefusesAFileLargerThanTheLimitWithoutReadingIt) {
  fakes::TempFolder folder;
  folder.write("huge.dat", "");
  // One byte over is refused and, below, exactly the limit is read: the bound is inclusive.
  fs::resize_file(folder.path() / "huge.dat", base::kMaxReadBytes + 1);
  EXPECT_EQ(read_error(folder.path() / "huge.dat"), "ﾌｧｲﾙが大きすぎます");
  fs::resize_file(folder.path() / "huge.dat", base::kMaxReadBytes);
  std::string bytes;
  EXPECT_TRUE(base::read_file(folder.path() / "huge.dat", bytes).ok);
  EXPECT_EQ(bytes.size(), base::kMaxReadBytes);
}

TEST(FileIo, ReplacingALinkWritesWhereItPointsAndKeepsTheLink) {
  fakes::TempFolder folder;
  folder.write("saves/real.dat", "old");
  fs::create_directories(folder.path() / "dat");
  fs::create_symlink("../saves/real.dat", folder.path() / "dat/my.dat");
  fs::create_symlink(folder.path() / "saves/new.dat", folder.path() / "dat/dangling.dat");

  EXPECT_EQ(write_error(folder.path() / "dat/my.dat", "new"), "");
  EXPECT_EQ(write_error(folder.path() / "dat/dangling.dat", "first"), "");

  // A rename onto the link's own path would have put a plain file in its place.
  EXPECT_TRUE(fs::is_symlink(folder.path() / "dat/my.dat"));
  EXPECT_EQ(folder.read("saves/real.dat"), "new");
  EXPECT_TRUE(fs::is_symlink(folder.path() / "dat/dangling.dat"));
  EXPECT_EQ(folder.read("saves/new.dat"), "first");
}

TEST(FileIo, AFileThePlayerMayNotWriteIsRefusedAndKept) {
  fakes::TempFolder folder;
  folder.write("dat/my.dat", "old");
  // The folders are open to everyone, so a replacement by rename could succeed; the refusal has to
  // come from the file's own mode.
  fs::permissions(folder.path(), fs::perms::all);
  fs::permissions(folder.path() / "dat", fs::perms::all);
  fs::permissions(folder.path() / "dat/my.dat",
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_TRUE(as_other_user([&] {
    return write_error(folder.path() / "dat/my.dat", "new") == "ﾌｧｲﾙへのｱｸｾｽが拒否されました";
  }));
  EXPECT_EQ(folder.read("dat/my.dat"), "old");
}

TEST(FileIo, AWritableFileInAFolderThatIsNotIsWrittenInPlace) {
  fakes::TempFolder folder;
  // Longer than the new text: without truncation the file would end up as "new old old".
  folder.write("dat/my.dat", "old old old");
  fs::permissions(folder.path(), fs::perms::all);
  fs::permissions(folder.path() / "dat", fs::perms::owner_all | fs::perms::group_read |
                                             fs::perms::group_exec | fs::perms::others_read |
                                             fs::perms::others_exec);
  fs::permissions(folder.path() / "dat/my.dat", fs::perms::all);
  // The other user cannot create a temporary beside my.dat, so the existing file is written
  // directly, while other.dat, which would have to be created, is refused.
  EXPECT_TRUE(as_other_user([&] {
    return write_error(folder.path() / "dat/my.dat", "new") == "" &&
           write_error(folder.path() / "dat/other.dat", "new") == "ﾌｧｲﾙへのｱｸｾｽが拒否されました";
  }));
  EXPECT_EQ(folder.read("dat/my.dat"), "new");
  EXPECT_FALSE(fs::exists(folder.path() / "dat/other.dat"));
}

TEST(FileIo, LeftoverTemporariesOfTheFileAreRemovedAndNothingElse) {
  fakes::TempFolder folder;
  // Apart from my.dat itself, each name misses the pattern in one way: a suffix of 3, 5 or 7
  // characters, a hyphen among the six, another file's name, or no leading dot.
  const char* kept[] = {"my.dat",         ".my.dat.bak",      ".my.dat.12345", ".my.dat.1234567",
                        ".my.dat.ab-cd1", ".name.dat.Ab12Cd", "my.dat.Ab12Cd"};
  for (const char* name : kept) folder.write(std::string("dat/") + name, "x");
  folder.write("dat/.my.dat.Ab12Cd", "half a save");
  folder.write("dat/.my.dat.zzzzzz", "");
  // The six-letter suffix fits the pattern, but a folder is not a leftover file and stays.
  fs::create_directory(folder.path() / "dat/.my.dat.folder");

  base::remove_leftover_temporaries(folder.path() / "dat/my.dat");

  EXPECT_FALSE(fs::exists(folder.path() / "dat/.my.dat.Ab12Cd"));
  EXPECT_FALSE(fs::exists(folder.path() / "dat/.my.dat.zzzzzz"));
  EXPECT_TRUE(fs::exists(folder.path() / "dat/.my.dat.folder"));
  for (const char* name : kept) EXPECT_TRUE(fs::exists(folder.path() / "dat" / name)) << name;
}

}  // namespace
