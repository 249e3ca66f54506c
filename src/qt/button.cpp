#include "qt/button.h"

#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>

#include "qt/display_text.h"
#include "qt/fonts.h"
#include "qt/picture_files.h"

namespace qt {

void ButtonWidget::keyPressEvent(QKeyEvent* event) {
  bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && !event->isAutoRepeat()) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

QtButton::QtButton(const toolkit::ButtonSpec& spec, QWidget& parent, const QString& pictures)
    : widget_(new ButtonWidget(parent)), text_(spec.text) {
  widget_->setText(display_text(spec.text));
  if (spec.font) widget_->setFont(to_qfont(*spec.font));
  if (!spec.hint.empty()) widget_->setToolTip(display_text(spec.hint));
  QImage glyph = glyph_with_transparency(stored_picture(pictures, spec.glyph));
  if (!glyph.isNull()) {
    widget_->setIcon(QIcon(QPixmap::fromImage(glyph)));
    widget_->setIconSize(glyph.size());
  }
  // A click gives any button the keyboard focus; only tab stops are reached by the Tab key.
  widget_->setFocusPolicy(spec.tab_stop ? Qt::StrongFocus : Qt::ClickFocus);
  widget_->setAutoDefault(false);
  QObject::connect(widget_, &QPushButton::clicked, [this] {
    if (on_click_) on_click_();
  });
  place(*widget_, spec.geometry, spec.visible, spec.name);
}

void QtButton::set_text(const std::string& sjis) {
  if (sjis == text_) return;
  text_ = sjis;
  widget_->setText(display_text(sjis));
}

}  // namespace qt
