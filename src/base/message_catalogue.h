#pragma once
// A compiled message catalogue (the .mo format of gettext): the translation of each text,
// keyed by the text in the game's own language. Read by a small reader of our own that checks
// every offset and length against the file before it reads, and refuses a file it cannot read
// whole.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace text {

// Each original text (UTF-8) with its translation in Shift-JIS.
using MessageCatalogue = std::unordered_map<std::string, std::string>;

// The largest catalogue read; the game's own is a few kilobytes. The texts taken from it add up
// to no more either: entries may point into one another's bytes, and a file of entries that all
// point at parts of one long string would otherwise make its size many times over.
constexpr std::size_t kMaxCatalogueBytes = std::size_t{1} << 20;

// The entries of a .mo file, in either byte order. The header entry (the empty original) and
// empty translations are left out. Nothing, with what is wrong in `error`, for a file that is
// too large, cut short, of another format or revision, whose strings lie outside it or lack
// their terminating zero, whose originals repeat, whose translation Shift-JIS cannot hold, or
// whose texts taken add up to more than kMaxCatalogueBytes.
std::optional<MessageCatalogue> read_message_catalogue(std::string_view bytes, std::string& error);

}  // namespace text
