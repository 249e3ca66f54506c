#include "qt/keys.h"

#include <QKeySequence>
#include <QStringList>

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

}  // namespace

bool is_press_key(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter;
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
  help += key_line(QStringLiteral("Shift (held)"),
                   QStringLiteral("hurry: every pause lasts an eighth of its length"));
  help += key_line(QStringLiteral("Tab, Shift+Tab"),
                   QStringLiteral("move the keyboard focus between the buttons that take it"));
  help += key_line(QStringLiteral("Enter, Space"),
                   QStringLiteral("press the button that has the keyboard focus"));
  help += key_line(QStringLiteral("Enter, Escape"),
                   QStringLiteral("in a question: \"はい\" or the focused button; \"いいえ\""));
  help += key_line(QStringLiteral("Enter, Escape"), QStringLiteral("in a message: close it"));
  help += key_line(QStringLiteral("Alt+F4"),
                   QStringLiteral("the desktop's close: closing the main window saves and ends"));
  return help;
}

}  // namespace qt
