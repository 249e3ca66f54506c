/*
 * Checks reading, atomic replacing, copying and clean-up on real files in a temporary folder, and
 * the texts that go with the kinds of failure. The tests lay out the files, links, pipes and modes
 * they need, call the file functions, then look at the folder again, since a refused operation
 * must also leave things as they were. A FileResult carries its message in Shift-JIS, so two
 * helpers turn it into UTF-8 for comparison, with an empty string standing for success. Where
 * permissions matter, the call runs through as_other_user and its callable answers with a bool
 * that the test expects to be true.
 */
#include "base/file_io.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iterator>
#include <string>

#include "base/sjis.h"
#include "fakes/other_user.h"
#include "fakes/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The buffer starts out non-empty so that the check proves a failed read clears it. The same check
// runs after a success, so this helper suits reads that must fail.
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

using fakes::as_other_user;

// Opening a pipe for reading normally waits for a writer, and /dev/zero never ends, so a reader
// that did not look at the kind of file first could hang or fill the memory here instead of
// failing.
TEST(FileIo, ReadsOnlyRegularFiles) {
  fakes::TempFolder folder;
  fs::path fifo = folder.path() / "fifo.dat";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", folder.path() / "zero.dat");
  fs::create_directory(folder.path() / "folder.dat");
  // The link to the device is refused for what it points at, not for being a link: link.dat below,
  // which leads to a plain file, is read.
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
  // Resizing writes no data, so the oversized file costs next to no disk where the file system
  // supports holes. One byte over the limit is refused, while the limit itself, tried next, is
  // still read in full.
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
  // The target is relative to dat/, the link's own folder, so a writer that resolved it against
  // the working directory would miss the file. The second link is absolute and its target does not
  // exist yet; the write must create it there.
  fs::create_symlink("../saves/real.dat", folder.path() / "dat/my.dat");
  fs::create_symlink(folder.path() / "saves/new.dat", folder.path() / "dat/dangling.dat");

  EXPECT_EQ(write_error(folder.path() / "dat/my.dat", "new"), "");
  EXPECT_EQ(write_error(folder.path() / "dat/dangling.dat", "first"), "");

  // Renaming a temporary onto the link's own name would turn the link into a plain file and leave
  // saves/real.dat old. Checking the link and the target together rules that out.
  EXPECT_TRUE(fs::is_symlink(folder.path() / "dat/my.dat"));
  EXPECT_EQ(folder.read("saves/real.dat"), "new");
  EXPECT_TRUE(fs::is_symlink(folder.path() / "dat/dangling.dat"));
  EXPECT_EQ(folder.read("saves/new.dat"), "first");
}

