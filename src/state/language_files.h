#pragma once
// Puts the game into a language: English takes its catalogue from the data folder
// (en/messages.mo) first, read once and kept for the switches that come back to it.

#include <filesystem>
#include <optional>
#include <string>

#include "base/translation.h"

namespace state {

// Sets the language in which texts are given. A catalogue that cannot be read leaves the game
// in Japanese; what went wrong comes back, in English, for standard error.
std::optional<std::string> use_language(const std::filesystem::path& data_folder,
                                        text::Language language);

}  // namespace state
