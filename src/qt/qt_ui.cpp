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
  auto woken_tick = [this, tick = std::move(on_tick)] {
    wake_();
    if (tick) tick();
  };
  timers_.push_back(std::make_unique<QtTimer>(interval_ms, enabled, std::move(woken_tick)));
  return *timers_.back();
}

void QtUi::set_on_wake(std::function<void()> wake) {
  if (wake) {
    wake_ = std::move(wake);
  } else {
    wake_ = [] {};
  }
}

// Each box wakes as it opens and again as it closes, since the handler that opened it goes on
// from there.
toolkit::Answer QtUi::confirm(const std::string& sjis_question) {
  wake_();
  toolkit::Answer answer = ask_confirmation(box_owner(), display_text(sjis_question));
  wake_();
  return answer;
}

void QtUi::message_box(const std::string& sjis_text) {
  wake_();
  show_message(box_owner(), title_, display_text(sjis_text), QMessageBox::NoIcon);
  wake_();
}

void QtUi::error_box(const std::string& sjis_text) {
  wake_();
  show_message(box_owner(), title_, display_text(sjis_text), QMessageBox::Critical);
  wake_();
}

QWidget* QtUi::box_owner() const {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (const auto& window : windows_) {
    if (window->visible()) return &window->widget();
  }
  return nullptr;
}

}  // namespace qt
