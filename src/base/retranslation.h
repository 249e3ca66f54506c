#pragma once
// The texts a window shows, given anew in another language when the player switches: a text
// that the catalogue makes, whole or with its placeholders filled, is made again in the current
// language with the same parts; lines joined by "\r" are given line by line when the whole is not
// one text of the catalogue.

#include <string>
#include <unordered_map>

#include "base/translation.h"

namespace text {

// `shown`, a Shift-JIS text given in `shown_in`, in the current language; unchanged when the
// catalogue does not make it. Where several texts share one translation, the one whose original
// comes first (byte order) is taken.
std::string retranslated(const std::string& shown, Language shown_in);

// Retranslates the texts of the same places switch after switch: a text that is still the one
// the last switch gave its place returns to what it was before, so that texts sharing one
// translation each come back as they were.
class TextSwitcher {
 public:
  // `place` holds the text shown, given in `shown_in`, and stays where it is for the whole run:
  // its address names the place.
  std::string operator()(const std::string& place, Language shown_in);

 private:
  struct Switch {
    std::string before;
    std::string after;
  };
  std::unordered_map<const std::string*, Switch> last_;
};

}  // namespace text
