#pragma once
// The part every control shares: visibility, place and size, kept by its widget at the zoom of
// its window and given back in the game's own pixels.

#include <QWidget>

#include "qt/keys.h"
#include "qt/zoom.h"
#include "toolkit/controls.h"

namespace qt {

template <class Interface>
class WidgetControl : public Interface {
 public:
  void set_visible(bool shown) override {
    if (shown != visible()) widget().setVisible(shown);
  }
  bool visible() const override { return !widget().isHidden(); }
  void move(int left, int top) override {
    int zoom = zoom_of(widget());
    widget().move(left * zoom, top * zoom);
  }
  toolkit::Geometry geometry() const override {
    const QRect& g = widget().geometry();
    int zoom = zoom_of(widget());
    return toolkit::Geometry{g.x() / zoom, g.y() / zoom, g.width() / zoom, g.height() / zoom};
  }
  // The widget that shows the control.
  virtual QWidget& widget() const = 0;
};

// Places a new child widget of a control's design values: names it (the title's first controls
// get the hint of the help key in their tooltip), then places and shows or hides it.
inline void place(QWidget& widget, const toolkit::Geometry& g, bool visible,
                  const std::string& name) {
  widget.setObjectName(QString::fromStdString(name));
  add_help_hint(widget);
  widget.setGeometry(zoomed(g, zoom_of(widget)));
  widget.setVisible(visible);
}

}  // namespace qt
