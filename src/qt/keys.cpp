/*
 * Turns the key tables into text for tooltips and help, and key names into Qt's key values. The
 * texts are built from the tables on each call, so they follow keys rebound before it. key_text
 * gives the wording of a single key, keys_of_button_text joins those of a button, and keys_help
 * sets everything out as lines of plain text through key_line. Captions and answers go through the
 * translation when asked for, so a text made earlier keeps its old language.
 */
#include "qt/keys.h"

#include <QKeySequence>
#include <QStringList>
#include <iterator>

#include "base/translation.h"
#include "qt/display_text.h"
#include "toolkit/button_keys.h"
#include "toolkit/pad_buttons.h"

namespace qt {

namespace {

// What a zoom step does, for the help.
QString zoom_step_text(int step) {
  if (step > 0) return QStringLiteral("zoom in (up to 4)");
  if (step < 0) return QStringLiteral("zoom out");
  return QStringLiteral("back to zoom 1");
}

// The line of the help for one key or several: the keys in a column of their own.
QString key_line(const QString& keys, const QString& text) {
  // The negative width pads on the right to 18 characters: "Space" is followed by 13 blanks.
  // Longer key lists are not cut and push their text to the right.
  return QStringLiteral("  %1 %2\n").arg(keys, -18).arg(text);
}

// The help's lines of the button keys: the keys of one button and action on one line.
QString button_keys_help() {
  QString help;
  const auto& table = toolkit::button_keys();
  for (std::size_t i = 0; i < std::size(table); ++i) {
    const toolkit::ButtonKey& entry = table[i];
    // keys_of_button_text already lists all keys of the button, so a row repeating the button and
    // action of the row before would print the same line again. Only neighbours are compared, so
    // such rows have to stand together in the table.
    if (i > 0 && table[i - 1].button == entry.button && table[i - 1].action == entry.action)
      continue;
    help += key_line(keys_of_button_text(entry.button), action_text(entry));
  }
  return help;
}

// A caption of the game, or an answer of its questions, in the game's language.
QString shown(const char* japanese) {
  // Pass literals only, since text::tr keeps texts by address.
  return display_text(text::tr(japanese));
}

// The help's lines of the gamepad: each button with the keys it stands for.
QString pad_help() {
  QString help = QStringLiteral(
      "Gamepad (← and → on the D-pad or the left stick; a button of several keys acts as the "
      "first that presses a button of the window, else as the last):\n");
  for (const toolkit::PadButton& pad : toolkit::pad_buttons()) {
    QStringList keys;
    // A pad button whose keys are "Z Return" is shown "as Z, Enter".
    for (std::string_view key : toolkit::pad_keys(pad.keys)) keys << key_text(key);
    const QString label = QString::fromUtf8(pad.label.data(), std::ssize(pad.label));
    help += key_line(label, QStringLiteral("as %1").arg(keys.join(QStringLiteral(", "))));
  }
  return help;
}

}  // namespace

QString action_text(const toolkit::ButtonKey& entry) {
  const QString action = QString::fromUtf8(entry.action.data(), std::ssize(entry.action));
  // An action with a caption holds a %1 that the translated caption fills; one without is returned
  // as it stands.
  if (entry.caption.empty()) return action;
  // The caption is a literal of the table, ended by its zero: text::tr keeps texts by address.
  return action.arg(shown(entry.caption.data()));
}

QString key_text(std::string_view key) {
  if (key == "Right") return QStringLiteral("→");
  if (key == "Left") return QStringLiteral("←");
  // Both names give the same text, which lets keys_of_button_text show them as one key.
  if (key == "Return" || key == "Enter") return QStringLiteral("Enter");
  return QString::fromUtf8(key.data(), std::ssize(key));
}

QString keys_of_button_text(std::string_view button) {
  QStringList shown;
  for (std::string_view key : toolkit::keys_of_button(button)) {
    const QString text = key_text(key);
    // A button bound to Return and Enter yields "Enter" once, not "Enter, Enter".
    if (!shown.contains(text)) shown << text;
  }
  return shown.join(QStringLiteral(", "));
}

std::vector<QKeyCombination> own_keys() {
  // The help key is listed with the hurry modifier too, so that key settings refuse a button bound
  // to that combination as well as to the plain key.
  std::vector<QKeyCombination> keys = {QKeyCombination(kHelpKey),
                                       QKeyCombination(kHurryModifier, kHelpKey),
                                       QKeyCombination(kLanguageModifier, kLanguageKey)};
  for (const ZoomKey& zoom_key : kZoomKeys) keys.emplace_back(kZoomModifier, zoom_key.key);
  return keys;
}

QKeySequence button_key(std::string_view name) {
  // Portable names read the same in every language of the system. A caller that indexes the result
  // needs a name that gives a key; the key settings check that beforehand.
  return QKeySequence::fromString(QString::fromUtf8(name.data(), std::ssize(name)),
                                  QKeySequence::PortableText);
}

QString button_keys_text(std::string_view button) {
  const QString keys = keys_of_button_text(button);
  // A button without keys gives an empty text, not a bare "[]".
  if (keys.isEmpty()) return {};
  return QStringLiteral("[%1]").arg(keys);
}

QString language_key_text() {
  return QKeySequence(QKeyCombination(kLanguageModifier, kLanguageKey))
      .toString(QKeySequence::PortableText);
}

QString help_hint() {
  return display_text(text::tr("F1：キーとゲームパッドの一覧"));
}

void add_help_hint(QWidget& control) {
  const QString name = control.objectName();
  for (std::string_view hinted : kHelpHintControls) {
    // Only controls named in kHelpHintControls get the hint; any other keeps its tooltip
    // untouched.
    if (name != QString::fromUtf8(hinted.data(), std::ssize(hinted))) continue;
    const QString tip = control.toolTip();
    // The hint goes on a line below an existing tooltip. Nothing checks whether it is there
    // already, so a second call without clearing the tooltip shows it twice.
    control.setToolTip(tip.isEmpty() ? help_hint() : tip + QChar(u'\n') + help_hint());
    return;
  }
}

QString keys_help() {
  QString help = QStringLiteral("Keys:\n");
  // The order of the steps is the order of the lines: in, out, back to 1. Unlike the help box,
  // which shows one key for each step, this lists all of them.
  for (int step : {+1, -1, 0}) {
    QStringList keys;
    for (const ZoomKey& zoom_key : kZoomKeys) {
      if (zoom_key.step != step) continue;
      keys << QKeySequence(QKeyCombination(kZoomModifier, zoom_key.key))
                  .toString(QKeySequence::PortableText);
    }
    help += key_line(keys.join(QStringLiteral(", ")), zoom_step_text(step));
  }
  help += button_keys_help();
  help += key_line(QStringLiteral("Shift (held)"),
                   QStringLiteral("hurry: every pause lasts an eighth of its length"));
  help += key_line(QStringLiteral("Tab, Shift+Tab"),
                   QStringLiteral("move the keyboard focus between the buttons that take it"));
  help += key_line(QStringLiteral("Space"),
                   QStringLiteral("press the button that has the keyboard focus"));
  // The answers appear in the game's language inside the English help, so that they match what a
  // question shows.
  const QString yes = shown(text::mark("はい")), no = shown(text::mark("いいえ"));
  help +=
      key_line(QStringLiteral("Enter, Escape"),
               QStringLiteral("in a question: \"%1\" or the focused button; \"%2\"").arg(yes, no));
  help += key_line(QStringLiteral("Y, N"),
                   QStringLiteral("in a question: \"%1\"; \"%2\"").arg(yes, no));
  help += key_line(QStringLiteral("Enter, Escape"), QStringLiteral("in a message: close it"));
  help += key_line(QStringLiteral("Alt+F4"),
                   QStringLiteral("the desktop's close: closing the main window saves and ends"));
  // The names of the help and language keys come from their constants, so these lines follow a
  // change there.
  help += key_line(QKeySequence(kHelpKey).toString(QKeySequence::PortableText),
                   QStringLiteral("the help box: what the game is about, the window's keys and "
                                  "the gamepad's buttons"));
  help += key_line(language_key_text(),
                   QStringLiteral("switch between Japanese and English, remembered for the next "
                                  "start"));
  help += pad_help();
  return help;
}

}  // namespace qt
