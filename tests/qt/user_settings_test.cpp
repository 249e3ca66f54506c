// The user's settings file, and the lines of its text.

#include "qt/user_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "fakes/special_files.h"
#include "fakes/temp_folder.h"
#include "qt/settings_text.h"

namespace {

namespace fs = std::filesystem;

// An environment variable set, or unset, for the scope.
class ScopedVariable {
 public:
  // The old value is copied into a string because the pointer from getenv may not survive the
  // setenv below.
  ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  // A variable that was unset before is unset again, not left as an empty string, which getenv
  // would report as present.
  ~ScopedVariable() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // A copy would put the old value back a second time, perhaps over a newer one.
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(UserSettings, TheFileLiesInTheUsersConfigurationFolder) {
  fakes::TempFolder folder;
  ScopedVariable home("HOME", folder.path().string());
  {
    // The block ends this setting before the next one begins. HOME is set as well, so this also
    // shows that XDG_CONFIG_HOME goes before it.
    ScopedVariable config("XDG_CONFIG_HOME", (folder.path() / "config").string());
    EXPECT_EQ(qt::user_settings_file(), folder.path() / "config/zandoria/zandoria.conf");
  }
  // Unset whatever the machine running the test has, so that the path falls back to .config below
  // HOME.
  ScopedVariable config("XDG_CONFIG_HOME", std::nullopt);
  EXPECT_EQ(qt::user_settings_file(), folder.path() / ".config/zandoria/zandoria.conf");
}

TEST(UserSettings, TheZoomIsKeptInANewFileAndInALinkedOneAndReadBack) {
  fakes::TempFolder folder;
  std::ostringstream warnings;
  fs::path file = folder.path() / "zandoria/zandoria.conf";
  qt::UserSettings settings(file, warnings);
  EXPECT_EQ(settings.zoom(), std::nullopt);
  // Neither the file nor its folder exists yet, so keeping the zoom has to make both.
  settings.remember_zoom(3);
  // A second object has to read the file, so the 3 cannot come from something the first one
  // remembers.
  EXPECT_EQ(qt::UserSettings(file, warnings).zoom(), 3);
  EXPECT_EQ(folder.read("zandoria/zandoria.conf"), "[window]\nzoom=3\n");

  folder.write("kept/real.conf", "[window]\nzoom=2\n");
  fs::path link = folder.path() / "linked.conf";
  // The target is relative to the folder the link lies in, so it leads to the file just written.
  fs::create_symlink("kept/real.conf", link);
  qt::UserSettings linked(link, warnings);
  EXPECT_EQ(linked.zoom(), 2);
  linked.remember_zoom(4);
  // Renaming a new file over the link would turn it into a regular file and leave the real one at
  // 2.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(folder.read("kept/real.conf"), "[window]\nzoom=4\n");
  EXPECT_EQ(warnings.str(), "");
}

TEST(UserSettings, AnythingButARegularFileIsLeftAloneAndSaidSoOnce) {
  fakes::TempFolder folder;
  // Tried first, so that a run without the right to make devices skips before it sets up the rest.
  if (!fakes::make_zero_device(folder.path() / "zero")) {
    GTEST_SKIP() << "only root may make a device";
  }
  ASSERT_TRUE(fakes::make_fifo(folder.path() / "pipe.conf"));
  // The type has to be judged past the link: a device that yields zeros without end could never be
  // read to its end.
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
    qt::UserSettings settings(file, warnings);
    EXPECT_EQ(settings.zoom(), std::nullopt) << c.name;
    settings.remember_zoom(2);
    // With the reading above this makes three chances to warn, yet the message is expected a
    // single time.
    settings.remember_zoom(3);
    // fs::status follows links, so this looks at what the name leads to; a pipe or folder replaced
    // by a regular file would show here.
    EXPECT_EQ(fs::status(file).type(), c.kind) << c.name;
    EXPECT_EQ(warnings.str(),
              "zandoria: " + file.string() +
                  " is no regular file: the settings are neither read from it nor kept in it\n");
  }
  // Writing through the dangling link would have created its target.
  EXPECT_FALSE(fs::exists(folder.path() / "nothing.conf"));
}

TEST(UserSettings, NothingBesideTheFileHoldsTheZoomKeysAndOtherLinesStay) {
  // Qt's settings took a lock file beside the file and waited for ever when something else stood
  // at its place.
  fakes::TempFolder folder;
  // A folder stands at the lock file's place in one case and a pipe in the other; opening a pipe
  // with nobody at its far end can block.
  fs::create_directories(folder.path() / "folder/zandoria.conf.lock");
  fs::create_directories(folder.path() / "pipe");
  ASSERT_TRUE(fakes::make_fifo(folder.path() / "pipe/zandoria.conf.lock"));
  // Two zoom keys: the 9 belongs to [other] and must stay, only the 1 under [window] becomes 2.
  folder.write("pipe/zandoria.conf", "; mine\n[other]\nzoom=9\n\n[window]\nzoom=1\nsize=big\n");
  for (const char* name : {"folder/zandoria.conf", "pipe/zandoria.conf"}) {
    std::ostringstream warnings;
    qt::UserSettings settings(folder.path() / name, warnings);
    settings.remember_zoom(2);
    EXPECT_EQ(qt::UserSettings(folder.path() / name, warnings).zoom(), 2) << name;
    EXPECT_EQ(warnings.str(), "") << name;
  }
  EXPECT_EQ(folder.read("folder/zandoria.conf"), "[window]\nzoom=2\n");
  EXPECT_EQ(folder.read("pipe/zandoria.conf"),
            "; mine\n[other]\nzoom=9\n\n[window]\nzoom=2\nsize=big\n");
  EXPECT_TRUE(fs::is_directory(folder.path() / "folder/zandoria.conf.lock"));
  EXPECT_EQ(fs::status(folder.path() / "pipe/zandoria.conf.lock").type(), fs::file_type::fifo);
}

TEST(UserSettings, AFileLargerThanSettingsAreIsLeftAloneAndSaidSoOnce) {
  fakes::TempFolder folder;
  // The fixed text takes 9 + 7 + 1 = 17 bytes, the x's bring it to the limit exactly, and the last
  // newline goes one byte over.
  const std::string large =
      "[window]\nzoom=3\n;" + std::string(qt::kMaxSettingsBytes - 17, 'x') + "\n";
  ASSERT_EQ(large.size(), qt::kMaxSettingsBytes + 1);
  folder.write("zandoria.conf", large);
  std::ostringstream warnings;
  qt::UserSettings settings(folder.path() / "zandoria.conf", warnings);
  EXPECT_EQ(settings.zoom(), std::nullopt);
  settings.remember_zoom(2);
  EXPECT_EQ(folder.read("zandoria.conf"), large);
  EXPECT_EQ(warnings.str(),
            "zandoria: " + (folder.path() / "zandoria.conf").string() +
                " is larger than 65536 bytes: the settings are neither read from it "
                "nor kept in it\n");

  // Without its last newline the text is exactly at the limit, which is still accepted. The object
  // that refused before now finds 3, so it looks at the file again rather than holding on to the
  // refusal.
  folder.write("zandoria.conf", large.substr(0, qt::kMaxSettingsBytes));
  EXPECT_EQ(settings.zoom(), 3);
}

// [record] enabled, say: the usual spellings of on and off in any case; anything else keeps the
// default and says so, once per reading.
TEST(UserSettings, ASwitchTakesTheUsualSpellingsAndWarnsOfAnyOther) {
  fakes::TempFolder folder;
  struct Case {
    std::optional<std::string> value;
    bool on;
    bool warned;
  };
  // The default passed below is true, so a false in the second column can only come from the file.
  // A missing key takes the default silently, while an empty value counts as an unknown spelling
  // and is warned of.
  const Case cases[] = {
      {"false", false, false},     {"False", false, false}, {"NO", false, false},
      {"0", false, false},         {"off", false, false},   {"true", true, false},
      {"Yes", true, false},        {"1", true, false},      {"On", true, false},
      {std::nullopt, true, false}, {"", true, true},        {"nein", true, true},
      {"falsch", true, true},      {"0.0", true, true},
  };
  for (const Case& c : cases) {
    const std::string shown = c.value.value_or("(none)");
    folder.write("zandoria.conf", c.value ? "[record]\nenabled=" + *c.value + "\n" : "");
    std::ostringstream warnings;
    qt::UserSettings settings(folder.path() / "zandoria.conf", warnings);
    EXPECT_EQ(settings.switched_on("record", "enabled", true), c.on) << shown;
    if (c.warned) {
      // The optional holds a value here, as the one row without has warned false.
      EXPECT_EQ(warnings.str(), "zandoria: the setting [record] enabled=" + *c.value +
                                    " is neither true nor false (nor yes, no, on, off, 1, 0); "
                                    "the default, true, is kept\n");
    } else {
      EXPECT_EQ(warnings.str(), "") << shown;
    }
  }
}

TEST(SettingsText, TheZoomIsTheLastWholeNumberOfTheWindowSection) {
  struct Case {
    const char* text;
    std::optional<int> zoom;
  };
  // The last of two keys wins, blanks and carriage returns around a value are dropped, and a key
  // before any header or in another section does not count. A value must be a number to its end:
  // 2x gives nothing, not 2.
  const Case cases[] = {
      {"", std::nullopt},
      {"[window]\nzoom=3\n", 3},
      {"[window]\r\n zoom = 4 \r\n", 4},
      {"[window]\nzoom=2\nzoom=3", 3},
      {"zoom=2\n[other]\nzoom=2\n", std::nullopt},
      {"[window]\nzoom=2\n[other]\nzoom=4\n", 2},
      {"[window]\n;zoom=2\nzooms=3\n", std::nullopt},
      {"[window]\nzoom=two\n", std::nullopt},
      {"[window]\nzoom=2x\n", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(qt::zoom_in_settings(c.text), c.zoom) << c.text;
}

TEST(SettingsText, KeepingAZoomChangesOnlyItsLine) {
  struct Case {
    const char* text;
    const char* kept;
  };
  // A missing section goes at the end after a blank line, an unfinished last line being closed
  // first. A missing key goes directly under its header. Of two zoom keys the later is changed,
  // since that is the one a reading takes.
  const Case cases[] = {
      {"", "[window]\nzoom=2\n"},
      {"[window]\nzoom=4\n", "[window]\nzoom=2\n"},
      {"[a]\nb=1", "[a]\nb=1\n\n[window]\nzoom=2\n"},
      {"[window]\nsize=1\n[a]\n", "[window]\nzoom=2\nsize=1\n[a]\n"},
      {"[window]\nzoom=1\nzoom=3\n; end\n", "[window]\nzoom=1\nzoom=2\n; end\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(qt::settings_with_zoom(c.text, 2), c.kept) << c.text;
}

}  // namespace

TEST(SettingsText, AnyKeyOfAnySectionIsReadAndKeptBesideTheOthers) {
  // The line with blanks around its equals sign reads as Right and stays as written while another
  // key is set; setting walk itself writes the line afresh as walk=D.
  const std::string text = "[window]\nzoom=2\n\n[keys]\nwalk = Right\n";
  EXPECT_EQ(qt::setting_in_text(text, "keys", "walk"), "Right");
  EXPECT_EQ(qt::setting_in_text(text, "window", "walk"), std::nullopt);
  EXPECT_EQ(qt::text_with_setting(text, "window", "language", "en"),
            "[window]\nlanguage=en\nzoom=2\n\n[keys]\nwalk = Right\n");
  EXPECT_EQ(qt::text_with_setting(text, "keys", "walk", "D"),
            "[window]\nzoom=2\n\n[keys]\nwalk=D\n");
  EXPECT_EQ(qt::text_with_setting(text, "record", "enabled", "false"),
            text + "\n[record]\nenabled=false\n");
}
