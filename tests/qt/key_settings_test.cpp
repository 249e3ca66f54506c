// The player's own keys and pad buttons from the settings: each entry replaces the default of its
// button, a bad one is said once and the default kept, and the windows made afterwards bind,
// show and list the keys chosen.

#include "qt/key_settings.h"

#include <gtest/gtest.h>

#include <QTest>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/sjis.h"
#include "qt/help_box.h"
#include "qt/pad_keys.h"
#include "qt/qt_ui.h"
#include "qt/window.h"
#include "toolkit/button_keys.h"
#include "toolkit/pad_buttons.h"
#include "window/tform1_design.h"

namespace {

using Settings = std::map<std::pair<std::string, std::string>, std::string>;
using Keys = std::vector<std::string_view>;

// The bindings live in tables of the toolkit that are shared by the whole process, so a test
// changes them for whatever runs next in the same program. The fixture feeds a map of settings
// through the real reader, collects its warnings as text, and puts the default tables back when a
// test ends, also when an assertion has failed.
class KeySettings : public ::testing::Test {
 protected:
  // Every test leaves the tables as they were.
  ~KeySettings() override { restore(); }

  // Rebuilds both live tables from the constant defaults, so it works whatever a test has bound.
  void restore() {
    for (const toolkit::ButtonKey& entry : toolkit::kButtonKeys) {
      std::vector<std::string> keys;
      // A button with several default keys has one row for each, as "ok_b" has for Return and
      // Enter. All its keys are gathered before the call, since binding row by row would leave
      // just the last one. Such a button is bound once per row, each time with the same list.
      for (const toolkit::ButtonKey& other : toolkit::kButtonKeys) {
        if (other.button == entry.button) keys.emplace_back(other.key);
      }
      toolkit::rebind_button(entry.button, keys);
    }
    // Here one row already holds all the keys of a pad button in one string, such as "Z Return"
    // for "a", so nothing is gathered.
    for (const toolkit::PadButton& pad : toolkit::kPadButtons) {
      toolkit::rebind_pad_button(pad.button, std::string(pad.keys));
    }
  }

  // Uses the settings; gives what was said.
  std::string use(const Settings& settings) {
    std::ostringstream warnings;
    qt::use_key_settings(
        [&settings](std::string_view section, std::string_view key) -> std::optional<std::string> {
          auto found = settings.find({std::string(section), std::string(key)});
          // An entry that is missing and one that is empty differ: the first gives no value and no
          // warning, while "continue" set to "" is refused with a message.
          if (found == settings.end()) return std::nullopt;
          return found->second;
        },
        warnings);
    return warnings.str();
  }

