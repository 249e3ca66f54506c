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

// The game often goes on with paused animations right after a box closes, without handling
// the window system's events; the window's next repaint must then draw over the place where
// the box stood.
void redraw_owner_later(QWidget* parent) {
  if (parent == nullptr) return;
  QWidget* window = parent->window();
  window->update();
  for (QWidget* child : window->findChildren<QWidget*>()) child->update();
}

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
  redraw_owner_later(parent);
  if (box.closed_by_close_box()) return toolkit::Answer::no;
  return box.clickedButton() == yes ? toolkit::Answer::yes : toolkit::Answer::no;
}

void show_message(QWidget* parent, const QString& caption, const QString& text,
                  QMessageBox::Icon icon) {
  QMessageBox box(parent);
  box.setWindowTitle(caption);
  box.setIcon(icon);
  box.setText(text);
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.exec();
  redraw_owner_later(parent);
}

}  // namespace qt
