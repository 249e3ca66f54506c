#pragma once
// Helpers of the Qt tests: finding a control's widget, reading its pixels, counting its paints
// and answering the modal box that is about to open.

#include <QEvent>
#include <QImage>
#include <QObject>
#include <QWidget>
#include <functional>
#include <string>

#include "toolkit/types.h"

namespace qt_test {

// The top-level widget (window or box) named `name`.
QWidget& top_level(const char* name);

// The widget of the control named `name` below the top-level widget.
QWidget& child(QWidget& top, const std::string& name);

// What the widget shows, drawn as it is on the screen.
QImage pixels(QWidget& widget);

// The colour of a pixel as the game writes colours (0x00BBGGRR).
toolkit::Color color_at(const QImage& image, int x, int y);

// Counts the paints of a widget.
class PaintCounter final : public QObject {
 public:
  explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
  int count() const { return count_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count_;
    return false;
  }

 private:
  int count_ = 0;
};

// Runs `act` on the modal box as soon as it is shown (call before the box opens).
void when_box_opens(std::function<void(QWidget& box)> act);

// Handles everything pending, including the paints of changed widgets.
void settle();

}  // namespace qt_test
