// The remembered zoom in the user's settings file, and the zoom of the command line as the
// game's executable takes it.

#include "qt/zoom_settings.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "fakes/special_files.h"
#include "fakes/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// An environment variable set, or unset, for the scope.
class ScopedVariable {
 public:
  // Keeps a copy of the old value, since setting the variable can invalidate what getenv pointed
  // to.
  ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  // Whether the variable existed is kept apart from its value, so an absent one becomes absent
  // again and an empty one empty.
  ~ScopedVariable() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  // Not a copy: the name has to live as long as this object.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(ZoomSettings, TheFileLiesInTheUsersConfigurationFolder) {
  fakes::TempFolder folder;
  ScopedVariable home("HOME", folder.path().string());
  {
    // Set only inside the block, while HOME stays set throughout, so the first case also shows
    // which of the two takes precedence.
    ScopedVariable config("XDG_CONFIG_HOME", (folder.path() / "config").string());
    EXPECT_EQ(qt::user_settings_file(), folder.path() / "config/zandoria/zandoria.conf");
  }
  ScopedVariable config("XDG_CONFIG_HOME", std::nullopt);
  EXPECT_EQ(qt::user_settings_file(), folder.path() / ".config/zandoria/zandoria.conf");
}

TEST(ZoomSettings, TheZoomIsKeptInANewFileAndInALinkedOneAndReadBack) {
  fakes::TempFolder folder;
  std::ostringstream warnings;
  fs::path file = folder.path() / "zandoria/zandoria.conf";
  qt::ZoomSettings settings(file, warnings);
  EXPECT_EQ(settings.zoom(), std::nullopt);
  settings.remember_zoom(3);
  // Read through a new object, which knows only what reached the file.
  EXPECT_EQ(qt::ZoomSettings(file, warnings).zoom(), 3);
  EXPECT_EQ(folder.read("zandoria/zandoria.conf"), "[window]\nzoom=3\n");

  folder.write("kept/real.conf", "[window]\nzoom=2\n");
  fs::path link = folder.path() / "linked.conf";
  fs::create_symlink("kept/real.conf", link);
  qt::ZoomSettings linked(link, warnings);
  EXPECT_EQ(linked.zoom(), 2);
  linked.remember_zoom(4);
  // The link has to survive and its target take the new zoom; replacing the link itself would fail
  // both checks.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(folder.read("kept/real.conf"), "[window]\nzoom=4\n");
  EXPECT_EQ(warnings.str(), "");
}

TEST(ZoomSettings, AnythingButARegularFileIsLeftAloneAndSaidSoOnce) {
  fakes::TempFolder folder;
  if (!fakes::make_zero_device(folder.path() / "zero")) {
    GTEST_SKIP() << "only root may make a device";
  }
  ASSERT_TRUE(fakes::make_fifo(folder.path() / "pipe.conf"));
  // A look at the link alone would not tell that it leads to a device whose contents have no end.
  fs::create_symlink("zero", folder.path() / "zero.conf");
  fs::create_directory(folder.path() / "folder.conf");
  fs::create_symlink("nothing.conf", folder.path() / "dangling.conf");
  struct Case {
    const char* name;
    fs::file_type kind;  // of what the name leads to
  };
  const Case cases[] = {
      {"pipe.conf", fs::file_type::fifo},
      {"zero.conf", fs::file_type::character},
      {"folder.conf", fs::file_type::directory},
      {"dangling.conf", fs::file_type::not_found},
  };
  for (const Case& c : cases) {
    fs::path file = folder.path() / c.name;
    std::ostringstream warnings;
    qt::ZoomSettings settings(file, warnings);
    EXPECT_EQ(settings.zoom(), std::nullopt) << c.name;
    settings.remember_zoom(2);
    // A second attempt meets the same obstacle but must not add a second line to the warnings.
    settings.remember_zoom(3);
    EXPECT_EQ(fs::status(file).type(), c.kind) << c.name;
    EXPECT_EQ(warnings.str(),
              "zandoria: " + file.string() +
                  " is no regular file: the zoom is neither read from it nor kept in it\n");
  }
  // Shows that nothing was written through the dangling link.
  EXPECT_FALSE(fs::exists(folder.path() / "nothing.conf"));
}

// Runs the game's executable with the arguments, as the shell reads them; its exit status, and
// what it wrote on standard error. A game that starts instead is ended after 30 s.
std::pair<int, std::string> run_game(const std::string& arguments) {
  // The order of the redirections matters: standard error takes the pipe first, then standard
  // output alone is thrown away; the other way round both would be lost. A game ended by timeout
  // gives status 124, which differs from the 2 the test expects.
  std::string command = "timeout 30 '" ZANDORIA_EXECUTABLE "' " + arguments + " 2>&1 >/dev/null";
  FILE* out = ::popen(command.c_str(), "r");
  std::string text;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, out) != nullptr) text += buffer;
  int status = ::pclose(out);
  // An end by a signal has no exit status; -1 stands for it.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

TEST(CommandLineZoom, AZoomThatIsNoWholeNumberFromOneToFourIsRefused) {
  // The values reach the shell as they are, so the two quotes make an empty argument. 0 and 5 lie
  // just outside the range, and 2.5 must not be cut down to 2.
  for (const char* zoom : {"abc", "0", "-2", "5", "2.5", "''"}) {
    auto [status, error] = run_game(std::string("--zoom ") + zoom);
    EXPECT_EQ(status, 2) << zoom;
    EXPECT_NE(error.find("--zoom takes a whole number from 1 to 4"), std::string::npos) << zoom;
    EXPECT_NE(error.find("usage: zandoria [--zoom N]\n"), std::string::npos) << zoom;
  }
}

}  // namespace
