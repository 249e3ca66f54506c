// Feeds arbitrary bytes to the reader of the translation catalogue, with its size limit, and
// translates through what it accepts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/message_catalogue.h"
#include "base/sjis.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > text::kMaxCatalogueBytes) return 0;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto catalogue = text::read_message_catalogue(bytes, error);
  if (!catalogue) {
    if (error.empty()) std::abort();
    return 0;
  }
  for (const auto& [original, translation] : *catalogue) {
    if (original.empty() || translation.empty()) std::abort();
    sjis::to_utf8(translation);
  }
  return 0;
}
