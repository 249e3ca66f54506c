/*
 * Paints a group box and keeps its texts ready for a change of language. GroupWidget holds the
 * texts as shown and reads zoom, font and palette anew on each paint. QtGroupBox holds them as the
 * spec or the last retranslation gave them, and passes them through display_text to set_caption,
 * which asks for a repaint.
 */
#include "qt/group_box.h"

#include <QFontMetrics>
#include <QPainter>

#include "qt/colors.h"
#include "qt/display_text.h"
#include "qt/keys.h"

namespace qt {

namespace {

constexpr int kCaptionLeft = 8;

}  // namespace

GroupWidget::GroupWidget(const toolkit::GroupSpec& spec, QWidget& parent)
    : QWidget(&parent), flat_(spec.flat) {
  if (spec.background) background_ = to_qcolor(*spec.background);
  // Qt does not clear the widget before a paint, so paintEvent has to fill the background itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  set_caption(display_text(spec.caption), display_text(spec.accessible_name));
}

void GroupWidget::set_caption(const QString& caption, const QString& accessible_name) {
  caption_ = caption;
  setAccessibleName(accessible_name.isEmpty() ? caption_ : accessible_name);
  update();
}

void GroupWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  int zoom = zoom_of(*this);
  // From here on lengths are unzoomed: 300 pixels at zoom 3 are drawn as 100 units.
  painter.scale(zoom, zoom);
  QRect area(0, 0, width() / zoom, height() / zoom);
  QColor background = background_.value_or(palette().color(QPalette::Window));
  painter.fillRect(area, background);
  // The frame's top edge runs through the middle of the caption's line, caption or not.
  QFontMetrics metrics(font());
  int frame_top = metrics.height() / 2 - 1;
  draw_frame(painter, QRect(0, frame_top, area.width(), area.height() - frame_top));
  if (caption_.isEmpty()) return;
  QRect caption_box(kCaptionLeft, 0, metrics.horizontalAdvance(caption_), metrics.height());
  // Blanks the frame's line behind the caption, which would otherwise run through the text.
  painter.fillRect(caption_box, background);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(caption_box, Qt::AlignLeft | Qt::AlignTop, caption_);
}

void GroupWidget::draw_frame(QPainter& painter, const QRect& frame) const {
  painter.setBrush(Qt::NoBrush);
  if (flat_) {
    painter.setPen(Qt::black);
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    return;
  }
  painter.setPen(palette().color(QPalette::Dark));
  // A one-pixel pen draws one past the rectangle's size: for a width of 100 the dark outline
  // covers columns 0 to 98, the light one 1 to 99.
  painter.drawRect(frame.adjusted(0, 0, -2, -2));
  painter.setPen(palette().color(QPalette::Light));
  painter.drawRect(frame.adjusted(1, 1, -1, -1));
}

QtGroupBox::QtGroupBox(const toolkit::GroupSpec& spec, QWidget& parent, const QString& pictures,
                       const InputNotes& notes)
    : QtContainer(*new GroupWidget(spec, parent), pictures, notes),
      caption_(spec.caption),
      accessible_name_(spec.accessible_name) {
  place(area(), spec.geometry, spec.visible, spec.name);
}

void QtGroupBox::retranslate(const toolkit::Retranslation& retranslation) {
  caption_ = retranslation(caption_);
  accessible_name_ = retranslation(accessible_name_);
  static_cast<GroupWidget&>(area()).set_caption(display_text(caption_),
                                                display_text(accessible_name_));
  // add_help_hint appends to the tooltip it finds, so the old hint has to go first.
  area().setToolTip({});
  add_help_hint(area());
  retranslate_controls(retranslation);
}

}  // namespace qt
