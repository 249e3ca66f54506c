/*
 * Decodes the game's text by way of UTF-8 and gives its line breaks one form.
 */
#include "qt/display_text.h"

#include "base/sjis.h"

namespace qt {

QString display_text(const std::string& sjis) {
  QString text = QString::fromStdString(sjis::to_utf8(sjis));
  // The pair goes first; otherwise it would become two line breaks.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QChar(u'\r'), QChar(u'\n'));
  return text;
}

}  // namespace qt
