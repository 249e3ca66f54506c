#include "state/language_files.h"

#include "base/file_io.h"
#include "base/message_catalogue.h"
#include "base/sjis.h"
#include "state/paths.h"

namespace state {

std::optional<std::string> use_language(const std::filesystem::path& data_folder,
                                        text::Language language) {
  if (language == text::Language::kEnglish) {
    const std::filesystem::path file = english_catalogue_file(data_folder);
    std::string bytes;
    base::FileResult read = base::read_file(file, bytes);
    std::string error;
    std::optional<text::MessageCatalogue> catalogue;
    if (read.ok) catalogue = text::read_message_catalogue(bytes, error);
    if (!catalogue) {
      text::set_language(text::Language::kJapanese);
      std::string why = read.ok ? error : sjis::to_utf8(read.message);
      return file.string() + ": " + why + "; the game stays in Japanese";
    }
    text::use_english_catalogue(std::move(*catalogue));
  }
  text::set_language(language);
  return std::nullopt;
}

}  // namespace state
