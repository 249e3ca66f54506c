#pragma once
// The game's fonts. Its face "ＭＳ Ｐゴシック" is served by IPAPGothic, a proportional
// Japanese gothic of the same proportions (its ascent and descent fill the character height).

#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QTextLayout>

#include "toolkit/types.h"

namespace qt {

// Reads the system's font configuration, which Qt otherwise reads when it first draws a text.
// Meant for a thread of its own while the application object connects to the window system.
void read_font_configuration();

// Asks Qt to serve the game's gothic face from IPAPGothic. Needs the application object.
void serve_gothic_face();

// The font of a control: face, character height in pixels, style.
QFont to_qfont(const toolkit::Font& font);

// The font of a picture's canvas: the gothic face at a size in points on a 96 dpi canvas.
QFont canvas_font(int points, unsigned style);

// Draws the laid-out text at `position` as QTextLayout::draw does, each glyph drawn at the size
// it takes on the device (a zoom and the screen's device pixel ratio make it larger) rather than
// enlarged by the painter: IPAPGothic has no bold face, and the bold made from its regular one
// thickens each glyph by a part of the size it is drawn at, so that only a glyph drawn at its
// full size stays as bold as at zoom 1. The glyphs keep the places the layout gave them.
void draw_text(QPainter& painter, const QTextLayout& layout, const QPointF& position);

}  // namespace qt
