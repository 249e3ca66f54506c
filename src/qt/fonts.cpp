/*
 * Builds the fonts for controls and canvases and draws laid-out text at the device's resolution.
 * Both kinds of font are sized in pixels, so the screen's own dpi does not change them. The face
 * substitution must be in place before text in the gothic face is drawn.
 */
#include "qt/fonts.h"

#include <fontconfig/fontconfig.h>

#include <QGlyphRun>
#include <QRawFont>
#include <QString>
#include <QTransform>

namespace qt {

namespace {

const char* const kGothicFace = "ＭＳ Ｐゴシック";
const char* const kGothicServer = "IPAPGothic";

constexpr int kCanvasDpi = 96;
constexpr int kPointsPerInch = 72;

void apply_style(QFont& font, unsigned style) {
  font.setBold((style & toolkit::bold) != 0);
  font.setItalic((style & toolkit::italic) != 0);
}

}  // namespace

void read_font_configuration() {
  FcInit();
}

void serve_gothic_face() {
  QFont::insertSubstitution(QString::fromUtf8(kGothicFace), QString::fromUtf8(kGothicServer));
}

QFont to_qfont(const toolkit::Font& font) {
  QFont result(QString::fromStdString(font.face));
  result.setPixelSize(font.height);
  apply_style(result, font.style);
  return result;
}

QFont canvas_font(int points, unsigned style) {
  QFont result(QString::fromUtf8(kGothicFace));
  // Rounded to the nearest pixel: 9 points are 12 pixels, 12 points 16.
  result.setPixelSize((points * kCanvasDpi + kPointsPerInch / 2) / kPointsPerInch);
  apply_style(result, style);
  return result;
}

void draw_text(QPainter& painter, const QTextLayout& layout, const QPointF& position) {
  const QTransform device = painter.deviceTransform();
  // Only a pure scaling, with or without a shift, is handled glyph by glyph. Unscaled or rotated
  // text is left to the layout.
  if (device.type() != QTransform::TxScale) {
    layout.draw(&painter, position);
    return;
  }
  // The world transform that, with the device's own, maps the device's pixels onto themselves.
  painter.save();
  painter.setWorldTransform(device.inverted() * painter.worldTransform());
  const auto glyph_runs = layout.glyphRuns();
  for (QGlyphRun run : glyph_runs) {
    QRawFont font = run.rawFont();
    // The painter no longer scales, so the font takes over the vertical scale: 12 pixels at scale
    // 2 become 24.
    font.setPixelSize(font.pixelSize() * device.m22());
    QList<QPointF> places = run.positions();
    // Positions are mapped by the full device transform: at scale 2 without a shift, a glyph at
    // (5, 12) in a text at (10, 0) lands on (30, 24).
    for (QPointF& place : places) place = device.map(place + position);
    run.setRawFont(font);
    run.setPositions(places);
    painter.drawGlyphRun(QPointF(0, 0), run);
  }
  painter.restore();
}

}  // namespace qt
