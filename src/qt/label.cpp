#include "qt/label.h"

#include <QAccessible>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>
#include <vector>

#include "qt/colors.h"
#include "qt/display_text.h"
#include "qt/fonts.h"

namespace qt {

namespace {

// A label's lines follow each other at the character height of its font, the baseline at the
// font's ascent, as on the toolkit the game was made for.
struct LineMetrics {
  int height;
  qreal baseline;
};

LineMetrics line_metrics(const QFont& font) {
  QFontMetricsF metrics(font);
  int height = font.pixelSize();
  int baseline = std::min(height, qRound(metrics.ascent()));
  return LineMetrics{height, static_cast<qreal>(baseline)};
}

// How much ink the text's Latin letters put in each row of device pixels, from the row at the
// top of their ink down, when drawn as a label draws them at `scale` device pixels a pixel with
// the baseline `fraction` of a device pixel below a row's top; `first_row` is that top row's
// place from the baseline's row (negative: above it). Nothing when the text has no Latin letter.
// Measured by drawing the letters, so that the font's hinting counts.
struct LetterInk {
  int first_row;
  std::vector<qint64> rows;
};

std::optional<LetterInk> latin_letter_ink(const QString& text, const QFont& font, qreal scale,
                                          qreal fraction) {
  QString letters;
  for (QChar c : text) {
    if (c.isLetter() && c.script() == QChar::Script_Latin && !letters.contains(c)) letters += c;
  }
  if (letters.isEmpty()) return std::nullopt;
  const int size = qCeil(font.pixelSize() * scale);
  QImage image(3 * size * (static_cast<int>(letters.size()) + 1), 3 * size,
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  const int baseline_row = image.height() / 2;
  {
    QTextLayout layout(letters, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(image.width());
    line.setPosition(QPointF(0, -line.ascent()));
    layout.endLayout();
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.setPen(Qt::black);
    draw_text(painter, layout, QPointF(size, baseline_row + fraction) / scale);
  }
  LetterInk ink{0, {}};
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    qint64 alpha = 0;
    for (int x = 0; x < image.width(); ++x) alpha += qAlpha(row[x]);
    if (alpha == 0 && ink.rows.empty()) continue;
    if (ink.rows.empty()) ink.first_row = y - baseline_row;
    ink.rows.push_back(alpha);
  }
  while (!ink.rows.empty() && ink.rows.back() == 0) ink.rows.pop_back();
  if (ink.rows.empty()) return std::nullopt;
  return ink;
}

// How far the one line of a label `height` pixels tall must stand higher, in pixels, so that the
// ink of its Latin letters lies inside the label, by whole device pixels. Where the ink is taller
// than the label, the line stands where the label cuts the least of it, as low as that allows.
qreal lift_for_letters(const QString& text, const QFont& font, int height, LineMetrics metrics,
                       qreal scale) {
  const qreal device_baseline = metrics.baseline * scale;
  const int baseline_row = qFloor(device_baseline);
  const std::optional<LetterInk> ink =
      latin_letter_ink(text, font, scale, device_baseline - baseline_row);
  if (!ink) return 0;
  const int rows = qFloor(height * scale);
  const int overflow = baseline_row + ink->first_row + static_cast<int>(ink->rows.size()) - rows;
  auto cut_at = [&](int lift) {
    qint64 cut = 0;
    for (std::size_t i = 0; i < ink->rows.size(); ++i) {
      const int row = baseline_row - lift + ink->first_row + static_cast<int>(i);
      if (row < 0 || row >= rows) cut += ink->rows[i];
    }
    return cut;
  };
  int best = 0;
  for (int lift = 1; lift <= overflow; ++lift) {
    if (cut_at(lift) < cut_at(best)) best = lift;
  }
  return best / scale;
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
    qreal baseline_y = (first_line + lines) * metrics.height + metrics.baseline;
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
      centred_(spec.centred),
      letters_whole_(spec.letters_whole) {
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
  if (letters_whole_) {
    const qreal scale = painter.deviceTransform().m22();
    if (text_ != lifted_text_ || scale != lifted_scale_) {
      lift_ = lift_for_letters(text_, font_, area.height(), metrics, scale);
      lifted_text_ = text_;
      lifted_scale_ = scale;
    }
    metrics.baseline -= lift_;
  }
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