  // Looks in the live table, not in the defaults; an unknown button gives an empty view.
  std::string_view pad_keys_of(std::string_view button) {
    for (const toolkit::PadButton& pad : toolkit::pad_buttons()) {
      if (pad.button == button) return pad.keys;
    }
    return {};
  }
};

TEST_F(KeySettings, EachEntrySetsItsButtonAndABadOneKeepsTheDefault) {
  struct Case {
    const char* what;
    Settings settings;
    std::vector<std::pair<std::string_view, Keys>> keys;             // button -> its keys
    std::vector<std::pair<std::string_view, std::string_view>> pad;  // pad button -> its keys
    // The exact text, in the order in which the reader asks for its entries and not that of the
    // map: "sword" comes before "continue".
    std::string warnings;
  };
  // One bad key refuses the whole entry: "V Bogus" is reported and "tochi_b" keeps its default V.
  // Extra spaces between keys do not matter, as "A  Left" gives two keys. F1 is refused for a
  // button of the window but accepted for the pad's "start", and Shift+F1 is refused while
  // Ctrl+Shift+L is taken.
  const Case cases[] = {
      {"none", {}, {{"go_b", {"Right"}}, {"ok_b", {"Return", "Enter"}}}, {{"a", "Z Return"}}, ""},
      {"keys of their own",
       {{{"keys", "walk_forward"}, "D"},
        {{"keys", "walk_back"}, "A  Left"},
        {{"keys", "magic"}, "Ctrl+M"},
        {{"keys", "ok"}, "Space"}},
       {{"go_b", {"D"}}, {"back_b", {"A", "Left"}}, {"magic_b", {"Ctrl+M"}}, {"ok_b", {"Space"}}},
       {},
       ""},
      {"no key",
       {{{"keys", "sword"}, "Rigth"}, {{"keys", "continue"}, ""}, {{"keys", "land"}, "V Bogus"}},
       {{"ken_b", {"Z"}}, {"BitBtn2", {"Return", "Enter"}}, {"tochi_b", {"V"}}},
       {},
       "zandoria: the setting [keys] sword=Rigth names no key; the default is kept\n"
       "zandoria: the setting [keys] land=V Bogus names no key; the default is kept\n"
       "zandoria: the setting [keys] continue= names no key; the default is kept\n"},
      {"keys the windows keep for themselves, alone or with the hurry modifier",
       {{{"keys", "new_game"}, "F1"},
        {{"keys", "job_1"}, "1 Ctrl+L"},
        {{"keys", "sword"}, "Shift+F1"},
        {{"keys", "magic"}, "Ctrl+0"},
        {{"keys", "extra"}, "Ctrl+Shift+L"}},
       {{"BitBtn3", {"N"}},
        {"Button2", {"1"}},
        {"ken_b", {"Z"}},
        {"magic_b", {"X"}},
        {"hatena_b", {"Ctrl+Shift+L"}}},
       {},
       "zandoria: the setting [keys] sword=Shift+F1 takes Shift+F1, which the game keeps for the "
       "zoom, the help or the language; the default is kept\n"
       "zandoria: the setting [keys] magic=Ctrl+0 takes Ctrl+0, which the game keeps for the "
       "zoom, the help or the language; the default is kept\n"
       "zandoria: the setting [keys] new_game=F1 takes F1, which the game keeps for the zoom, "
       "the help or the language; the default is kept\n"
       "zandoria: the setting [keys] job_1=1 Ctrl+L takes Ctrl+L, which the game keeps for the "
       "zoom, the help or the language; the default is kept\n"},
      {"the pad",
       {{{"pad", "a"}, "Return"}, {{"pad", "b"}, "Nope"}, {{"pad", "start"}, "F1 Esc"}},
       {},
       {{"a", "Return"}, {"b", "Esc"}, {"start", "F1 Esc"}},
       "zandoria: the setting [pad] b=Nope names no key; the default is kept\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string said = use(c.settings);
    for (const auto& [button, keys] : c.keys) {
      EXPECT_EQ(toolkit::keys_of_button(button), keys) << button;
    }
    for (const auto& [button, keys] : c.pad) EXPECT_EQ(pad_keys_of(button), keys) << button;
    EXPECT_EQ(said, c.warnings);
    // The cases share the tables: the second binds "magic_b" to Ctrl+M, and the fourth expects its
    // default X.
    restore();
  }
}

TEST_F(KeySettings, TheWindowsBindShowAndListTheKeysChosen) {
  // This comes before the window is made, because the keys are taken from the tables at that time.
  use({{{"keys", "walk_forward"}, "D"}, {{"pad", "x"}, "D"}});
  qt::QtUi ui{sjis::from_utf8("すやりん")};
  window::TForm1Design form1{ui};
  form1.start_box.set_visible(false);
  int walked = 0;
  form1.go_b.set_on_click([&walked] { ++walked; });
  QWidget& main = dynamic_cast<qt::QtWindow&>(form1.form).widget();
  form1.form.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  // Right is the default key of "go_b"; that it no longer walks shows that the entry replaces the
  // default and does not add to it.
  QTest::keyClick(&main, Qt::Key_Right);
  EXPECT_EQ(walked, 0);
  QTest::keyClick(&main, Qt::Key_D);
  EXPECT_EQ(walked, 1);
  qt::PadKeys pad;
  EXPECT_EQ(pad.key_of("x"), "D");
  const QString help = qt::help_text(main);
  EXPECT_TRUE(help.contains(QStringLiteral("  D　すすむ\n"))) << help.toStdString();
  EXPECT_TRUE(help.contains(QStringLiteral("  X　D と同じ\n"))) << help.toStdString();
}

}  // namespace
