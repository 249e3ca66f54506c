/*
 * Checks that a recorder puts a session into its run file line by line, in a form the run reader
 * accepts. Each test hands the recorder a temporary folder and a string stream for errors, then
 * compares the bytes on disk or the text of the errors. The calls follow a session: the
 * constructor picks the file, line() adds a step, and finish() adds the saved and draws lines.
 */
#include "record/recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "fakes/temp_folder.h"
#include "record/run_folder.h"
#include "record/run_reader.h"

namespace {

const record::RunHeader kHeader{"1.6.0", 42, "ja", "none", std::string(64, 'b')};

TEST(Recorder, EveryLineIsInTheFileAsSoonAsItIsWritten) {
  fakes::TempFolder folder;
  std::ostringstream errors;
  record::Recorder recorder(folder.path() / "runs", kHeader, errors);
  EXPECT_EQ(recorder.file(), folder.path() / "runs" / "run-1.txt");
  recorder.line("click BitBtn2");
  // Read while the recorder is still open: a line held in a buffer until finish() would be missing
  // here, and lost if the session were killed.
  EXPECT_EQ(folder.read("runs/run-1.txt"), record::header_text(kHeader) + "click BitBtn2\n");
  recorder.finish("none", 7);
  EXPECT_EQ(folder.read("runs/run-1.txt"),
            record::header_text(kHeader) + "click BitBtn2\nsaved none\ndraws 7\n");
  EXPECT_EQ(errors.str(), "");
}

TEST(Recorder, AFailureSaysSoOnceAndTheSessionGoesOn) {
  fakes::TempFolder folder;
  // A plain file takes the folder's name, so the folder cannot be made. The temporary stream
  // closes at the end of the statement, before the recorder starts.
  std::ofstream(folder.path() / "runs") << "a file where the folder would be";
  std::ostringstream errors;
  record::Recorder recorder(folder.path() / "runs", kHeader, errors);
  recorder.line("click go_b");
  recorder.finish("none", 1);
  const std::string said = errors.str();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("not recorded"), std::string::npos);
}

// A key of the player's settings may be named in any script: the run stays a file the checker
// reads, every session of it.
TEST(Recorder, EveryLineIsWrittenInPrintableAscii) {
  struct Case {
    std::string line;
    const char* written;
  };
  // A character beyond ASCII becomes its code point: C3 84 gives (3 << 6) + 4 = U+00C4. Bytes that
  // are no valid UTF-8 are written one by one in hexadecimal: a lone FF, a sequence cut short, and
  // C0 80, an overlong form of zero. A tab is escaped the same way.
  const Case cases[] = {
      {"# key Right", "# key Right"},
      {"# key \xc3\x84", "# key U+00C4"},
      {"# key \xe3\x81\x82 Right", "# key U+3042 Right"},
      {"# key \xf0\x9f\x8e\xae", "# key U+1F3AE"},
      {"# key \xff\xc3", "# key \\xff\\xc3"},
      {"# key \xe3\x81", "# key \\xe3\\x81"},
      {"# key \xc0\x80", "# key \\xc0\\x80"},
      {"# key \ttab", "# key \\x09tab"},
  };
  for (const Case& c : cases) {
    fakes::TempFolder folder;
    std::ostringstream errors;
    record::Recorder recorder(folder.path(), kHeader, errors);
    recorder.line(c.line);
    recorder.finish("none", 0);
    const std::string bytes = folder.read("run-1.txt");
    EXPECT_EQ(bytes, record::header_text(kHeader) + c.written + "\nsaved none\ndraws 0\n");
    EXPECT_NO_THROW(record::read_run(bytes)) << c.written;
  }
}

TEST(Recorder, KeepsTheSaveTheSessionBeganOnBesideTheRun) {
  fakes::TempFolder folder;
  folder.write("my.dat", "\x83\x5d\x83\x47\x83\x8b\r\n0\r\n");
  const record::StartSave start = record::read_start_save(folder.path() / "my.dat");
  EXPECT_EQ(start.sha256.size(), 64u);
  ASSERT_TRUE(start.bytes);
  std::ostringstream errors;
  record::Recorder recorder(folder.path() / "runs", kHeader, errors, start.bytes);
  EXPECT_EQ(folder.read("runs/run-1-start.dat"), folder.read("my.dat"));
  EXPECT_EQ(errors.str(), "");

  // No save, or one that is no file, is none; one larger than a save is not copied.
  EXPECT_EQ(record::read_start_save(folder.path() / "none.dat").sha256, record::kNoSave);
  EXPECT_EQ(record::read_start_save(folder.path() / "runs").sha256, record::kNoSave);
  folder.write("large.dat", std::string(record::kMaxStartSaveBytes + 1, '0'));
  const record::StartSave large = record::read_start_save(folder.path() / "large.dat");
  // One byte over the limit: the hash is still given, so a header can name the save, but there are
  // no bytes to copy.
  EXPECT_EQ(large.sha256.size(), 64u);
  EXPECT_FALSE(large.bytes);
}

}  // namespace
