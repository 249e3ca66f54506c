#pragma once
// The run file: one session of the game, written as it is played. A header of `key value`
// lines, in this order:
//   zandoria-run 1     the format's version
//   game VERSION       the game's version
//   seed N             the seed of the random source, 0 to 18446744073709551615
//   language ja|en     the language played
//   save HASH|none     SHA-256 of my.dat as the session began, none without one
//   data HASH          SHA-256 of the data files (record/game_hashes.h)
// then the replay tool's script lines, each as it reached the game (`click NAME`, `answer
// yes|no`, `close`, `language ja|en` where the player switched the language, and `# key NAME`
// before the press of a key), and at the end of the session
//   saved HASH|none    SHA-256 of my.dat as the session left it
//   draws N            the random numbers the session drew
// Every line is printable ASCII and ends with a line feed.

#include <cstdint>
#include <string>
#include <string_view>

namespace record {

inline constexpr int kRunFormatVersion = 1;
inline constexpr const char* kRunFormatKey = "zandoria-run";
// What a missing save is hashed as.
inline constexpr const char* kNoSave = "none";

struct RunHeader {
  std::string game_version;
  std::uint64_t seed = 0;
  std::string language = "ja";
  std::string save_sha256;  // or kNoSave
  std::string data_sha256;
};

// The text as a run file may hold it: printable ASCII as it is, every other character of UTF-8
// as U+ and its code point's (at least four) hexadecimal digits, every byte that is no UTF-8
// as \x and its two.
std::string printable_ascii(std::string_view utf8);

// The header's lines, each with its line feed.
std::string header_text(const RunHeader& header);
// The closing lines, each with its line feed.
std::string footer_text(const std::string& saved_sha256, std::uint64_t draws);

}  // namespace record
