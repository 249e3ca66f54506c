#pragma once
// The texts a player reads, in the language of the game. Each is written once, in Japanese
// (UTF-8), where the code shows it: `text::tr("どうする？")` gives its Shift-JIS bytes in the
// current language, the English from the catalogue in use, or the Japanese when the catalogue
// has no entry for it. A composed text names its parts `%1`, `%2`, ... so that a translation may
// order them otherwise.

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "base/message_catalogue.h"

namespace text {

enum class Language { kJapanese, kEnglish };

// The language texts are given in; Japanese until set.
Language language();
void set_language(Language language);
// The other of the two languages.
Language other(Language language);

// Takes the English catalogue, replacing one taken before. `source` names where it was read
// (its file), so that a switch back to it needs no second reading (use_kept_english_catalogue).
void use_english_catalogue(MessageCatalogue catalogue, std::string source = {});
// Puts the catalogue taken before from `source` back in use, as it was; false when none was
// taken from there.
bool use_kept_english_catalogue(const std::string& source);

// Gives each entry of the English catalogue in use: the Japanese original (UTF-8, valid for the
// whole run) and its English (Shift-JIS). Nothing before a catalogue is taken.
void for_each_translation(
    const std::function<void(const std::string& japanese, const std::string& english)>& visit);

// The Shift-JIS text of a UTF-8 Japanese literal in the current language. The reference stays
// valid for the whole run.
const std::string& tr(const char* japanese);
// The same with its placeholders %1 to %9 replaced by the Shift-JIS parts in order; a
// placeholder without its part stays as it is.
std::string tr(const char* japanese, std::initializer_list<std::string_view> parts);

// Marks a literal of a table as a player's text that is translated where it is shown, by `tr`.
constexpr const char* mark(const char* japanese) {
  return japanese;
}

// Replaces the placeholders %1 to %9 of a Shift-JIS pattern by the parts in order.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> parts);
std::string fill(std::string_view pattern, std::span<const std::string_view> parts);

}  // namespace text
