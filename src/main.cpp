// Start-up: the game on Qt 6 Widgets with its sound, a clock whose pauses wait in Qt's event
// loop (hurried while the player holds Shift) and SplitMix64 seeded from the clock. The files
// lie beside the executable when a folder dat is there, else the game is installed: its data in the
// installation, the player's files in the user's data folder. The windows open at the zoom of
// `--zoom N`, else at the one the player last chose, kept in the user's settings. The game speaks
// the language of `--language ja|en`, else the one the player last switched to, else the one the
// desktop's locale asks for. The signals that ask a program to end close the main window: the
// game saves, then ends; so does the loss of the display. Each session is recorded as a run file
// in runs/ beside the save, unless the settings turn [record] enabled off.

#include <QApplication>
#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>

#include <pwd.h>
#include <unistd.h>

#include "audio/opening_sound.h"
#include "base/language_choice.h"
#include "base/translation.h"
#include "game/application.h"
#include "pad/pad_reader.h"
#include "qt/command_line.h"
#include "qt/end_signals.h"
#include "qt/fonts.h"
#include "qt/key_settings.h"
#include "qt/pad_keys.h"
#include "qt/qt_ui.h"
#include "qt/user_settings.h"
#include "record/game_hashes.h"
#include "record/recorder.h"
#include "record/run_folder.h"
#include "record/score_export.h"
#include "state/language_files.h"
#include "state/paths.h"
#include "toolkit/clock.h"
#include "toolkit/clock_seed.h"
#include "toolkit/platform.h"
#include "toolkit/splitmix_random.h"

namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The home folder of the user's account in the user database.
std::string account_home() {
  if (const passwd* user = ::getpwuid(::getuid()); user != nullptr) return user->pw_dir;
  return {};
}

// Where the files lie; the program ends with a message on standard error when it cannot know.
state::GameFolders game_folders() {
  const std::filesystem::path executable = state::executable_folder();
  if (executable.empty()) {
    std::cerr << "zandoria: the folder of the executable cannot be read from /proc/self/exe, "
                 "so the game's files cannot be found\n";
    std::exit(1);
  }
  std::optional<state::GameFolders> folders =
      state::find_game_folders(executable, ZANDORIA_DATA_FROM_BIN,
                               {environment("XDG_DATA_HOME"), environment("HOME"), account_home()});
  if (!folders) {
    std::cerr << "zandoria: no folder for the player's files: neither XDG_DATA_HOME nor HOME is "
                 "an absolute path, and the user database gives no absolute home folder\n";
    std::exit(1);
  }
  return *folders;
}

// What --help says of the files: which layout this copy uses and where the save is.
QString layout_description(const state::GameFolders& folders) {
  auto shown = [](const std::filesystem::path& path) { return QString::fromStdString(path); };
  QString layout =
      folders.portable
          ? QStringLiteral("Layout: portable, everything beside the executable in %1")
                .arg(shown(folders.data))
          : QStringLiteral("Layout: installed, the game's data in %1").arg(shown(folders.data));
  return QStringLiteral("Zandoria, a small role-playing game.\n\n%1\nSave: %2\nSubmission file: %3")
      .arg(layout, shown(state::save_file(folders.save)),
           shown(state::submission_file(folders.submission)));
}

// The command line, read before the window system is reached so that --help, --version and a
// wrong option answer without a display: what the program is to do.
qt::CommandLine read_command_line(int& argc, char** argv, const state::GameFolders& folders) {
  QCoreApplication command_line(argc, argv);
  return qt::read_command_line(QCoreApplication::arguments(), layout_description(folders),
                               QStringLiteral(ZANDORIA_VERSION));
}

// The language of this run: the option's, else the one remembered, else the desktop's.
text::Language chosen_language(std::optional<text::Language> asked, qt::UserSettings& settings) {
  if (asked) return *asked;
  if (std::optional<std::string> kept = settings.value("window", "language")) {
    if (std::optional<text::Language> language = text::language_named(*kept)) return *language;
  }
  const std::string language = environment("LANGUAGE"), lc_all = environment("LC_ALL"),
                    lc_messages = environment("LC_MESSAGES"), lang = environment("LANG");
  return text::language_of_environment({language, lc_all, lc_messages, lang});
}

// The recording of this session, begun on the save the game loaded; nothing when the player
// turned recording off.
void start_recording(std::optional<record::Recorder>& recorder, qt::UserSettings& settings,
                     const state::GameFolders& folders, std::uint64_t seed) {
  if (!settings.switched_on("record", "enabled", true)) return;
  record::StartSave start = record::read_start_save(state::save_file(folders.save));
  record::RunHeader header{ZANDORIA_VERSION, seed, std::string(text::name_of(text::language())),
                           start.sha256,
                           record::data_sha256(folders.data, text::name_of(text::language()))};
  recorder.emplace(record::runs_folder(folders.save), header, std::cerr, start.bytes);
}

