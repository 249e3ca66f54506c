#pragma once
// A label: a text drawn from its top-left corner with no margin, in its font and colour, on
// its background colour or on what lies behind it, clipped to the label. At a zoom the text is
// laid out as at zoom 1 and drawn at the larger size; a label of one line whose spec asks for its
// letters whole raises that line by the device pixels its Latin descenders need, measured at the
// size drawn (toolkit::LabelSpec::letters_whole). A screen reader reads it as static text
// whose name is the whole text and whose description says what the label tells; a typed text
// is announced once, when its typing ends, never frame by frame.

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
  // Gives a screen reader the whole text as the label's name and tells it of the change, even
  // when the text is the one it had (a message typed again is a new message); a label blanked
  // has nothing to tell.
  void announce(const QString& text);
  const QString& spoken_text() const { return spoken_text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  QString spoken_text_;
  std::optional<QColor> background_;
  QColor font_color_;
  QFont font_;
  bool word_wrap_;
  bool centred_;
  bool letters_whole_;
  // How much higher the line stands for its letters, for the text and the scale it was measured at.
  qreal lift_ = 0;
  QString lifted_text_;
  qreal lifted_scale_ = 0;
};

class QtLabel final : public WidgetControl<toolkit::Label> {
 public:
  QtLabel(const toolkit::LabelSpec& spec, QWidget& parent);
  void set_text(const std::string& sjis) override;
  // Each frame is drawn as it is set; the whole text is announced when the typing ends.
  void set_typing(bool typing) override;
  const std::string& text() const override { return text_; }
  void set_color(toolkit::Color background) override;
  toolkit::Color color() const override { return color_; }
  void set_font_color(toolkit::Color c) override;
  toolkit::Color font_color() const override { return font_color_; }
  void retranslate(const toolkit::Retranslation& retranslation) override;

  QWidget& widget() const override { return *widget_; }

 private:
  LabelWidget* widget_;  // owned by its parent widget
  std::string text_;
  std::string accessible_name_;
  toolkit::Color color_;
  toolkit::Color font_color_;
  bool transparent_;  // a transparent label keeps showing what lies behind it
  bool typing_ = false;
};

}  // namespace qt
