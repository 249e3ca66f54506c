#include "qt/dialogs.h"

#include <QCloseEvent>
#include <QPushButton>

namespace qt {

namespace {

// A message box that remembers whether its close box closed it.
class ConfirmationBox final : public QMessageBox {
 public:
  explicit ConfirmationBox(QWidget* parent) : QMessageBox(parent) {}
  bool closed_by_close_box() const { return closed_by_close_box_; }

 protected:
  void closeEvent(QCloseEvent* event) override {
    closed_by_close_box_ = true;
    QMessageBox::closeEvent(event);
  }

 private:
  bool closed_by_close_box_ = false;
};

}  // namespace

toolkit::Answer ask_confirmation(QWidget* parent, const QString& question) {
  ConfirmationBox box(parent);
  box.setWindowTitle(QStringLiteral("確認"));
  box.setIcon(QMessageBox::Question);
  box.setText(question);
  QPushButton* yes = box.addButton(QStringLiteral("はい"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("いいえ"), QMessageBox::NoRole);
  box.setDefaultButton(yes);
  box.setEscapeButton(no);
  box.exec();
  if (box.closed_by_close_box()) return toolkit::Answer::closed;
  return box.clickedButton() == no ? toolkit::Answer::no : toolkit::Answer::yes;
}

void show_message(QWidget* parent, const QString& caption, const QString& text,
                  QMessageBox::Icon icon) {
  QMessageBox box(parent);
  box.setWindowTitle(caption);
  box.setIcon(icon);
  box.setText(text);
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.exec();
}

}  // namespace qt
