#pragma once
// The modal boxes: the confirmation dialog and the message boxes with an OK button. Their
// buttons read in Japanese.

#include <QMessageBox>
#include <QString>

#include "toolkit/ui.h"

namespace qt {

constexpr int kQuestionLineChars = 24;

// Caption "確認", question icon, "はい" (the default) and "いいえ". Only "はい" answers yes:
// Escape, the close box and a close request from the window manager answer no. The question's
// lines break only after "。", "、", "！" or "？" (and after "!", "?" or a full stop before a
// space), and only where the line would grow wider than kQuestionLineChars full-width
// characters; a longer phrase makes the box wider. A line never begins with the space that
// followed the phrase before.
toolkit::Answer ask_confirmation(QWidget* parent, const QString& question);

// A box with the caption, the icon (none for QMessageBox::NoIcon) and an OK button.
void show_message(QWidget* parent, const QString& caption, const QString& text,
                  QMessageBox::Icon icon);

}  // namespace qt
