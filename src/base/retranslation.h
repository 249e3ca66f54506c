#pragma once
// The texts a window shows, given anew in another language when the player switches: a text
// that the catalogue makes, whole or with its placeholders filled, is made again in the current
// language with the same parts; lines joined by "\r" are given line by line when the whole is not
// one text of the catalogue.

#include <string>

#include "base/translation.h"

namespace text {

// `shown`, a Shift-JIS text given in `shown_in`, in the current language; unchanged when the
// catalogue does not make it.
std::string retranslated(const std::string& shown, Language shown_in);

}  // namespace text