// Where --export-score finds the score and which folders it keeps out of.
record::ScoreSources score_sources(const state::GameFolders& folders) {
  return {folders.save,
          state::submission_file(folders.submission),
          {folders.data / "dat", folders.data / "en", folders.data / "cg"}};
}

}  // namespace

int main(int argc, char** argv) {
  const state::GameFolders folders = game_folders();
  const qt::CommandLine command_line = read_command_line(argc, argv, folders);
  if (const auto* answer = std::get_if<qt::Answer>(&command_line)) {
    std::fputs(answer->text.toUtf8().constData(), stdout);
    return 0;
  }
  if (const auto* help = std::get_if<qt::Help>(&command_line)) {
    // The keys' list names the buttons as the game would show them in this run; a catalogue
    // that cannot be read leaves them in Japanese, as the game would.
    qt::UserSettings settings(qt::user_settings_file(), std::cerr);
    state::use_language(folders.data, chosen_language(help->language, settings));
    std::fputs(qt::help_text(*help).toUtf8().constData(), stdout);
    return 0;
  }
  if (const auto* error = std::get_if<qt::UsageError>(&command_line)) {
    std::fputs(error->text.toUtf8().constData(), stderr);
    return error->status;
  }
  if (const auto* score = std::get_if<qt::ExportScore>(&command_line)) {
    return record::export_score_command(score_sources(folders), score->file.toStdString(),
                                        std::cout, std::cerr);
  }
  const qt::RunOptions& options = std::get<qt::RunOptions>(command_line);
  // The font configuration is read on another thread while the window system connects. The
  // sound output opens once the main window is on the screen.
  std::thread font_configuration(qt::read_font_configuration);
  QApplication qapp(argc, argv);
  font_configuration.join();
  qt::UserSettings settings(qt::user_settings_file(), std::cerr);
  if (std::optional<std::string> refused =
          state::use_language(folders.data, chosen_language(options.language, settings))) {
    std::cerr << "zandoria: " << *refused << "\n";
  }
  // The player's own keys and pad buttons, before any window binds the keys.
  qt::use_key_settings([&settings](std::string_view section,
                                   std::string_view key) { return settings.value(section, key); },
                       std::cerr);
  qt::QtUi ui(text::tr("すやりん"));
  ui.set_hurry_on_shift(true);
  // A logout, a shutdown or kill (SIGTERM), a lost terminal (SIGHUP) or Ctrl+C (SIGINT) closes
  // the main window as the window manager's close does, without asking, from before the window
  // shows to the program's end: once the game has saved, more of them change nothing.
  qt::EndSignals end_signals([&ui] { ui.end_session(); });
  // The sound's notifications reach the game between handlers, never inside one's pauses.
  audio::OpeningSound sound([&ui](std::function<void()> closure) { ui.post(std::move(closure)); });
  toolkit::SleepClock clock(ui.pause_time());
  const std::uint64_t seed = toolkit::clock_seed();
  toolkit::SplitMixRandom random(seed);
  toolkit::Platform platform{ui,
                             clock,
                             random,
                             sound.wave_mix(),
                             sound.media_player(),
                             folders.data,
                             folders.save,
                             folders.submission};
  int status = 0;
  {
    game::Application app(platform);
    std::optional<record::Recorder> recorder;
    ui.set_zoom(options.zoom ? *options.zoom : settings.zoom().value_or(1));
    ui.set_on_zoom_chosen([&settings](int zoom) { settings.remember_zoom(zoom); });
    ui.set_on_language_key([&app, &settings, &ui, &recorder] {
      if (std::optional<std::string> refused = app.switch_language()) {
        std::cerr << "zandoria: " << *refused << "\n";
        return;
      }
      ui.set_title(text::tr("すやりん"));
      const std::string language(text::name_of(text::language()));
      settings.remember("window", "language", language);
      // The replay shows the texts the player saw.
      if (recorder) recorder->line("language " + language);
    });
    state::make_player_folder(folders);
    const std::filesystem::path save = state::save_file(folders.save);
    if (!app.start()) return 1;
    start_recording(recorder, settings, folders, seed);
    if (recorder) ui.set_on_input([&recorder](const std::string& line) { recorder->line(line); });
    // The pads are read from when the main window is on the screen; their buttons come as the
    // keys they stand for.
    qt::PadKeys pad_keys;
    std::unique_ptr<pad::PadReader> pads;
    ui.after_first_frame([&sound, &pads, &pad_keys] {
      pads = std::make_unique<pad::PadReader>(
          [&pad_keys](std::string_view button) { pad_keys.press(button); });
      sound.open_soon();
    });
    status = qapp.exec();
    if (recorder) {
      recorder->finish(record::file_sha256(save), random.draws());
      ui.set_on_input(nullptr);
    }
  }
  // The main window saved the game as it closed, and the game has released its waves and closed
  // its music. What is left (closing the sound device and the display's connection, giving
  // back memory) the system does at once for a process that ends, whereas shutting down SDL's
  // sound drivers waits for their threads, over a second with some sound servers.
  std::fflush(nullptr);
  std::_Exit(status);
}
