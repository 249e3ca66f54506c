#include "replay/replay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/language_choice.h"
#include "base/sjis.h"
#include "fakes/temp_folder.h"
#include "headless/clock.h"
#include "headless/tape.h"
#include "headless/ui.h"
#include "replay/arguments.h"
#include "replay/transcript.h"
#include "toolkit/splitmix_random.h"
#include "toolkit/typing.h"

namespace {

const std::filesystem::path kHere = REPLAY_TEST_DIR;

std::string file_bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Copies a game folder kept with the tests into a fresh temporary folder.
void copy_folder(const std::filesystem::path& from, const fakes::TempFolder& to) {
  std::filesystem::copy(from, to.path(), std::filesystem::copy_options::recursive);
}

// Every case kept with the tests: a folder holding a script.
std::vector<std::string> replay_cases() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kHere)) {
    if (std::filesystem::is_regular_file(entry.path() / "script.txt")) {
      names.push_back(entry.path().filename().string());
    }
  }
  return names;
}

struct CaseRun {
  std::string transcript;
  replay::RunSummary summary;
  std::string saved;
  std::string submission;
};

// The language a case plays in: the word of its language.txt (ja or en), Japanese without one.
text::Language case_language(const std::string& case_name) {
  std::filesystem::path file = kHere / case_name / "language.txt";
  if (!std::filesystem::exists(file)) return text::Language::kJapanese;
  std::string word = file_bytes(file);
  return text::language_named(word.substr(0, word.find('\n'))).value();
}

CaseRun run_case(const std::string& case_name, replay::RunOptions options) {
  options.language = case_language(case_name);
  fakes::TempFolder folder;
  copy_folder(kHere / case_name / "folder", folder);
  std::ifstream script(kHere / case_name / "script.txt");
  CaseRun run;
  run.summary = replay::run(
      folder.path(), 1, replay::read_script(script),
      [&run](const std::string& line) { run.transcript += line + "\n"; }, options);
  run.saved = folder.read("dat/my.dat");
  run.submission = folder.read("投稿.txt");
  return run;
}

// The tape without the refresh timer's own switching on and off.
std::vector<std::string> without_refresh_timer(std::vector<std::string> tape) {
  std::erase_if(tape, [](const std::string& event) { return event.starts_with("timer 10 "); });
  return tape;
}

// Sleeping leaves out only the refreshes that change nothing: with as many ticks as we like
// between the player's moves, every change to every control, the transcript and the files are
// those of a timer that never stops.
TEST(Replay, SleepingChangesNothingButTheTicksThatRun) {
  ASSERT_FALSE(replay_cases().empty());
  for (const std::string& name : replay_cases()) {
    for (int ticks : {1, 2, 5}) {
      CaseRun awake = run_case(name, {.sleep_when_idle = false, .ticks_per_wait = ticks});
      CaseRun asleep = run_case(name, {.sleep_when_idle = true, .ticks_per_wait = ticks});
      SCOPED_TRACE(name + ", ticks " + std::to_string(ticks));
      EXPECT_EQ(asleep.transcript, awake.transcript);
      EXPECT_EQ(without_refresh_timer(asleep.summary.tape),
                without_refresh_timer(awake.summary.tape));
      EXPECT_EQ(asleep.saved, awake.saved);
      EXPECT_EQ(asleep.submission, awake.submission);
      if (ticks == 5) {
        EXPECT_LT(asleep.summary.ticks * 2, awake.summary.ticks);
      }
    }
  }
}

// Every case folder holds its script, the game folder it starts from, the transcript and the
// number of random draws it must give, and the my.dat and 投稿.txt the close must write when it
// keeps them. A draw too many or too few fails even where the transcript does not show it.
class ReplayCase : public ::testing::TestWithParam<std::string> {};

TEST_P(ReplayCase, GivesItsTranscriptDrawsAndFiles) {
  const std::filesystem::path here = kHere / GetParam();
  ASSERT_TRUE(std::filesystem::exists(here / "expected_transcript.txt"));
  ASSERT_TRUE(std::filesystem::exists(here / "expected_draws.txt"));
  CaseRun run = run_case(GetParam(), {});
  EXPECT_EQ(run.transcript, file_bytes(here / "expected_transcript.txt"));
  EXPECT_EQ(std::to_string(run.summary.draws) + "\n", file_bytes(here / "expected_draws.txt"));
  if (std::filesystem::exists(here / "expected_my.dat")) {
    EXPECT_EQ(run.saved, file_bytes(here / "expected_my.dat"));
  }
  if (std::filesystem::exists(here / "expected_submission.txt")) {
    EXPECT_EQ(run.submission, file_bytes(here / "expected_submission.txt"));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplayCase, ::testing::ValuesIn(replay_cases()),
                         [](const auto& info) { return info.param; });

// The event of a transcript line without its text: "msg", "set", "type", ...
std::vector<std::string> events_of(const std::string& transcript) {
  std::istringstream lines(transcript);
  std::vector<std::string> events;
  for (std::string line; std::getline(lines, line);)
    events.push_back(line.substr(0, line.find(' ')));
  return events;
}

// The whole game in English is the Japanese one with other texts: the same events in the same
// order, the same draws, and the same my.dat and 投稿.txt, byte for byte.
TEST(Replay, TheEnglishWholeGameIsTheJapaneseOneInOtherWords) {
  CaseRun english = run_case("whole_game_en", {});
  CaseRun japanese = run_case("whole_game", {});
  EXPECT_NE(english.transcript, japanese.transcript);
  EXPECT_EQ(events_of(english.transcript), events_of(japanese.transcript));
  EXPECT_EQ(english.summary.draws, japanese.summary.draws);
  EXPECT_EQ(english.saved, japanese.saved);
  EXPECT_EQ(english.submission, japanese.submission);
}

// The transcript without its lines of ignored clicks and keys, which name a button or a key.
std::string without_ignored(const std::string& transcript) {
  std::istringstream lines(transcript);
  std::string kept;
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("ignored ")) kept += line + "\n";
  }
  return kept;
}

