#pragma once
// The part every control shares: visibility, place and size, kept by its widget.

#include <QWidget>

#include "toolkit/controls.h"

namespace qt {

template <class Interface>
class WidgetControl : public Interface {
 public:
  void set_visible(bool shown) override {
    if (shown != visible()) widget().setVisible(shown);
  }
  bool visible() const override { return !widget().isHidden(); }
  void move(int left, int top) override { widget().move(left, top); }
  toolkit::Geometry geometry() const override {
    const QRect& g = widget().geometry();
    return toolkit::Geometry{g.x(), g.y(), g.width(), g.height()};
  }
  // The widget that shows the control.
  virtual QWidget& widget() const = 0;
};

// Places a new child widget of a control's design values.
inline void place(QWidget& widget, const toolkit::Geometry& g, bool visible,
                  const std::string& name) {
  widget.setObjectName(QString::fromStdString(name));
  widget.setGeometry(g.left, g.top, g.width, g.height);
  widget.setVisible(visible);
}

}  // namespace qt
