/*
 * Creates the controls of one area, owns them and keeps their stacking order. Each add method
 * builds the control on the area and hands it to keep; buttons and group boxes are then noted,
 * while labels, pictures and gauges are moved beneath the lowest one noted. Callers get references
 * that last as long as the container.
 */
#include "qt/container.h"

#include "qt/button.h"
#include "qt/gauge.h"
#include "qt/group_box.h"
#include "qt/label.h"
#include "qt/picture.h"

namespace qt {

QtContainer::QtContainer(QWidget& area, QString pictures, const InputNotes& notes)
    : area_(area), pictures_(std::move(pictures)), notes_(notes) {}

template <class T>
T& QtContainer::keep(std::unique_ptr<T> control) {
  T& kept = *control;
  // Growth of the vector moves the pointers, not the controls, so references given out earlier
  // stay valid.
  controls_.push_back(std::move(control));
  return kept;
}

void QtContainer::retranslate_controls(const toolkit::Retranslation& retranslation) {
  for (const auto& control : controls_) control->retranslate(retranslation);
}

void QtContainer::stack_under_windowed(QWidget& widget) const {
  // The widget goes directly beneath the lowest button or group box, and so above earlier labels:
  // label A, button B, label C end up as A, C, B from the bottom.
  if (lowest_windowed_ != nullptr) widget.stackUnder(lowest_windowed_);
}

void QtContainer::note_windowed(QWidget& widget) {
  // Qt puts a new child on top of its siblings, so the first one noted stays the lowest.
  if (lowest_windowed_ == nullptr) lowest_windowed_ = &widget;
}

toolkit::Label& QtContainer::add_label(const toolkit::LabelSpec& spec) {
  auto& label = keep(std::make_unique<QtLabel>(spec, area_));
  stack_under_windowed(label.widget());
  return label;
}

toolkit::Button& QtContainer::add_button(const toolkit::ButtonSpec& spec) {
  auto& button = keep(std::make_unique<QtButton>(spec, area_, pictures_, notes_));
  note_windowed(button.widget());
  return button;
}

toolkit::Picture& QtContainer::add_picture(const toolkit::PictureSpec& spec) {
  auto& picture = keep(std::make_unique<QtPicture>(spec, area_, pictures_));
  stack_under_windowed(picture.widget());
  return picture;
}

toolkit::Gauge& QtContainer::add_gauge(const toolkit::GaugeSpec& spec) {
  auto& gauge = keep(std::make_unique<QtGauge>(spec, area_));
  stack_under_windowed(gauge.widget());
  return gauge;
}

toolkit::GroupBox& QtContainer::add_group(const toolkit::GroupSpec& spec) {
  auto& group = keep(std::make_unique<QtGroupBox>(spec, area_, pictures_, notes_));
  note_windowed(group.widget());
  return group;
}

}  // namespace qt
