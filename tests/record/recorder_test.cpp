#include "record/recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "fakes/temp_folder.h"

namespace {

const record::RunHeader kHeader{"1.6.0", 42, "ja", "none", std::string(64, 'b')};

TEST(Recorder, EveryLineIsInTheFileAsSoonAsItIsWritten) {
  fakes::TempFolder folder;
  std::ostringstream errors;
  record::Recorder recorder(folder.path() / "runs", kHeader, errors);
  EXPECT_EQ(recorder.file(), folder.path() / "runs" / "run-1.txt");
  recorder.line("click BitBtn2");
  EXPECT_EQ(folder.read("runs/run-1.txt"), record::header_text(kHeader) + "click BitBtn2\n");
  recorder.finish("none", 7);
  EXPECT_EQ(folder.read("runs/run-1.txt"),
            record::header_text(kHeader) + "click BitBtn2\nsaved none\ndraws 7\n");
  EXPECT_EQ(errors.str(), "");
}

TEST(Recorder, AFailureSaysSoOnceAndTheSessionGoesOn) {
  fakes::TempFolder folder;
  std::ofstream(folder.path() / "runs") << "a file where the folder would be";
  std::ostringstream errors;
  record::Recorder recorder(folder.path() / "runs", kHeader, errors);
  recorder.line("click go_b");
  recorder.finish("none", 1);
  const std::string said = errors.str();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("not recorded"), std::string::npos);
}

}  // namespace
