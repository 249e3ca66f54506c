// The command line: what the program is told to do, the help with every key, and the usage
// errors with their status.

#include "qt/command_line.h"

#include <gtest/gtest.h>

#include <QKeySequence>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/file_io.h"
#include "base/message_catalogue.h"
#include "base/translation.h"
#include "fakes/temp_folder.h"
#include "qt/keys.h"

namespace {

// Puts the program's name first, where a command line has it, so that the tests list just the
// options. The description and version given here are the ones that the help and version tests
// look for.
qt::CommandLine read(QStringList arguments) {
  arguments.prepend(QStringLiteral("zandoria"));
  return qt::read_command_line(arguments, QStringLiteral("The layout and the save."),
                               QStringLiteral("1.2.3"));
}

// Covers both ends of the range, 1 and 4, and both spellings of the value, as a separate argument
// and after an equals sign.
TEST(CommandLine, TheZoomOfTheCommandLineOrNone) {
  struct Case {
    QStringList arguments;
    std::optional<int> zoom;
  };
  const Case cases[] = {
      {{}, std::nullopt},
      {{"--zoom", "1"}, 1},
      {{"--zoom", "4"}, 4},
      {{"--zoom=3"}, 3},
  };
  for (const Case& c : cases) {
    qt::CommandLine line = read(c.arguments);
    // The kind is asserted before std::get, which would throw on any other alternative and hide
    // which arguments failed.
    ASSERT_TRUE(std::holds_alternative<qt::RunOptions>(line))
        << c.arguments.join(' ').toStdString();
    EXPECT_EQ(std::get<qt::RunOptions>(line).zoom, c.zoom) << c.arguments.join(' ').toStdString();
  }
}

TEST(CommandLine, ExportScoreNamesItsFile) {
  qt::CommandLine line = read({"--export-score", "score.txt"});
  ASSERT_TRUE(std::holds_alternative<qt::ExportScore>(line));
  EXPECT_EQ(std::get<qt::ExportScore>(line).file, "score.txt");
  // Without a file name the option is a usage error, not an export to an empty name.
  EXPECT_TRUE(std::holds_alternative<qt::UsageError>(read({"--export-score"})));
}

TEST(CommandLine, TheLanguageOfTheCommandLineOrNone) {
  struct Case {
    QStringList arguments;
    std::optional<text::Language> language;
  };
  const Case cases[] = {
      {{}, std::nullopt},
      {{"--language", "ja"}, text::Language::kJapanese},
      {{"--language=en"}, text::Language::kEnglish},
      {{"--zoom", "2", "--language", "en"}, text::Language::kEnglish},
  };
  for (const Case& c : cases) {
    qt::CommandLine line = read(c.arguments);
    ASSERT_TRUE(std::holds_alternative<qt::RunOptions>(line))
        << c.arguments.join(' ').toStdString();
    EXPECT_EQ(std::get<qt::RunOptions>(line).language, c.language)
        << c.arguments.join(' ').toStdString();
  }
}

// Values out of range, options without a value and unknown options all come out in one form. An
// empty value counts as given and is quoted in the message, unlike a missing one; "-2" is read as
// the zoom's value, not as another option; and the language codes must be in lower case.
TEST(CommandLine, AWrongCommandLineIsAUsageErrorOfStatusTwo) {
  struct Case {
    QStringList arguments;
    QString reason;
  };
  const Case cases[] = {
      {{"--zoom", "abc"}, "--zoom takes a whole number from 1 to 4, not \"abc\""},
      {{"--zoom", "0"}, "--zoom takes a whole number from 1 to 4, not \"0\""},
      {{"--zoom", "-2"}, "--zoom takes a whole number from 1 to 4, not \"-2\""},
      {{"--zoom", "5"}, "--zoom takes a whole number from 1 to 4, not \"5\""},
      {{"--zoom", "2.5"}, "--zoom takes a whole number from 1 to 4, not \"2.5\""},
      {{"--zoom", ""}, "--zoom takes a whole number from 1 to 4, not \"\""},
      {{"--zoom"}, "Missing value after '--zoom'."},
      {{"--colour"}, "Unknown option 'colour'."},
      {{"--language", "fr"}, "--language takes ja or en, not \"fr\""},
      {{"--language", "EN"}, "--language takes ja or en, not \"EN\""},
      {{"--language", ""}, "--language takes ja or en, not \"\""},
      {{"--language"}, "Missing value after '--language'."},
  };
  for (const Case& c : cases) {
    qt::CommandLine line = read(c.arguments);
    ASSERT_TRUE(std::holds_alternative<qt::UsageError>(line))
        << c.arguments.join(' ').toStdString();
    const qt::UsageError& error = std::get<qt::UsageError>(line);
    EXPECT_EQ(error.status, 2);
    // The whole text is compared, so the program's name in front, the usage line and the closing
    // line break are fixed too.
    EXPECT_EQ(error.text,
              "zandoria: " + c.reason +
                  "\nusage: zandoria [--zoom N] [--language ja|en] [--export-score FILE]\n");
  }
}

TEST(CommandLine, TheHelpShowsTheOptionsTheDescriptionAndEveryKey) {
  for (const char* option : {"--help", "-h"}) {
    qt::CommandLine line = read({option});
    ASSERT_TRUE(std::holds_alternative<qt::Help>(line)) << option;
    // No language means that the command line named none, which differs from asking for Japanese.
    EXPECT_EQ(std::get<qt::Help>(line).language, std::nullopt);
    // The Japanese button names expected below need the game's language to be Japanese at this
    // call.
    const QString help = qt::help_text(std::get<qt::Help>(line));
    for (const char* expected : {"--zoom <N>",
                                 "--language <ja|en>",
                                 "--version",
                                 "The layout and the save.",
                                 "Keys:\n",
                                 "Ctrl++, Ctrl+=",
                                 "zoom in",
                                 "Ctrl+-",
                                 "zoom out",
                                 "Ctrl+0",
                                 "back to zoom 1",
                                 "Shift (held)",
                                 "hurry",
                                 "Tab",
                                 "Space",
                                 "Escape",
                                 "→",
                                 "すすむ",
                                 "いいえ",
                                 "Alt+F4",
                                 "Ctrl+L",
                                 "switch between Japanese and English"}) {
      EXPECT_TRUE(help.contains(QString::fromUtf8(expected))) << option << ": " << expected;
    }
  }
  // Every zoom key the windows bind is listed.
  const QString keys = qt::keys_help();
  // Walks the table itself, so a zoom key added there but left out of the help fails here. The
  // name is built with the same modifier that the table's keys go with.
  for (const qt::ZoomKey& zoom_key : qt::kZoomKeys) {
    QString name = QKeySequence(QKeyCombination(qt::kZoomModifier, zoom_key.key)).toString();
    EXPECT_TRUE(keys.contains(name)) << name.toStdString();
  }
}

// The keys' list names the buttons and the answers of a question as the game shows them: in
// Japanese, or in English once the game speaks it; the rest of the help is English in both.
TEST(CommandLine, TheHelpNamesTheButtonsInTheGamesLanguage) {
  // The English catalogue is read from its file and handed over before any case switches to
  // English, whose button names come from it. A catalogue that cannot be read stops the test with
  // the reader's own message.
  std::string bytes;
  ASSERT_TRUE(base::read_file(ZANDORIA_ENGLISH_CATALOGUE, bytes).ok);
  std::string error;
  std::optional<text::MessageCatalogue> catalogue = text::read_message_catalogue(bytes, error);
  ASSERT_TRUE(catalogue.has_value()) << error;
  text::use_english_catalogue(std::move(*catalogue));
  struct Case {
    text::Language language;
    std::vector<const char*> named;
  };
  const Case cases[] = {
      {text::Language::kJapanese,
       {"walk forward (\"すすむ\")", "magic (\"魔法(MP-2)\")", "(\"COUTINUE\")",
        "reincarnation: ナイト", "upper job 6: ＴＯＲＡ", "(\"戻る\")",
        "in a question: \"はい\"; \"いいえ\""}},
      {text::Language::kEnglish,
       {"walk forward (\"Forward\")", "magic (\"Magic (MP-2)\")", "(\"CONTINUE\")",
        "reincarnation: Knight", "upper job 6: TORA", "(\"Exit\")",
        "in a question: \"Yes\"; \"No\""}},
  };
  for (const Case& c : cases) {
    // The language is shared by the whole process and help_text() looks it up when called, so it
    // is set before the help is built.
    text::set_language(c.language);
    const QString help = qt::help_text(std::get<qt::Help>(read({"--help"})));
    for (const char* named : c.named) {
      EXPECT_TRUE(help.contains(QString::fromUtf8(named))) << named;
    }
    // In English no Japanese character is left: no kana, kanji or full-width form.
    const bool japanese = std::ranges::any_of(help, [](QChar ch) {
      // The first range takes in kana and kanji, the second full-width letters such as those of
      // ＴＯＲＡ. The arrow → (U+2192) lies outside both, so it may stand in the English help as a
      // key's name.
      return (ch.unicode() >= 0x3000 && ch.unicode() <= 0x9FFF) ||
             (ch.unicode() >= 0xFF00 && ch.unicode() <= 0xFFEF);
    });
    // Japanese must be found in the Japanese help as well, which shows that the search can detect
    // it.
    EXPECT_EQ(japanese, c.language == text::Language::kJapanese);
  }
  // Set back because the language outlives this test, and others expect the Japanese names.
  text::set_language(text::Language::kJapanese);
  // A language given before --help is carried along in the result; reading the command line does
  // not wait for it to be applied.
  EXPECT_EQ(std::get<qt::Help>(read({"--language", "en", "--help"})).language,
            text::Language::kEnglish);
}

// The game's own --help in an environment of its own: a home with the settings file given, the
// variables given, no other.
std::string program_help(const std::string& variables, const std::string& settings,
                         const std::string& arguments = "--help") {
  // Without settings no file is written, so the program starts as on a first run.
  fakes::TempFolder home;
  if (!settings.empty()) home.write(".config/zandoria/zandoria.conf", settings);
  // env -i drops the variables of whoever runs the tests, so that their locale cannot decide the
  // result. The parts are joined without quotes and the shell splits them at spaces: "--language
  // ja --help" arrives as three arguments.
  const std::string command = "env -i HOME=" + home.path().string() + " " + variables + " " +
                              ZANDORIA_EXECUTABLE + " " + arguments;
  std::string output;
  FILE* help = ::popen(command.c_str(), "r");
  // If the program cannot be started the output stays empty, and the caller's search for "Keys:"
  // fails.
  if (help == nullptr) return output;
  char buffer[4096];
  // The buffer has no closing zero, so just the n bytes read are appended; a count of 0 ends the
  // loop.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, help)) > 0;)
    output.append(buffer, n);
  ::pclose(help);
  return output;
}

// The program answers --help in the language it would play in: the option's, the settings', the
// locale's.
TEST(CommandLine, TheProgramsHelpSpeaksTheLanguageItWouldPlayIn) {
  // Each source is set against a weaker one: settings in English win over a Japanese locale, and
  // --language ja over an English one. With no variable at all the help is Japanese. The option
  // counts before or after --help.
  struct Case {
    const char* variables;
    const char* settings;
    const char* arguments;
    bool english;
  };
  const Case cases[] = {
      {"LANG=en_US.UTF-8", "", "--help", true},
      {"LANG=ja_JP.UTF-8", "", "--help", false},
      {"", "", "--help", false},
      {"LANG=ja_JP.UTF-8", "[window]\nlanguage=en\n", "--help", true},
      {"LANG=en_US.UTF-8", "", "--language ja --help", false},
      {"LANG=C", "", "--help --language en", true},
  };
  for (const Case& c : cases) {
    const std::string help = program_help(c.variables, c.settings, c.arguments);
    SCOPED_TRACE(std::string(c.variables) + " " + c.settings + " " + c.arguments);
    // Shows that the help was printed at all; without it, an empty output would fail below with
    // less to go on.
    EXPECT_NE(help.find("Keys:"), std::string::npos);
    // The two searches expect opposite results, so a help that names the button in both languages,
    // or in neither, fails.
    EXPECT_EQ(help.find("walk forward (\"Forward\")") != std::string::npos, c.english);
    EXPECT_EQ(help.find("walk forward (\"すすむ\")") != std::string::npos, !c.english);
  }
}

// The version is an answer with its text ready to print, line break included, made from the number
// that read() passes in.
TEST(CommandLine, TheVersionNamesTheProgram) {
  qt::CommandLine line = read({"--version"});
  ASSERT_TRUE(std::holds_alternative<qt::Answer>(line));
  EXPECT_EQ(std::get<qt::Answer>(line).text, "zandoria 1.2.3\n");
}

}  // namespace