// The keyboard case plays the story_chapter game with keys alone, its ignored clicks too: a key
// does exactly what a click on its button does, and is ignored where the click is.
TEST(Replay, AKeyboardGameGivesWhatTheSameGameClickedGives) {
  CaseRun keys = run_case("keyboard", {});
  CaseRun clicks = run_case("story_chapter", {});
  EXPECT_EQ(without_ignored(keys.transcript), without_ignored(clicks.transcript));
  EXPECT_EQ(std::ranges::count(keys.transcript, '\n'), std::ranges::count(clicks.transcript, '\n'));
  EXPECT_EQ(keys.summary.tape, clicks.summary.tape);
  EXPECT_EQ(keys.summary.draws, clicks.summary.draws);
  EXPECT_EQ(keys.saved, clicks.saved);
}

// A key acts only in the window that has the keyboard, and only when a click on its button
// would: on the title the walking keys press nothing, and Return continues.
TEST(Replay, AKeyWhoseButtonCannotBeClickedIsIgnored) {
  fakes::TempFolder folder;
  copy_folder(kHere / "title" / "folder", folder);
  std::istringstream script("key Right\nkey Z\nkey Esc\nkey Return\nkey Return\n");
  std::string transcript;
  replay::run(folder.path(), 1, replay::read_script(script),
              [&transcript](const std::string& line) { transcript += line + "\n"; });
  EXPECT_TRUE(transcript.starts_with("ignored key Right\nignored key Z\nignored key Esc\n"))
      << transcript;
  EXPECT_NE(transcript.find("hide start_box"), std::string::npos) << transcript;
  EXPECT_TRUE(transcript.ends_with("ignored key Return\n")) << transcript;
}

