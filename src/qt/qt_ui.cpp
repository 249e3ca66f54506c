#include "qt/qt_ui.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include "qt/dialogs.h"
#include "qt/display_text.h"
#include "qt/fonts.h"

namespace qt {

QtUi::QtUi(const std::string& sjis_title, QString pictures)
    : pictures_(std::move(pictures)), title_(display_text(sjis_title)) {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setPalette(QApplication::style()->standardPalette());
  serve_gothic_face();
  QApplication::setFont(to_qfont(toolkit::Font{}));
  QApplication::setQuitOnLastWindowClosed(false);
}

toolkit::Window& QtUi::make_window(const toolkit::WindowSpec& spec) {
  windows_.push_back(std::make_unique<QtWindow>(spec, pictures_, windows_.empty()));
  return *windows_.back();
}

toolkit::Timer& QtUi::make_timer(int interval_ms, bool enabled, std::function<void()> on_tick) {
  timers_.push_back(std::make_unique<QtTimer>(interval_ms, enabled, std::move(on_tick)));
  return *timers_.back();
}

toolkit::Answer QtUi::confirm(const std::string& sjis_question) {
  return ask_confirmation(box_owner(), display_text(sjis_question));
}

void QtUi::message_box(const std::string& sjis_text) {
  show_message(box_owner(), title_, display_text(sjis_text), QMessageBox::NoIcon);
}

void QtUi::error_box(const std::string& sjis_text) {
  show_message(box_owner(), title_, display_text(sjis_text), QMessageBox::Critical);
}

QWidget* QtUi::box_owner() const {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (const auto& window : windows_) {
    if (window->visible()) return &window->widget();
  }
  return nullptr;
}

}  // namespace qt
