#pragma once
// The command line: `--zoom N` and `--language ja|en` for one run, `--help`, `--version` and
// `--export-score FILE`.
// Reading it decides what the program does; main prints and ends.

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

#include "base/translation.h"

namespace qt {

// Start the game: at the zoom N of `--zoom N` (a whole number from 1 to 4) when given, in the
// language of `--language ja|en` when given.
struct RunOptions {
  std::optional<int> zoom;
  std::optional<text::Language> language;
};

// --version: the text for standard output, and the program ends with status 0.
struct Answer {
  QString text;
};

// --help: the options and the description, and the language of `--language` when given with
// it. The program puts the game into the language it would play in and prints help_text, status 0.
struct Help {
  QString options;
  std::optional<text::Language> language;
};

// A command line the program does not take: the text for standard error, the usage line last,
// and the exit status.
struct UsageError {
  QString text;
  int status = 2;
};

// --export-score FILE: write the score file there instead of playing.
struct ExportScore {
  QString file;
};

using CommandLine = std::variant<RunOptions, Answer, Help, UsageError, ExportScore>;

// The usage line, ending in a line break.
QString usage_line();

// The whole help: the options and the description, then every key the game answers, with the
// buttons named in the game's language of the moment.
QString help_text(const Help& help);

// Reads the arguments as QCoreApplication::arguments() gives them, the program first. The version
// names the program.
CommandLine read_command_line(const QStringList& arguments, const QString& description,
                              const QString& version);

}  // namespace qt
