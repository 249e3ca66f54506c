#include "datagen/pixel_art.h"

#include <vector>

#include "datagen/source_file.h"

namespace datagen {
namespace {

// The key must be a single byte, so a character that takes several bytes in UTF-8 does not pass.
bool is_palette_line(const std::vector<std::string>& words) {
  return words.size() == 2 && words[0].size() == 1;
}

std::uint32_t parse_colour(const std::string& word, const std::filesystem::path& file, int line) {
  if (word == "none") return kTransparent;
  // Checked before the conversion because std::stoul would also take a sign or stop quietly at the
  // first bad character.
  if (word.size() != 6 || word.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
    throw SourceError(file, line, "\"" + word + "\" is no colour RRGGBB nor \"none\"");
  }
  return static_cast<std::uint32_t>(std::stoul(word, nullptr, 16));
}

void add_colour(Palette& palette, const std::vector<std::string>& words,
                const std::filesystem::path& file, int line) {
  // Assignment replaces an earlier entry, which is how a picture's own line wins over the shared
  // palette.
  palette[words[0][0]] = parse_colour(words[1], file, line);
}

}  // namespace

Palette read_palette(const std::filesystem::path& file) {
  Palette palette;
  for (const auto& line : read_source(file)) {
    if (is_blank_or_comment(line.text)) continue;
    auto words = split_words(line.text);
    if (!is_palette_line(words)) {
      throw SourceError(file, line.number, "expected \"c RRGGBB\" or \"c none\"");
    }
    add_colour(palette, words, file, line.number);
  }
  return palette;
}

Image read_pixel_art(const std::filesystem::path& file, const Palette& shared) {
  Palette palette = shared;
  int scale = 1;
  auto lines = read_source(file);
  auto row = lines.begin();
  // The iterator outlives the loop: it stops on the "grid" line, and the rows are read on from
  // there.
  for (; row != lines.end(); ++row) {
    if (is_blank_or_comment(row->text)) continue;
    auto words = split_words(row->text);
    if (words.size() == 1 && words[0] == "grid") break;
    if (words.size() == 2 && words[0] == "scale") {
      scale = parse_int(words[1], 1, 16, file, row->number);
    } else if (is_palette_line(words)) {
      add_colour(palette, words, file, row->number);
    } else {
      throw SourceError(file, row->number, "expected \"scale N\", \"c RRGGBB\" or \"grid\"");
    }
  }
  if (row == lines.end()) throw SourceError(file, 0, "no \"grid\" line");

  Image image;
  // Comments are no longer skipped here and blanks count as cells, so a trailing space makes a row
  // one cell wider.
  for (++row; row != lines.end() && !row->text.empty(); ++row) {
    // While the height is 0 no width is set yet; the first row fixes it.
    if (image.height > 0 && static_cast<int>(row->text.size()) != image.width) {
      throw SourceError(file, row->number,
                        "row of " + std::to_string(row->text.size()) +
                            " cells, the first row has " + std::to_string(image.width));
    }
    image.width = static_cast<int>(row->text.size());
    for (char cell : row->text) {
      auto colour = palette.find(cell);
      if (colour == palette.end()) {
        throw SourceError(file, row->number, std::string("no colour for '") + cell + "'");
      }
      image.pixels.push_back(colour->second);
    }
    ++image.height;
  }
  // Only empty lines may follow; even a line of blanks is a fault.
  for (; row != lines.end(); ++row) {
    if (!row->text.empty()) throw SourceError(file, row->number, "text after the grid's end");
  }
  if (image.height == 0 || image.width == 0) throw SourceError(file, 0, "empty grid");
  return enlarge(image, scale);
}

}  // namespace datagen
