/*
 * Reads a sound recipe into settings and a list of tones; no samples are computed here. Each
 * "note" line becomes one tone, built from defaults that its key=value words overwrite. The end of
 * the latest note is carried from line to line, so that a note without "at" can follow on. Unknown
 * words and a recipe without notes end in a SourceError.
 */
#include "datagen/sound_recipe.h"

#include <map>

#include "datagen/source_file.h"

namespace datagen {
namespace {

Wave parse_wave(const std::string& word, const std::filesystem::path& file, int line) {
  static const std::map<std::string, Wave> waves = {{"sine", Wave::sine},
                                                    {"square", Wave::square},
                                                    {"triangle", Wave::triangle},
                                                    {"saw", Wave::saw},
                                                    {"noise", Wave::noise}};
  auto wave = waves.find(word);
  if (wave == waves.end()) throw SourceError(file, line, "no wave \"" + word + "\"");
  return wave->second;
}

// "880>440" splits at index 3 into start 880 and end 440. Without ">" the position is npos, so the
// first part is the whole value, and the end is set equal to the start to hold the pitch steady.
void parse_freq(Tone& tone, const std::string& value, const std::filesystem::path& file, int line) {
  auto glide = value.find('>');
  tone.freq_start = parse_double(value.substr(0, glide), 1, 20000, file, line);
  tone.freq_end = glide == std::string::npos
                      ? tone.freq_start
                      : parse_double(value.substr(glide + 1), 1, 20000, file, line);
}

// A key given twice keeps its last value. The flag placed is raised by "at" alone, because at_ms
// is 0 both by default and for a note put at the very start.
void set_setting(Tone& tone, bool& placed, const std::string& key, const std::string& value,
                 const std::filesystem::path& file, int line) {
  constexpr double kLongest = 10000;
  if (key == "len") {
    tone.len_ms = parse_double(value, 1, kLongest, file, line);
  } else if (key == "at") {
    tone.at_ms = parse_double(value, 0, kLongest, file, line);
    placed = true;
  } else if (key == "wave") {
    tone.wave = parse_wave(value, file, line);
  } else if (key == "freq") {
    parse_freq(tone, value, file, line);
  } else if (key == "vol") {
    tone.volume = parse_double(value, 0, 1, file, line);
  } else if (key == "attack") {
    tone.attack_ms = parse_double(value, 0, kLongest, file, line);
  } else if (key == "release") {
    tone.release_ms = parse_double(value, 0, kLongest, file, line);
  } else if (key == "vibrato") {
    tone.vibrato_hz = parse_double(value, 0, 100, file, line);
  } else if (key == "depth") {
    tone.vibrato_depth = parse_double(value, 0, 12, file, line);
  } else if (key == "duty") {
    tone.duty = parse_double(value, 0.05, 0.95, file, line);
  } else {
    throw SourceError(file, line, "no note setting \"" + key + "\"");
  }
}

Tone parse_tone(const std::vector<std::string>& words, double previous_end,
                const std::filesystem::path& file, int line) {
  Tone tone;
  bool placed = false;
  // Word 0 is "note" itself, so the settings begin at 1.
  for (std::size_t i = 1; i < words.size(); ++i) {
    // Splits at the first "=", and a word without one is refused.
    auto eq = words[i].find('=');
    if (eq == std::string::npos) throw SourceError(file, line, "expected key=value");
    set_setting(tone, placed, words[i].substr(0, eq), words[i].substr(eq + 1), file, line);
  }
  // The smallest length accepted is 1, so 0 can only mean that "len" was not given.
  if (tone.len_ms == 0) throw SourceError(file, line, "a note needs len=MS");
  if (!placed) tone.at_ms = previous_end;
  return tone;
}

}  // namespace

SoundRecipe read_sound_recipe(const std::filesystem::path& file) {
  SoundRecipe recipe;
  double previous_end = 0;
  for (const auto& line : read_source(file)) {
    if (is_blank_or_comment(line.text)) continue;
    auto words = split_words(line.text);
    if (words[0] == "bits" && words.size() == 2) {
      recipe.bits = parse_int(words[1], 8, 16, file, line.number);
      // The range check above still lets 9 to 15 through.
      if (recipe.bits != 8 && recipe.bits != 16) {
        throw SourceError(file, line.number, "bits must be 8 or 16");
      }
    } else if (words[0] == "rate" && words.size() == 2) {
      recipe.rate = parse_int(words[1], 8000, 48000, file, line.number);
    } else if (words[0] == "note") {
      recipe.tones.push_back(parse_tone(words, previous_end, file, line.number));
      // This is the end of the note on the latest line, not the furthest end so far: after a note
      // of 500 ms, a note with at=0 len=60 makes the next one start at 60.
      previous_end = recipe.tones.back().at_ms + recipe.tones.back().len_ms;
    } else {
      throw SourceError(file, line.number, "expected \"bits\", \"rate\" or \"note\"");
    }
  }
  if (recipe.tones.empty()) throw SourceError(file, 0, "no note");
  return recipe;
}

}  // namespace datagen
