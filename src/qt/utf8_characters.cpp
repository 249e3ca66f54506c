/*
 * Asks nl_langinfo for the codeset in force and changes LC_CTYPE only when neither UTF-8 spelling
 * matches.
 */
#include "qt/utf8_characters.h"

#include <clocale>

#include <langinfo.h>
#include <strings.h>

namespace qt {

void use_utf8_characters() {
  const char* codeset = ::nl_langinfo(CODESET);
  if (::strcasecmp(codeset, "UTF-8") == 0 || ::strcasecmp(codeset, "utf8") == 0) return;
  std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace qt
