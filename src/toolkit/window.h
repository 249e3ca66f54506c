#pragma once
// Top-level windows and the boxes inside them. Controls are created from their design values
// and live as long as their window; later ones are drawn over earlier ones where they overlap.

#include <functional>

#include "toolkit/controls.h"
#include "toolkit/specs.h"

namespace toolkit {

class GroupBox;

class Container {
 public:
  virtual ~Container() = default;
  virtual Label& add_label(const LabelSpec& spec) = 0;
  virtual Button& add_button(const ButtonSpec& spec) = 0;
  virtual Picture& add_picture(const PictureSpec& spec) = 0;
  virtual Gauge& add_gauge(const GaugeSpec& spec) = 0;
  virtual GroupBox& add_group(const GroupSpec& spec) = 0;
};

class GroupBox : public Control, public virtual Container {};

class Window : public virtual Container {
 public:
  // Draws every pending change at once, before the caller goes on.
  virtual void repaint() = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual bool visible() const = 0;
  // Closes the window as its close box does: the close handler decides whether it closes.
  // Gives true when the window closed.
  virtual bool close() = 0;
  // Runs when the window is asked to close; returning false keeps it open.
  virtual void set_on_close(std::function<bool()> handler) = 0;
  // Retranslates its caption and every control in it (Control::retranslate).
  virtual void retranslate(const Retranslation& retranslation) = 0;
};

}  // namespace toolkit
