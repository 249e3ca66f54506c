/*
 * Decides by geometry and drawing order whether a press would land on a button, and finds the
 * button that a key stands for. key_button picks the window first and then puts its candidates
 * through reachable, so a click and a key obey one rule.
 */
#include "headless/reach.h"

#include <string>

#include "toolkit/button_keys.h"

namespace headless {
namespace {

// The control's rectangle in its window's client area.
toolkit::Rect rect_in_window(const ControlState& control) {
  toolkit::Geometry g = control.placement();
  toolkit::Rect r{g.left, g.top, g.left + g.width, g.top + g.height};
  // Stops short of the control without a parent, the window itself, whose placement is not part of
  // client coordinates.
  for (const auto* p = control.parent(); p != nullptr && p->parent() != nullptr; p = p->parent()) {
    r.left += p->placement().left;
    r.right += p->placement().left;
    r.top += p->placement().top;
    r.bottom += p->placement().top;
  }
  return r;
}

bool overlap(const toolkit::Rect& a, const toolkit::Rect& b) {
  // Strict comparisons: a button ending at 50 and a box starting at 50 only touch and do not
  // overlap.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool inside_of(const ControlState& control, const ControlState& box) {
  for (const auto* p = control.parent(); p != nullptr; p = p->parent()) {
    if (p == &box) return true;
  }
  return false;
}

}  // namespace

bool reachable(const Ui& ui, const Button& button) {
  if (!button.showing()) return false;
  Window& window = ui.window(button.window_name());
  toolkit::Rect rect = rect_in_window(button);
  toolkit::Rect client{0, 0, window.spec().client_width, window.spec().client_height};
  if (!overlap(rect, client)) return false;
  bool after = false;
  for (const std::string& name : window.names()) {
    if (name == button.name()) {
      after = true;
      continue;
    }
    if (!after) continue;
    ControlState& other = window.control(name);
    auto* box = dynamic_cast<GroupBox*>(&other);
    // A box that holds the button, directly or through other boxes, does not cover it.
    if (box != nullptr && box->showing() && !inside_of(button, *box) &&
        overlap(rect, rect_in_window(*box))) {
      return false;
    }
  }
  return true;
}

Button* key_button(const Ui& ui, std::string_view key) {
  Window* keyboard = nullptr;
  for (const auto& window : ui.windows()) {
    // No break here: a later visible window replaces an earlier one.
    if (window->visible()) keyboard = window.get();
  }
  if (keyboard == nullptr) return nullptr;
  for (std::string_view name : toolkit::buttons_of_key(key)) {
    const std::string button_name(name);
    if (!keyboard->has(button_name)) continue;
    auto* button = dynamic_cast<Button*>(&keyboard->control(button_name));
    if (button != nullptr && reachable(ui, *button)) return button;
  }
  return nullptr;
}

}  // namespace headless
