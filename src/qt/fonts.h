#pragma once
// The game's fonts. Its face "ＭＳ Ｐゴシック" is served by IPAPGothic, a proportional
// Japanese gothic of the same proportions (its ascent and descent fill the character height).

#include <QFont>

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

}  // namespace qt
