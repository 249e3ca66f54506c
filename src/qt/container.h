#pragma once
// The controls of a window or a group box, placed on its widget. Buttons and group boxes lie
// over labels, pictures and gauges; among each kind, later controls lie over earlier ones.

#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "qt/input_notes.h"
#include "toolkit/window.h"

namespace qt {

class QtContainer : public virtual toolkit::Container {
 public:
  // The controls are placed on `area`; the pictures stored with the program are read from
  // the folder `pictures`; the buttons write their presses to `notes`.
  QtContainer(QWidget& area, QString pictures, const InputNotes& notes);
  toolkit::Label& add_label(const toolkit::LabelSpec& spec) override;
  toolkit::Button& add_button(const toolkit::ButtonSpec& spec) override;
  toolkit::Picture& add_picture(const toolkit::PictureSpec& spec) override;
  toolkit::Gauge& add_gauge(const toolkit::GaugeSpec& spec) override;
  toolkit::GroupBox& add_group(const toolkit::GroupSpec& spec) override;

  QWidget& area() const { return area_; }
  // Retranslates each control placed here, in the order they were made.
  void retranslate_controls(const toolkit::Retranslation& retranslation);

 private:
  template <class T>
  T& keep(std::unique_ptr<T> control);
  // Puts a label, picture or gauge under every button and group box made so far.
  void stack_under_windowed(QWidget& widget) const;
  void note_windowed(QWidget& widget);

  QWidget& area_;
  QString pictures_;
  const InputNotes& notes_;
  std::vector<std::unique_ptr<toolkit::Control>> controls_;
  QWidget* lowest_windowed_ = nullptr;
};

}  // namespace qt
