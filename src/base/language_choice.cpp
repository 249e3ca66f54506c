/*
 * Picks the language from the locale variables, and turns languages into their short names and
 * back; language_named matches exactly, so "ja_JP" names none.
 */
#include "base/language_choice.h"

namespace text {
namespace {

// The language part of a locale name: "ja" of "ja_JP.UTF-8@x", "C" of "C.UTF-8".
std::string_view language_part(std::string_view locale) {
  return locale.substr(0, locale.find_first_of("_.@"));
}

}  // namespace

Language language_of_environment(const LocaleEnvironment& environment) {
  // Without a colon, find gives npos and the whole value stays; ":ja" has an empty first item, so
  // LC_ALL is asked next.
  std::string_view first = environment.language.substr(0, environment.language.find(':'));
  for (std::string_view value :
       {first, environment.lc_all, environment.lc_messages, environment.lang}) {
    if (value.empty()) continue;
    std::string_view language = language_part(value);
    if (language == "ja" || language == "C" || language == "POSIX") return Language::kJapanese;
    // Ends the search at the first non-empty value: LC_ALL "de_DE" gives English even when LANG is
    // "ja_JP".
    return Language::kEnglish;
  }
  return Language::kJapanese;
}

std::optional<Language> language_named(std::string_view name) {
  if (name == "ja") return Language::kJapanese;
  if (name == "en") return Language::kEnglish;
  return std::nullopt;
}

std::string_view name_of(Language language) {
  return language == Language::kJapanese ? "ja" : "en";
}

}  // namespace text
