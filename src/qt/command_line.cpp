/*
 * Turns the program's arguments into one outcome, without printing or ending anything itself. The
 * parser checks the syntax first; then the options are looked at in a fixed order: help, version,
 * score export, and last the zoom and language of a run. The first three return at once, so a bad
 * zoom goes unreported beside them. Each refusal goes through usage_error, which puts the usage
 * line after the reason.
 */
#include "qt/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include "base/language_choice.h"
#include "qt/keys.h"
#include "qt/zoom.h"

namespace qt {

namespace {

// The zoom a text of the command line names, when it is one of the zooms there are.
std::optional<int> zoom_named_by(const QString& text) {
  bool valid = false;
  int zoom = text.toInt(&valid);
  if (!valid || zoom < kMinZoom || zoom > kMaxZoom) return std::nullopt;
  return zoom;
}

UsageError usage_error(const QString& what) {
  return UsageError{QStringLiteral("zandoria: %1\n").arg(what) + usage_line()};
}

}  // namespace

QString usage_line() {
  return QStringLiteral("usage: zandoria [--zoom N] [--language ja|en] [--export-score FILE]\n");
}

QString help_text(const Help& help) {
  return help.options + QChar(u'\n') + keys_help();
}

CommandLine read_command_line(const QStringList& arguments, const QString& description,
                              const QString& version) {
  QCommandLineParser parser;
  parser.setApplicationDescription(description);
  const QCommandLineOption help(
      {QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
      QStringLiteral("Displays help on commandline options and the keys."));
  const QCommandLineOption version_option({QStringLiteral("v"), QStringLiteral("version")},
                                          QStringLiteral("Displays version information."));
  const QCommandLineOption zoom_option(
      QStringLiteral("zoom"), QStringLiteral("Opens the windows at zoom N (1 to 4) for this run."),
      QStringLiteral("N"));
  const QCommandLineOption export_option(
      QStringLiteral("export-score"),
      QStringLiteral("Writes the score file (the submission file and the recorded sessions since "
                     "the last NEW GAME) to FILE, for zandoria-replay --verify-score."),
      QStringLiteral("FILE"));
  const QCommandLineOption language_option(
      QStringLiteral("language"),
      QStringLiteral("Plays in Japanese (ja) or English (en) for this run."),
      QStringLiteral("ja|en"));
  parser.addOptions({help, version_option, zoom_option, language_option, export_option});
  // parse, unlike process, neither prints nor exits on an unknown option or a missing value: it
  // returns false. isSet and value have answers only after it has run.
  if (!parser.parse(arguments)) return usage_error(parser.errorText());
  if (parser.isSet(help)) {
    // A language that is not recognised is no error here; the help is given all the same.
    return Help{parser.helpText(),
                text::language_named(parser.value(language_option).toStdString())};
  }
  if (parser.isSet(version_option)) return Answer{QStringLiteral("zandoria %1\n").arg(version)};
  if (parser.isSet(export_option)) return ExportScore{parser.value(export_option)};
  RunOptions options;
  if (parser.isSet(zoom_option)) {
    const QString asked = parser.value(zoom_option);
    options.zoom = zoom_named_by(asked);
    // The option was given, so an empty zoom can only mean a refused value, such as 9 or 2x.
    // Without the option it stays empty and is no error.
    if (!options.zoom) {
      // The user's text is filled in last, so that a %1 typed in it is not taken for a place still
      // to fill.
      return usage_error(QStringLiteral("--zoom takes a whole number from %1 to %2, not \"%3\"")
                             .arg(kMinZoom)
                             .arg(kMaxZoom)
                             .arg(asked));
    }
  }
  if (parser.isSet(language_option)) {
    const QString asked = parser.value(language_option);
    options.language = text::language_named(asked.toStdString());
    if (!options.language) {
      return usage_error(QStringLiteral("--language takes ja or en, not \"%1\"").arg(asked));
    }
  }
  return options;
}

}  // namespace qt
