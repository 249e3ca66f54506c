// The web edition's start: the game on the page (src/web/), with the same rules, data and save
// code as on the desktop. The page (src/web/page.js) starts it once the game's data lie in /game
// and the player's files, kept in the browser's storage, in /save. Its arguments:
//   --language ja|en   the language to speak (the page's choice: ?lang=, the one the player last
//                      switched to, else the browser's first language by the desktop's rules)
//   --seed N           the random numbers of the seed (the page's tests) instead of the clock's
//   --taken            another tab plays on this save: say so, as a second copy on the desktop
//                      does, and play nothing
//   --transcript       tell the page every line the replay tool would print (the page's tests)
//   --bench            tell the page each pause's length and how long it took (the benchmark)

#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/language_choice.h"
#include "base/sjis.h"
#include "base/translation.h"
#include "game/application.h"
#include "replay/transcript.h"
#include "state/language_files.h"
#include "toolkit/button_keys.h"
#include "toolkit/clock.h"
#include "toolkit/clock_seed.h"
#include "toolkit/pad_buttons.h"
#include "toolkit/platform.h"
#include "toolkit/splitmix_random.h"
#include "web/page_calls.h"
#include "web/page_time.h"
#include "web/sound.h"
#include "web/ui.h"

namespace {

const char* const kData = "/game";
const char* const kSave = "/save";

struct Options {
  text::Language language = text::Language::kJapanese;
  std::optional<std::uint64_t> seed;
  bool taken = false;
  bool transcript = false;
  bool bench = false;
};

// A clock that tells the page how long each pause asked for and how long it took, in µs.
class MeasuredClock final : public toolkit::Clock {
 public:
  explicit MeasuredClock(toolkit::Clock& clock) : clock_(clock) {}
  void pause(int ms) override {
    const double start = emscripten_get_now();
    clock_.pause(ms);
    const double took = emscripten_get_now() - start;
    web_note(("pause " + std::to_string(ms * 1000) + " " +
              std::to_string(static_cast<long long>(took * 1000)))
                 .c_str());
  }

 private:
  toolkit::Clock& clock_;
};

Options read_options(int argc, char** argv) {
  Options options;
  const std::vector<std::string_view> words(argv + 1, argv + argc);
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i] == "--language" && i + 1 < words.size()) {
      options.language = text::language_named(words[++i]).value_or(text::Language::kJapanese);
    } else if (words[i] == "--seed" && i + 1 < words.size()) {
      options.seed = std::strtoull(std::string(words[++i]).c_str(), nullptr, 10);
    } else if (words[i] == "--taken") {
      options.taken = true;
    } else if (words[i] == "--transcript") {
      options.transcript = true;
    } else if (words[i] == "--bench") {
      options.bench = true;
    }
  }
  return options;
}

// A text of the help in the game's language, its line breaks written \n.
std::string help_text(const char* japanese) {
  std::string text = sjis::to_utf8(text::tr(japanese));
  std::string escaped;
  for (char c : text) escaped += c == '\n' ? std::string("\\n") : std::string(1, c);
  return escaped;
}

// The tables the page reads, one entry a line, fields between tabs: "key NAME BUTTON ACTION" for
// every key of a button, "pad BUTTON LABEL KEYS" for every pad button, "help WHAT TEXT" for the
// texts of the help as the desktop's help box has them, then the language.
std::string page_tables() {
  std::string tables;
  for (const toolkit::ButtonKey& entry : toolkit::button_keys()) {
    tables += "key\t" + std::string(entry.key) + "\t" + std::string(entry.button) + "\t" +
              std::string(entry.action) + "\n";
  }
  for (const toolkit::PadButton& entry : toolkit::pad_buttons()) {
    tables += "pad\t" + std::string(entry.button) + "\t" + std::string(entry.label) + "\t" +
              std::string(entry.keys) + "\n";
  }
  const std::pair<const char*, const char*> help[] = {
      {"about", "「すすむ」と「もどる」で１００メートルの道を歩き、出会った敵と戦います。"},
      {"about2", "道の土地を買えば宿屋に泊まれ、神殿が現れれば別の職業に転生できます。"},
      {"about3", "敵に勝って強くなるほど、物語が先へ進みます。"},
      {"keys", "キー"},
      {"zoom", "拡大、縮小、元の大きさ"},
      {"shift", "押している間、早く進む"},
      {"help", "このヘルプ"},
      {"language", "日本語と英語の切り替え"},
      {"pads", "ゲームパッド（←→は十字キーか左スティック）"},
      {"pad", "%1 と同じ"},
      {"comma", "、"},
  };
  for (auto [what, japanese] : help)
    tables += "help\t" + std::string(what) + "\t" + help_text(japanese) + "\n";
  tables += "language\t" + std::string(text::name_of(text::language())) + "\n";
  return tables;
}

void tell(const std::string& line) {
  web_note(line.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = read_options(argc, argv);
  if (std::optional<std::string> refused = state::use_language(kData, options.language)) {
    tell("refused " + *refused);
  }
  web::Ui ui(text::tr("すやりん"), kData);
  ui.set_title(text::tr("すやりん"));
  if (options.taken) {
    ui.error_box(text::tr("ザンドリアはすでに起動しています。"));
    tell("stopped");
    return 0;
  }
  web::WaveMix wave_mix(ui.tape());
  web::MediaPlayer media_player(ui.tape());
  toolkit::SleepClock sleep_clock(web::page_time());
  MeasuredClock measured_clock(sleep_clock);
  toolkit::Clock& clock =
      options.bench ? static_cast<toolkit::Clock&>(measured_clock) : sleep_clock;
  toolkit::SplitMixRandom random(options.seed.value_or(toolkit::clock_seed()));
  toolkit::Platform platform{ui, clock, random, wave_mix, media_player, kData, kSave, kSave};
  replay::Transcript transcript([](const std::string& line) { tell("transcript " + line); });
  if (options.transcript) {
    ui.set_observer([&transcript](const headless::Event& event) { transcript.on_event(event); });
  }
  game::Application app(platform);
  if (!app.start()) {
    tell("stopped");
    return 0;
  }
  if (options.transcript) {
    app.form1().set_story_opener([&app, &transcript](int n) {
      transcript.note("story " + std::to_string(n));
      return app.form2().open_story(n);
    });
  }
  ui.on_input("language", [&app, &ui](const std::string&) {
    if (std::optional<std::string> refused = app.switch_language()) {
      tell("refused " + *refused);
      return;
    }
    ui.set_title(text::tr("すやりん"));
    tell("language " + std::string(text::name_of(text::language())));
    tell("tables " + page_tables());
  });
  ui.on_input("save", [&app](const std::string&) {
    app.form1().save_data();
    web_persist();
  });
  ui.on_input("music", [&media_player](const std::string&) { media_player.ended(); });
  ui.on_input("draws",
              [&random](const std::string&) { tell("draws " + std::to_string(random.draws())); });
  web_started(page_tables().c_str());
  ui.run();
}
