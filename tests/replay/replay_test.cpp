#include "replay/replay.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "fakes/fake_clock.h"
#include "fakes/fake_ui.h"
#include "fakes/tape.h"
#include "fakes/temp_folder.h"
#include "replay/splitmix_random.h"
#include "replay/transcript.h"
#include "state/sjis.h"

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

std::string replay_transcript(const std::string& case_name, const fakes::TempFolder& folder) {
  copy_folder(kHere / case_name / "folder", folder);
  std::ifstream script(kHere / case_name / "script.txt");
  std::string transcript;
  replay::run(folder.path(), 1, replay::read_script(script),
              [&transcript](const std::string& line) { transcript += line + "\n"; });
  return transcript;
}

TEST(Replay, TitleScreenWithEveryAnswerAndTheSave) {
  fakes::TempFolder folder;
  std::string transcript = replay_transcript("title", folder);
  EXPECT_EQ(transcript, file_bytes(kHere / "title" / "expected_transcript.txt"));
  EXPECT_EQ(folder.read("dat/my.dat"), file_bytes(kHere / "title" / "expected_my.dat"));
  EXPECT_EQ(folder.read("投稿.txt"), file_bytes(kHere / "title" / "expected_submission.txt"));
}

// Walks on the road: each case's folder holds the save it starts from, and the expected
// transcript and my.dat lie beside it.
TEST(Replay, WalksOnTheRoad) {
  for (const char* name :
       {"road_enemy", "road_finds", "road_thief", "road_inn", "road_end", "road_final"}) {
    fakes::TempFolder folder;
    std::string transcript = replay_transcript(name, folder);
    EXPECT_EQ(transcript, file_bytes(kHere / name / "expected_transcript.txt")) << name;
    EXPECT_EQ(folder.read("dat/my.dat"), file_bytes(kHere / name / "expected_my.dat")) << name;
  }
}

// A chapter opened by a win and played to its end, and the final chapter at the end of the road
// played to the staff roll.
TEST(Replay, StoryChapters) {
  for (const char* name : {"story_chapter", "story_final"}) {
    fakes::TempFolder folder;
    std::string transcript = replay_transcript(name, folder);
    EXPECT_EQ(transcript, file_bytes(kHere / name / "expected_transcript.txt")) << name;
    EXPECT_EQ(folder.read("dat/my.dat"), file_bytes(kHere / name / "expected_my.dat")) << name;
  }
}

TEST(Replay, ScriptErrorsNameTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"click\n", "line 1: unknown command: click"},
      {"# fine\nanswer maybe\n", "line 2: answer must be yes, no, escape or close"},
      {"close now\n", "line 1: unknown command: close now"},
      {"click a b\n", "line 1: too many words"},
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

TEST(SplitMixRandom, KnownStreamAndBounds) {
  replay::SplitMixRandom r(0);
  EXPECT_EQ(r.next(), 0xE220A8397B1DCDAFULL);
  replay::SplitMixRandom a(7), b(7);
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
    tape.listener = [this](const std::string& e) { transcript.on_event(e); };
    ui.options.on_set_text = [this](const fakes::FakeLabel& l, const std::string& s) {
      transcript.on_set_text(l, s);
    };
  }
  void set(const char* text) { moji_l.set_text(sjis::from_utf8(text)); }
  // The steps of a typed message, as the main window types it.
  void typed(const char* text) {
    std::string bytes = sjis::from_utf8(text);
    for (std::size_t k = 0; 2 * k <= bytes.size() + 1; ++k) {
      moji_l.set_text(bytes.substr(0, std::min(2 * k, bytes.size())));
      window.repaint();
      clock.pause(15);
    }
    window.repaint();
    clock.pause(500);
  }

  fakes::Tape tape;
  fakes::FakeUi ui{tape};
  fakes::FakeClock clock{tape};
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
  transcript.flush();
  EXPECT_EQ(lines, (std::vector<std::string>{"set ", "msg 敵だ", "set 剣をふってみた", "set a\\rb",
                                             "msg "}));
}

}  // namespace
