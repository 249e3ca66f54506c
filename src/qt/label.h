#pragma once
// A label: a text drawn from its top-left corner with no margin, in its font and colour, on
// its background colour or on what lies behind it, clipped to the label. At a zoom the text is
// laid out as at zoom 1 and drawn at the larger size.

#include <QFont>
#include <QWidget>
#include <optional>
#include <string>

#include "qt/widget_control.h"
#include "qt/zoom.h"
#include "toolkit/specs.h"

namespace qt {

class LabelWidget final : public QWidget, public Zoomable {
 public:
  LabelWidget(const toolkit::LabelSpec& spec, QWidget& parent);
  void set_text(const QString& text);
  void set_background(std::optional<QColor> background);
  void set_font_color(const QColor& color);
  // The lines its text takes at zoom 1, the width of its widest line, and the most lines its
  // height shows.
  int line_count() const;
  int widest_line() const;
  int visible_lines() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  std::optional<QColor> background_;
  QColor font_color_;
  QFont font_;
  bool word_wrap_;
  bool centred_;
};

class QtLabel final : public WidgetControl<toolkit::Label> {
 public:
  QtLabel(const toolkit::LabelSpec& spec, QWidget& parent);
  void set_text(const std::string& sjis) override;
  // Each frame is drawn as it is set; typing needs nothing more.
  void set_typing(bool) override {}
  const std::string& text() const override { return text_; }
  void set_color(toolkit::Color background) override;
  toolkit::Color color() const override { return color_; }
  void set_font_color(toolkit::Color c) override;
  toolkit::Color font_color() const override { return font_color_; }

  QWidget& widget() const override { return *widget_; }

 private:
  LabelWidget* widget_;  // owned by its parent widget
  std::string text_;
  toolkit::Color color_;
  toolkit::Color font_color_;
  bool transparent_;  // a transparent label keeps showing what lies behind it
};

}  // namespace qt
