#include "base/message_catalogue.h"

#include <cstdint>
#include <stdexcept>

#include "base/sjis.h"

namespace text {
namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::size_t kHeaderBytes = 20;  // magic, revision, count, the two tables' offsets
constexpr std::size_t kEntryBytes = 8;    // length, offset

struct Reader {
  std::string_view bytes;
  bool swapped = false;

  // The 32-bit word at offset; the caller has checked that it lies inside.
  std::uint32_t word(std::size_t offset) const {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      auto byte = static_cast<std::uint8_t>(bytes[offset + (swapped ? i : 3 - i)]);
      value = value << 8 | byte;
    }
    return value;
  }

  // The string of the table entry at entry_offset, or nothing when it lies outside the file or
  // lacks its terminating zero.
  std::optional<std::string_view> string_at(std::size_t entry_offset) const {
    std::size_t length = word(entry_offset);
    std::size_t offset = word(entry_offset + 4);
    if (offset > bytes.size() || length >= bytes.size() - offset) return std::nullopt;
    if (bytes[offset + length] != '\0') return std::nullopt;
    return bytes.substr(offset, length);
  }
};

// True when a table of count entries at offset lies inside the file.
bool table_fits(std::size_t size, std::size_t offset, std::size_t count) {
  return offset <= size && count <= (size - offset) / kEntryBytes;
}

}  // namespace

std::optional<MessageCatalogue> read_message_catalogue(std::string_view bytes, std::string& error) {
  auto refuse = [&error](const char* why) {
    error = why;
    return std::nullopt;
  };
  if (bytes.size() > kMaxCatalogueBytes) return refuse("the catalogue is too large");
  if (bytes.size() < kHeaderBytes) return refuse("the catalogue is cut short");
  Reader reader{bytes};
  if (reader.word(0) != kMagic) {
    reader.swapped = true;
    if (reader.word(0) != kMagic) return refuse("not a message catalogue");
  }
  if (reader.word(4) >> 16 != 0) return refuse("a catalogue of an unknown revision");
  std::size_t count = reader.word(8);
  std::size_t originals = reader.word(12);
  std::size_t translations = reader.word(16);
  if (!table_fits(bytes.size(), originals, count) ||
      !table_fits(bytes.size(), translations, count)) {
    return refuse("the catalogue's tables lie outside it");
  }
  MessageCatalogue catalogue;
  std::size_t taken_bytes = 0;
  for (std::size_t i = 0; i < count; ++i) {
    std::optional<std::string_view> original = reader.string_at(originals + i * kEntryBytes);
    std::optional<std::string_view> translation = reader.string_at(translations + i * kEntryBytes);
    if (!original || !translation) return refuse("a text of the catalogue lies outside it");
    if (original->empty() || translation->empty()) continue;
    // Checked before anything is copied or converted, so that the work stays within the cap.
    taken_bytes += original->size() + translation->size();
    if (taken_bytes > kMaxCatalogueBytes) {
      return refuse("the catalogue's texts add up to more than its largest size");
    }
    std::string converted;
    try {
      converted = sjis::from_utf8(*translation);
    } catch (const std::invalid_argument&) {
      return refuse("a translation holds a character Shift-JIS cannot hold");
    }
    if (!catalogue.emplace(*original, std::move(converted)).second) {
      return refuse("a text appears twice in the catalogue");
    }
  }
  return catalogue;
}

}  // namespace text
