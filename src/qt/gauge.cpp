/*
 * Shows progress as a two-coloured bar and reports it to accessibility tools. Changes enter
 * through QtGauge, which passes them to its model; show_values then carries the results to the
 * widget. The widget paints from the percentage alone, while the progress and maximum serve
 * accessibility.
 */
#include "qt/gauge.h"

#include <QAccessible>
#include <QPainter>

#include "qt/colors.h"
#include "qt/display_text.h"

namespace qt {

GaugeWidget::GaugeWidget(const toolkit::GaugeSpec& spec, QWidget& parent)
    : QWidget(&parent), fore_(to_qcolor(spec.fore)), back_(to_qcolor(spec.back)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Qt no longer clears the background first, so paintEvent has to cover the area itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAccessibleName(display_text(spec.accessible_name));
}

void GaugeWidget::set_percent(int percent) {
  percent_ = percent;
  update();
}

void GaugeWidget::set_value(int value, int maximum) {
  // Assistive tools are told only of real changes, not of each repeated call.
  if (value == value_ && maximum == maximum_) return;
  value_ = value;
  maximum_ = maximum;
  QAccessibleValueChangeEvent event(this, value);
  QAccessible::updateAccessibility(&event);
}

void GaugeWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  int zoom = zoom_of(*this);
  painter.scale(zoom, zoom);
  int width = this->width() / zoom;
  int height = this->height() / zoom;
  // Rounded down, with the rest going to the back colour, so the two parts meet without a gap: 33
  // percent of 150 gives 49 and 101.
  int filled = width * percent_ / 100;
  painter.fillRect(0, 0, filled, height, fore_);
  painter.fillRect(filled, 0, width - filled, height, back_);
}

void QtGauge::retranslate(const toolkit::Retranslation& retranslation) {
  const std::string name = retranslation(accessible_name_);
  if (name == accessible_name_) return;
  // The new name is kept because the next retranslation starts from it.
  accessible_name_ = name;
  widget_->setAccessibleName(display_text(name));
}

QtGauge::QtGauge(const toolkit::GaugeSpec& spec, QWidget& parent)
    : widget_(new GaugeWidget(spec, parent)), accessible_name_(spec.accessible_name) {
  place(*widget_, spec.geometry, spec.visible, spec.name);
  widget_->set_percent(model_.percent());
  widget_->set_value(model_.progress(), model_.max_value());
}

void QtGauge::set_progress(int value) {
  model_.set_progress(value);
  show_values();
}

void QtGauge::set_max_value(int maximum) {
  model_.set_max_value(maximum);
  show_values();
}

void QtGauge::show_values() {
  // A repaint is asked for only when the percentage moves; the exact values are passed on
  // regardless, as they can change without it.
  if (model_.percent() != widget_->percent()) widget_->set_percent(model_.percent());
  widget_->set_value(model_.progress(), model_.max_value());
}

}  // namespace qt