TEST(Replay, ScriptErrorsNameTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"click\n", "line 1: unknown command: click"},
      {"# fine\nanswer maybe\n", "line 2: answer must be yes, no, escape or close"},
      {"close now\n", "line 1: unknown command: close now"},
      {"click a b\n", "line 1: too many words"},
      {"key\n", "line 1: unknown command: key"},
      {"key F13\n", "line 1: unknown command: key F13"},
  };
  for (auto [script, message] : cases) {
    std::istringstream in(script);
    try {
      replay::read_script(in);
      ADD_FAILURE() << script;
    } catch (const replay::ScriptError& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
}

TEST(Replay, UnknownButtonOrUnansweredQuestionStopsTheRun) {
  fakes::TempFolder folder;
  copy_folder(kHere / "title" / "folder", folder);
  std::istringstream unknown("click nothing_here\n");
  EXPECT_THROW(replay::run(folder.path(), 1, replay::read_script(unknown), [](auto&) {}),
               replay::ScriptError);
  std::istringstream unanswered("click BitBtn3\n");
  EXPECT_THROW(replay::run(folder.path(), 1, replay::read_script(unanswered), [](auto&) {}),
               replay::ScriptError);
}

TEST(Replay, EffectsFinishBetweenClicksSoALongGameHoldsOnlyTheLastOnes) {
  fakes::TempFolder folder;
  copy_folder(kHere / "title" / "folder", folder);
  std::string script;
  for (int i = 0; i < 2000; ++i) script += "click BitBtn3\nanswer no\n";  // key.wav, but.wav
  std::istringstream in(script);
  std::size_t lines = 0;
  replay::RunSummary summary =
      replay::run(folder.path(), 1, replay::read_script(in), [&lines](auto&) { ++lines; });
  EXPECT_GT(lines, 4000u);
  EXPECT_LE(summary.held_waves, 2u);
}

TEST(ReplayArguments, TheSeedIsAWholeNumberWithoutSign) {
  using replay::parse_seed;
  EXPECT_EQ(parse_seed("0"), 0u);
  EXPECT_EQ(parse_seed("18446744073709551615"), 18446744073709551615u);
  for (const char* bad : {"-1", "+1", "", " 1", "1x", "18446744073709551616", "0x10"}) {
    EXPECT_EQ(parse_seed(bad), std::nullopt) << bad;
  }
  EXPECT_FALSE(replay::parse_arguments({"folder", "--seed", "-3", "script.txt"}));
  EXPECT_FALSE(replay::parse_arguments({"folder", "--seeds", "3", "script.txt"}));
  auto args = replay::parse_arguments({"folder", "--seed", "3", "script.txt"});
  ASSERT_TRUE(args);
  EXPECT_EQ(args->seed, 3u);
  EXPECT_EQ(args->language, text::Language::kJapanese);
  EXPECT_EQ(args->script, "script.txt");
}

TEST(ReplayArguments, TheLanguageIsJaOrEnBeforeTheScript) {
  auto args = replay::parse_arguments({"folder", "--seed", "3", "--language", "en", "s.txt"});
  ASSERT_TRUE(args);
  EXPECT_EQ(args->language, text::Language::kEnglish);
  EXPECT_EQ(args->script, "s.txt");
  EXPECT_FALSE(replay::parse_arguments({"folder", "--seed", "3", "--language", "fr", "s.txt"}));
  EXPECT_FALSE(replay::parse_arguments({"folder", "--seed", "3", "--lang", "en", "s.txt"}));
  EXPECT_FALSE(replay::parse_arguments({"folder", "--seed", "3", "s.txt", "--language", "en"}));
}

TEST(ReplayArguments, AScriptThatIsNoReadableFileIsRefused) {
  fakes::TempFolder folder;
  folder.write("script.txt", "click BitBtn2\n");
  std::filesystem::create_directory(folder.path() / "folder.txt");
  EXPECT_EQ(replay::read_script_file(folder.path() / "script.txt").size(), 1u);
  const std::pair<const char*, const char*> cases[] = {
      {"missing.txt", "cannot read the script: no such file"},
      {"folder.txt", "cannot read the script: not a regular file"},
  };
  for (auto [name, message] : cases) {
    try {
      replay::read_script_file(folder.path() / name);
      ADD_FAILURE() << name;
    } catch (const replay::ScriptError& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
}

TEST(SplitMixRandom, KnownStreamAndBounds) {
  toolkit::SplitMixRandom r(0);
  EXPECT_EQ(r.next(), 0xE220A8397B1DCDAFULL);
  toolkit::SplitMixRandom a(7), b(7);
  std::uint64_t value = a.next();
  EXPECT_EQ(b.below(50), static_cast<std::int32_t>(value % 50));
  EXPECT_EQ(b.below(1), 0);  // a draw all the same
  EXPECT_EQ(b.below(-3), 0);
  a.next();
  a.next();
  EXPECT_EQ(a.next(), b.next());
}

// The message line as the transcript sees it: typed messages and texts set at once.
class MessageLineTranscript : public ::testing::Test {
 protected:
  MessageLineTranscript() {
    tape.observer = [this](const headless::Event& e) { transcript.on_event(e); };
  }
  void set(const char* text) { moji_l.set_text(sjis::from_utf8(text)); }
  // The steps of a typed message, as the main window types it.
  void typed(const char* text) {
    toolkit::type_text(moji_l, window, clock, sjis::from_utf8(text));
    window.repaint();
    clock.pause(500);
  }

  headless::Tape tape;
  headless::Ui ui{tape};
  headless::Clock clock{tape};
  std::vector<std::string> lines;
  replay::Transcript transcript{[this](const std::string& l) { lines.push_back(l); }};
  toolkit::Window& window = ui.make_window({.name = "Form1"});
  toolkit::Label& moji_l = window.add_label({.name = "moji_l"});
};

TEST_F(MessageLineTranscript, TellsTypedFromSetTexts) {
  set("");
  typed("敵だ");  // its first step sets the empty text again
  set("剣をふってみた");
  window.repaint();
  clock.pause(20);
  set("a\rb");
  typed("");
  EXPECT_EQ(lines, (std::vector<std::string>{"set ", "msg 敵だ", "set 剣をふってみた", "set a\\rb",
                                             "msg "}));
}

TEST_F(MessageLineTranscript, ATextSetAtOnceStaysSetWhateverFollowsIt) {
  set("ヒューン！！");
  window.repaint();
  clock.pause(15);
  EXPECT_EQ(lines, (std::vector<std::string>{"set ヒューン！！"}));
}

TEST_F(MessageLineTranscript, FollowsEveryButtonAndBoxButNotTheStatusPanelsButtons) {
  toolkit::GroupBox& box = window.add_group({.name = "any_box"});
  toolkit::Button& inside = box.add_button({.name = "inside_b"});
  toolkit::Button& magic_b = window.add_button({.name = "magic_b"});
  toolkit::Label& label = window.add_label({.name = "any_l"});
  inside.set_visible(false);
  box.set_visible(false);
  magic_b.set_visible(false);
  label.set_visible(false);
  box.set_visible(true);
  EXPECT_EQ(lines, (std::vector<std::string>{"hide inside_b", "hide any_box", "show any_box"}));
}

}  // namespace
