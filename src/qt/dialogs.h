#pragma once
// The modal boxes: the confirmation dialog and the message boxes with an OK button. Their
// buttons read in Japanese.

#include <QMessageBox>
#include <QString>

#include "toolkit/ui.h"

namespace qt {

// Caption "確認", question icon, "はい" (the default) and "いいえ". Escape answers no; the
// close box answers closed.
toolkit::Answer ask_confirmation(QWidget* parent, const QString& question);

// A box with the caption, the icon (none for QMessageBox::NoIcon) and an OK button.
void show_message(QWidget* parent, const QString& caption, const QString& text,
                  QMessageBox::Icon icon);

}  // namespace qt
