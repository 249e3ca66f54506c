#include "qt/label.h"

#include <QAccessible>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>

#include "qt/colors.h"
#include "qt/display_text.h"
#include "qt/fonts.h"

namespace qt {

namespace {

// A label's lines follow each other at the character height of its font, the baseline at the
// font's ascent, as on the toolkit the game was made for.
struct LineMetrics {
  int height;
  int baseline;
};

LineMetrics line_metrics(const QFont& font) {
  QFontMetricsF metrics(font);
  int height = font.pixelSize();
  int baseline = std::min(height, qRound(metrics.ascent()));
  return LineMetrics{height, baseline};
}

// Lays out one paragraph (a text without line breaks) from the line `first_line` on; gives the
// number of lines it took. Wrapped lines break between words, and inside a word too long for a
// line, as Japanese text breaks between any two characters.
int lay_out_paragraph(QTextLayout& layout, int width, bool word_wrap, bool centred, int first_line,
                      LineMetrics metrics) {
  QTextOption option;
  option.setWrapMode(word_wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  int lines = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    int left = centred ? (width - qCeil(line.naturalTextWidth())) / 2 : 0;
    int baseline_y = (first_line + lines) * metrics.height + metrics.baseline;
    line.setPosition(QPointF(left, baseline_y - line.ascent()));
    ++lines;
  }
  layout.endLayout();
  return std::max(lines, 1);
}

int draw_paragraph(QPainter& painter, const QString& paragraph, const QFont& font, int width,
                   bool word_wrap, bool centred, int first_line, LineMetrics metrics) {
  QTextLayout layout(paragraph, font, painter.device());
  int lines = lay_out_paragraph(layout, width, word_wrap, centred, first_line, metrics);
  draw_text(painter, layout, QPointF(0, 0));
  return lines;
}

}  // namespace

LabelWidget::LabelWidget(const toolkit::LabelSpec& spec, QWidget& parent)
    : QWidget(&parent),
      text_(display_text(spec.text)),
      font_color_(to_qcolor(spec.font.color)),
      font_(to_qfont(spec.font)),
      word_wrap_(spec.word_wrap),
      centred_(spec.centred) {
  if (spec.background) background_ = to_qcolor(*spec.background);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  spoken_text_ = text_;
  setAccessibleDescription(display_text(spec.accessible_name));
}

void LabelWidget::set_text(const QString& text) {
  text_ = text;
  update();
}

void LabelWidget::announce(const QString& text) {
  spoken_text_ = text;
  if (text.isEmpty()) return;
  QAccessibleEvent event(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

void LabelWidget::set_background(std::optional<QColor> background) {
  background_ = background;
  update();
}

void LabelWidget::set_font_color(const QColor& color) {
  font_color_ = color;
  update();
}

void LabelWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  int zoom = zoom_of(*this);
  painter.scale(zoom, zoom);
  QRect area(0, 0, width() / zoom, height() / zoom);
  if (background_) painter.fillRect(area, *background_);
  painter.setClipRect(area);
  painter.setPen(font_color_);
  LineMetrics metrics = line_metrics(font_);
  int line = 0;
  for (const QString& paragraph : text_.split(QChar(u'\n'))) {
    line += draw_paragraph(painter, paragraph, font_, area.width(), word_wrap_, centred_, line,
                           metrics);
  }
}

int LabelWidget::line_count() const {
  const int width = this->width() / zoom_of(*this);
  int lines = 0;
  for (const QString& paragraph : text_.split(QChar(u'\n'))) {
    QTextLayout layout(paragraph, font_);
    lines += lay_out_paragraph(layout, width, word_wrap_, centred_, lines, line_metrics(font_));
  }
  return lines;
}

int LabelWidget::widest_line() const {
  const int width = this->width() / zoom_of(*this);
  qreal widest = 0;
  for (const QString& paragraph : text_.split(QChar(u'\n'))) {
    QTextLayout layout(paragraph, font_);
    lay_out_paragraph(layout, width, word_wrap_, centred_, 0, line_metrics(font_));
    for (int i = 0; i < layout.lineCount(); ++i) {
      widest = std::max(widest, layout.lineAt(i).naturalTextWidth());
    }
  }
  return qCeil(widest);
}

int LabelWidget::visible_lines() const {
  return height() / zoom_of(*this) / line_metrics(font_).height;
}

QtLabel::QtLabel(const toolkit::LabelSpec& spec, QWidget& parent)
    : widget_(new LabelWidget(spec, parent)),
      text_(spec.text),
      accessible_name_(spec.accessible_name),
      color_(spec.background.value_or(0xFFFFFF)),
      font_color_(spec.font.color),
      transparent_(!spec.background) {
  place(*widget_, spec.geometry, spec.visible, spec.name);
}

void QtLabel::set_text(const std::string& sjis) {
  if (sjis == text_) return;
  text_ = sjis;
  QString text = display_text(sjis);
  widget_->set_text(text);
  if (!typing_) widget_->announce(text);
}

void QtLabel::retranslate(const toolkit::Retranslation& retranslation) {
  const std::string name = retranslation(accessible_name_);
  if (name != accessible_name_) {
    accessible_name_ = name;
    widget_->setAccessibleDescription(display_text(name));
  }
  set_text(retranslation(text_));
}

void QtLabel::set_typing(bool typing) {
  typing_ = typing;
  if (!typing) widget_->announce(display_text(text_));
}

void QtLabel::set_color(toolkit::Color background) {
  if (background == color_) return;
  color_ = background;
  if (!transparent_) widget_->set_background(to_qcolor(background));
}

void QtLabel::set_font_color(toolkit::Color c) {
  if (c == font_color_) return;
  font_color_ = c;
  widget_->set_font_color(to_qcolor(c));
}

}  // namespace qt
