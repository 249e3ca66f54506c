#pragma once
// A push button with a caption, an optional glyph beside it and a tooltip that names the keys
// that press it (qt/keys.h). A click gives it the keyboard focus, the Tab key only when it is a
// tab stop; the focused button is pressed by Space. A focused button that hides or is disabled
// leaves the focus with its window (qt/window.h). At a zoom its caption is written at the larger
// size and its glyph enlarged in whole blocks.

#include <QFont>
#include <QImage>
#include <QPushButton>
#include <QString>
#include <functional>
#include <string>

#include "qt/input_notes.h"
#include "qt/widget_control.h"
#include "qt/zoom.h"
#include "toolkit/specs.h"

namespace qt {

class ButtonWidget final : public QPushButton, public Zoomable {
 public:
  // The caption in the font at zoom 1, the glyph beside it when not null.
  ButtonWidget(QWidget& parent, QFont font, QImage glyph);
  void zoom_changed(int zoom) override;

 private:
  QFont font_;
  QImage glyph_;
};

class QtButton final : public WidgetControl<toolkit::Button> {
 public:
  // A press that reaches the game is written to `notes` first.
  QtButton(const toolkit::ButtonSpec& spec, QWidget& parent, const QString& pictures,
           const InputNotes& notes);
  void set_text(const std::string& sjis) override;
  const std::string& text() const override { return text_; }
  void set_on_click(std::function<void()> handler) override { on_click_ = std::move(handler); }
  // The caption, the tooltip (with the help's hint in the language of the moment) and the
  // accessible name.
  void retranslate(const toolkit::Retranslation& retranslation) override;

  QWidget& widget() const override { return *widget_; }

 private:
  ButtonWidget* widget_;  // owned by its parent widget
  std::string text_;
  std::string name_;
  std::string hint_;
  std::string accessible_name_;
  std::function<void()> on_click_;
};

}  // namespace qt
