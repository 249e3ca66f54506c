#include "qt/keys.h"

#include <QKeySequence>
#include <QStringList>
#include <iterator>

#include "toolkit/button_keys.h"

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
  return QStringLiteral("  %1 %2\n").arg(keys, -18).arg(text);
}

// A key of a button as the player reads it: the arrows as arrows, the two Enter keys as one.
QString key_text(std::string_view key) {
  if (key == "Right") return QStringLiteral("→");
  if (key == "Left") return QStringLiteral("←");
  if (key == "Return" || key == "Enter") return QStringLiteral("Enter");
  return QString::fromUtf8(key.data(), std::ssize(key));
}

// The keys that press the button, as the player reads them, with commas between.
QString keys_of_button_text(std::string_view button) {
  QStringList shown;
  for (std::string_view key : toolkit::keys_of_button(button)) {
    const QString text = key_text(key);
    if (!shown.contains(text)) shown << text;
  }
  return shown.join(QStringLiteral(", "));
}

// The help's lines of the button keys: the keys of one button and action on one line.
QString button_keys_help() {
  QString help;
  const auto& table = toolkit::kButtonKeys;
  for (std::size_t i = 0; i < std::size(table); ++i) {
    const toolkit::ButtonKey& entry = table[i];
    if (i > 0 && table[i - 1].button == entry.button && table[i - 1].action == entry.action)
      continue;
    help += key_line(keys_of_button_text(entry.button),
                     QString::fromUtf8(entry.action.data(), std::ssize(entry.action)));
  }
  return help;
}

}  // namespace

QKeySequence button_key(std::string_view name) {
  return QKeySequence::fromString(QString::fromUtf8(name.data(), std::ssize(name)),
                                  QKeySequence::PortableText);
}

QString button_keys_text(std::string_view button) {
  const QString keys = keys_of_button_text(button);
  if (keys.isEmpty()) return {};
  return QStringLiteral("[%1]").arg(keys);
}

QString keys_help() {
  QString help = QStringLiteral("Keys:\n");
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
  help += key_line(QStringLiteral("Enter, Escape"),
                   QStringLiteral("in a question: \"はい\" or the focused button; \"いいえ\""));
  help += key_line(QStringLiteral("Y, N"), QStringLiteral("in a question: \"はい\"; \"いいえ\""));
  help += key_line(QStringLiteral("Enter, Escape"), QStringLiteral("in a message: close it"));
  help += key_line(QStringLiteral("Alt+F4"),
                   QStringLiteral("the desktop's close: closing the main window saves and ends"));
  return help;
}

}  // namespace qt
