// The command line: what the program is told to do, the help with every key, and the usage
// errors with their status.

#include "qt/command_line.h"

#include <gtest/gtest.h>

#include <QKeySequence>
#include <QStringList>
#include <variant>

#include "qt/keys.h"

namespace {

qt::CommandLine read(QStringList arguments) {
  arguments.prepend(QStringLiteral("zandoria"));
  return qt::read_command_line(arguments, QStringLiteral("The layout and the save."),
                               QStringLiteral("1.2.3"));
}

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
    ASSERT_TRUE(std::holds_alternative<qt::RunOptions>(line))
        << c.arguments.join(' ').toStdString();
    EXPECT_EQ(std::get<qt::RunOptions>(line).zoom, c.zoom) << c.arguments.join(' ').toStdString();
  }
}

TEST(CommandLine, ExportScoreNamesItsFile) {
  qt::CommandLine line = read({"--export-score", "score.txt"});
  ASSERT_TRUE(std::holds_alternative<qt::ExportScore>(line));
  EXPECT_EQ(std::get<qt::ExportScore>(line).file, "score.txt");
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
    EXPECT_EQ(error.text,
              "zandoria: " + c.reason +
                  "\nusage: zandoria [--zoom N] [--language ja|en] [--export-score FILE]\n");
  }
}

TEST(CommandLine, TheHelpShowsTheOptionsTheDescriptionAndEveryKey) {
  for (const char* option : {"--help", "-h"}) {
    qt::CommandLine line = read({option});
    ASSERT_TRUE(std::holds_alternative<qt::Answer>(line)) << option;
    const QString help = std::get<qt::Answer>(line).text;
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
  for (const qt::ZoomKey& zoom_key : qt::kZoomKeys) {
    QString name = QKeySequence(QKeyCombination(qt::kZoomModifier, zoom_key.key)).toString();
    EXPECT_TRUE(keys.contains(name)) << name.toStdString();
  }
}

TEST(CommandLine, TheVersionNamesTheProgram) {
  qt::CommandLine line = read({"--version"});
  ASSERT_TRUE(std::holds_alternative<qt::Answer>(line));
  EXPECT_EQ(std::get<qt::Answer>(line).text, "zandoria 1.2.3\n");
}

}  // namespace
