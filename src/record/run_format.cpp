#include "record/run_format.h"

namespace record {

std::string header_text(const RunHeader& header) {
  return std::string(kRunFormatKey) + " " + std::to_string(kRunFormatVersion) + "\n" + "game " +
         header.game_version + "\n" + "seed " + std::to_string(header.seed) + "\n" + "language " +
         header.language + "\n" + "save " + header.save_sha256 + "\n" + "data " +
         header.data_sha256 + "\n";
}

std::string footer_text(const std::string& saved_sha256, std::uint64_t draws) {
  return "saved " + saved_sha256 + "\n" + "draws " + std::to_string(draws) + "\n";
}

}  // namespace record
