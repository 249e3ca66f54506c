#pragma once
// Which language the player's desktop asks for, and the names of the languages on the command
// line and in the settings file.

#include <optional>
#include <string_view>

#include "base/translation.h"

namespace text {

// The locale variables in the order they decide: LANGUAGE (its first item), LC_ALL,
// LC_MESSAGES, LANG. Empty for an unset one.
struct LocaleEnvironment {
  std::string_view language;
  std::string_view lc_all;
  std::string_view lc_messages;
  std::string_view lang;
};

// The first of the variables that is set and not empty decides: Japanese ("ja", "ja_JP.UTF-8")
// gives Japanese, and so do "C" and "POSIX" (with or without an encoding) and none at all; any
// other language gives English.
Language language_of_environment(const LocaleEnvironment& environment);

// "ja" and "en", as the option --language and the settings file write them.
std::optional<Language> language_named(std::string_view name);
std::string_view name_of(Language language);

}  // namespace text