// A device or a pipe in the file's place, or a link to one, is never replaced by a plain file
// nor written, whether the folder takes new files or not. The device is a null device made in
// the test's own folder, so that a failure cannot replace one of the system's.
TEST(FileIo, OnlyRegularFilesAreReplaced) {
  fakes::TempFolder folder;
  const fs::path dat = folder.path() / "dat";
  fs::create_directories(dat);
  ASSERT_EQ(::mkfifo((dat / "fifo").c_str(), 0666), 0);
  // Creating a device node is a privileged call, so an ordinary user's run skips the whole test
  // here, the pipe's part included.
  if (::mknod((dat / "null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) {
    GTEST_SKIP() << "making a device node needs root";
  }
  fs::create_directory(dat / "folder");
  fs::create_symlink("fifo", dat / "to_fifo");
  fs::create_symlink("null", dat / "to_null");
  const char* targets[] = {"fifo", "null", "folder", "to_fifo", "to_null"};
  // is_symlink looks at the link itself while the other checks follow links, so a link replaced by
  // a plain file is noticed even though its target is still intact.
  auto untouched = [&] {
    return fs::is_fifo(dat / "fifo") && fs::is_character_file(dat / "null") &&
           fs::is_directory(dat / "folder") && fs::is_symlink(dat / "to_fifo") &&
           fs::is_symlink(dat / "to_null");
  };
  for (const char* target : targets) {
    EXPECT_EQ(write_error(dat / target, "new"), "ﾌｧｲﾙを開けません") << target;
  }
  // Checked here as well as at the end, so that damage done by the first round is not blamed on
  // the in-place writing.
  EXPECT_TRUE(untouched());
  // Where no new file can be made, the in-place writing refuses them the same way.
  fs::permissions(folder.path(), fs::perms::all);
  // Others may enter and list the folder but not write to it, so the other user cannot make a
  // temporary beside the target. The enclosing folder is opened up above so that this user can
  // reach dat at all.
  fs::permissions(dat, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  EXPECT_TRUE(as_other_user([&] {
    for (const char* target : {"fifo", "null", "to_fifo", "to_null"}) {
      if (write_error(dat / target, "new") != "ﾌｧｲﾙを開けません") return false;
    }
    return true;
  }));
  EXPECT_TRUE(untouched());
}

TEST(FileIo, ACopyGoesOnlyToANewFileAndOnlyFromARegularOne) {
  fakes::TempFolder folder;
  folder.write("my.dat", "damaged");
  folder.write("taken", "keep");
  ASSERT_EQ(::mkfifo((folder.path() / "fifo").c_str(), 0666), 0);
  auto copy_error = [&](const char* from, const char* to) {
    base::FileResult r = base::copy_to_new_file(folder.path() / from, folder.path() / to);
    return r.ok ? "" : sjis::to_utf8(r.message);
  };
  EXPECT_EQ(copy_error("my.dat", "copy"), "");
  EXPECT_EQ(folder.read("copy"), "damaged");
  // Any failure text will do for a taken name; what counts is that the existing file keeps its
  // contents, checked next.
  EXPECT_NE(copy_error("my.dat", "taken"), "");
  EXPECT_EQ(folder.read("taken"), "keep");
  EXPECT_EQ(copy_error("fifo", "from_fifo"), "ﾌｧｲﾙを開けません");
  EXPECT_EQ(copy_error("missing", "from_missing"), "ﾌｧｲﾙが見つかりません");
  // The source has to be accepted before anything appears under the new name, so a refused copy
  // leaves not even an empty file.
  EXPECT_FALSE(fs::exists(folder.path() / "from_fifo"));
  EXPECT_FALSE(fs::exists(folder.path() / "from_missing"));
}

TEST(FileIo, AFileThePlayerMayNotWriteIsRefusedAndKept) {
  fakes::TempFolder folder;
  folder.write("dat/my.dat", "old");
  fs::permissions(folder.path(), fs::perms::all);
  fs::permissions(folder.path() / "dat", fs::perms::all);
  // The folder is open to everybody but the file is read-only. Renaming over a file needs rights
  // on the folder alone, so a plain rename would succeed here; the refusal has to come from
  // looking at the file's own mode.
  fs::permissions(folder.path() / "dat/my.dat",
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_TRUE(as_other_user([&] {
    return write_error(folder.path() / "dat/my.dat", "new") == "ﾌｧｲﾙへのｱｸｾｽが拒否されました";
  }));
  EXPECT_EQ(folder.read("dat/my.dat"), "old");
}

TEST(FileIo, AWritableFileInAFolderThatIsNotIsWrittenInPlace) {
  fakes::TempFolder folder;
  // The old contents are longer than the new on purpose: writing in place without cutting the file
  // would leave "new old old" instead of "new".
  folder.write("dat/my.dat", "old old old");
  fs::permissions(folder.path(), fs::perms::all);
  fs::permissions(folder.path() / "dat", fs::perms::owner_all | fs::perms::group_read |
                                             fs::perms::group_exec | fs::perms::others_read |
                                             fs::perms::others_exec);
  fs::permissions(folder.path() / "dat/my.dat", fs::perms::all);
  EXPECT_TRUE(as_other_user([&] {
    // The first file exists and is writable, so it can be filled in place. The second does not
    // exist, and the folder lets this user create nothing, so there is no way left to write it.
    return write_error(folder.path() / "dat/my.dat", "new") == "" &&
           write_error(folder.path() / "dat/other.dat", "new") == "ﾌｧｲﾙへのｱｸｾｽが拒否されました";
  }));
  EXPECT_EQ(folder.read("dat/my.dat"), "new");
  EXPECT_FALSE(fs::exists(folder.path() / "dat/other.dat"));
}

// A temporary's name carries a marker no player would choose, so that only what is certainly
// the game's own is removed.
TEST(FileIo, LeftoverTemporariesOfTheFilesAreRemovedAndNothingElse) {
  fakes::TempFolder folder;
  // Near misses, which differ from a temporary's name in one respect: no marker, five or seven
  // characters after it instead of six, a hyphen among the six, a file that is not in the list
  // passed below, no leading dot, or no file name before the marker.
  const char* kept[] = {"my.dat",
                        ".my.dat.bak",
                        ".my.dat.Ab12Cd",
                        ".my.dat.backup",
                        ".my.dat.zandoria-temporary-12345",
                        ".my.dat.zandoria-temporary-1234567",
                        ".my.dat.zandoria-temporary-ab-cd1",
                        ".name.dat.zandoria-temporary-Ab12Cd",
                        "my.dat.zandoria-temporary-Ab12Cd",
                        ".zandoria-temporary-Ab12Cd"};
  for (const char* name : kept) folder.write(std::string("dat/") + name, "x");
  folder.write("dat/.my.dat.zandoria-temporary-Ab12Cd", "half a save");
  // This one belongs to my.dat.bak, which is in the list in its own right; the plain .my.dat.bak
  // above has no marker and stays.
  folder.write("dat/.my.dat.bak.zandoria-temporary-zzzzzz", "");
  folder.write(".投稿.txt.zandoria-temporary-Ab12Cd", "");
  // The ending "folder" has the right six letters, so being a directory is what saves this one.
  fs::create_directory(folder.path() / "dat/.my.dat.zandoria-temporary-folder");

  base::remove_leftover_temporaries(
      {folder.path() / "dat/my.dat", folder.path() / "dat/my.dat.bak", folder.path() / "投稿.txt"});

  EXPECT_FALSE(fs::exists(folder.path() / "dat/.my.dat.zandoria-temporary-Ab12Cd"));
  EXPECT_FALSE(fs::exists(folder.path() / "dat/.my.dat.bak.zandoria-temporary-zzzzzz"));
  EXPECT_FALSE(fs::exists(folder.path() / ".投稿.txt.zandoria-temporary-Ab12Cd"));
  EXPECT_TRUE(fs::exists(folder.path() / "dat/.my.dat.zandoria-temporary-folder"));
  for (const char* name : kept) EXPECT_TRUE(fs::exists(folder.path() / "dat" / name)) << name;
}

// A copy is made whole beside its place and only then named: a copy killed midway (here by the
// limit on the size of files, whose signal ends the process) leaves no part of one under the
// copy's name, only a temporary that the next start removes.
TEST(FileIo, ACopyKilledMidwayLeavesNoPartOfOne) {
  fakes::TempFolder folder;
  folder.write("my.dat", std::string(100000, 'x'));
  // The limits are set in a child process because they last as long as the process does and the
  // signal ends it; the test process goes on unlimited.
  pid_t child = ::fork();
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_DFL);
    // This signal dumps core by default, and a limit of zero keeps a core file from being left
    // behind.
    rlimit no_core{0, 0};
    ::setrlimit(RLIMIT_CORE, &no_core);
    // 4096 bytes are far fewer than the 100000 to be copied, so the copy cannot finish.
    rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // Should the copy return after all, _exit ends the child normally and the check for the signal
    // fails. It also keeps the child from running the folder's destructor and the remaining tests.
    base::copy_to_new_file(folder.path() / "my.dat", folder.path() / "copy");
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
  EXPECT_FALSE(fs::exists(folder.path() / "copy"));
  base::remove_leftover_temporaries({folder.path() / "copy"});
  // The one entry left is my.dat, so the temporary is gone too.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

// Each failure carries the player's text for the box, in the game's Shift-JIS forms, and what
// went wrong in plain English for standard error.
TEST(FileError, EachFailureTellsThePlayerInTheGamesTextsAndStandardErrorInEnglish) {
  fakes::TempFolder folder;
  ASSERT_EQ(::mkfifo((folder.path() / "fifo").c_str(), 0644), 0);
  folder.write("huge.dat", "");
  fs::resize_file(folder.path() / "huge.dat", base::kMaxReadBytes + 1);
  std::string bytes;
  struct Case {
    base::FileResult failure;
    const char* message;
    const char* reason;
  };
  // The calls run in order while the table is built, and the reads share one buffer whose contents
  // do not matter here. EMFILE shows the fallback for an error without a text of its own: the
  // general message for the player, and the error's symbol in the English reason.
  const Case cases[] = {
      {base::read_file(folder.path() / "missing", bytes), "ﾌｧｲﾙが見つかりません", "no such file"},
      {base::read_file(folder.path() / "fifo", bytes), "ﾌｧｲﾙを開けません", "not a regular file"},
      {base::read_file(folder.path() / "huge.dat", bytes), "ﾌｧｲﾙが大きすぎます",
       "too large for a file of the game"},
      {base::io_failure(EACCES), "ﾌｧｲﾙへのｱｸｾｽが拒否されました", "access denied"},
      {base::io_failure(ENOSPC), "ﾃﾞｨｽｸに空きがありません", "no space left on the disk"},
      {base::io_failure(EMFILE), "ﾌｧｲﾙの入出力ｴﾗｰです", "input/output error (EMFILE)"},
      {base::not_a_number_failure(), "入力値が数値ではありません",
       "a line that holds a number holds none"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(c.failure.ok) << c.reason;
    EXPECT_EQ(sjis::to_utf8(c.failure.message), c.message);
    EXPECT_EQ(c.failure.reason, c.reason);
  }
}

}  // namespace
