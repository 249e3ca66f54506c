/*
 * Loads the English catalogue before the language changes, so English is set only once a catalogue
 * is in use; a failure sets Japanese and hands back the reason instead.
 */
#include "state/language_files.h"

#include "base/file_io.h"
#include "base/message_catalogue.h"
#include "state/paths.h"

namespace state {

std::optional<std::string> use_language(const std::filesystem::path& data_folder,
                                        text::Language language) {
  const std::filesystem::path file = english_catalogue_file(data_folder);
  if (language == text::Language::kEnglish && !text::use_kept_english_catalogue(file.string())) {
    std::string bytes;
    base::FileResult read = base::read_file(file, bytes);
    std::string error;
    std::optional<text::MessageCatalogue> catalogue;
    if (read.ok) catalogue = text::read_message_catalogue(bytes, error);
    if (!catalogue) {
      text::set_language(text::Language::kJapanese);
      // A file that could not be read explains itself through read.reason, one that was read but
      // gave no catalogue through error.
      std::string why = read.ok ? error : read.reason;
      return file.string() + ": " + why + "; the game stays in Japanese";
    }
    text::use_english_catalogue(std::move(*catalogue), file.string());
  }
  text::set_language(language);
  return std::nullopt;
}

}  // namespace state
