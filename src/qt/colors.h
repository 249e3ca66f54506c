/*
 * Converts a toolkit colour to an opaque QColor, channel by channel.
 */
#pragma once

#include <QColor>

#include "toolkit/types.h"

namespace qt {

inline QColor to_qcolor(toolkit::Color c) {
  return QColor(toolkit::red_of(c), toolkit::green_of(c), toolkit::blue_of(c));
}

}  // namespace qt
