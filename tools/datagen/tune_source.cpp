/*
 * Parses a text score into a tune of timed notes. Header lines set tempo and time signature; each
 * "track" line then opens a track whose following words are gathered as tokens. When the next
 * track begins or the file ends, the gathered tokens have their repeats written out and are played
 * in order to give notes their start ticks. The first track sets the tune's length, and every
 * later one must match it.
 */
#include "datagen/tune_source.h"

#include <cctype>
#include <map>

#include "datagen/source_file.h"

namespace datagen {
namespace {

// A word of the score with its source line, kept so that a fault found after repeats are expanded
// still points at the line written.
struct Token {
  std::string text;
  int line = 0;
};

const std::map<std::string, int>& drum_keys() {
  static const std::map<std::string, int> keys = {
      {"kick", 36},  {"rim", 37},  {"snare", 38}, {"clap", 39},  {"ltom", 45},
      {"hat", 42},   {"phat", 44}, {"ohat", 46},  {"mtom", 47},  {"htom", 50},
      {"crash", 49}, {"ride", 51}, {"tamb", 54},  {"cow", 56},   {"shaker", 70},
      {"tri", 81},   {"bell", 53}, {"wood", 76},  {"splash", 55}};
  return keys;
}

int note_key(const std::string& name, const std::filesystem::path& file, int line) {
  // Drum names are tried first, so "crash" or "bell" is not read as a pitch; the note letters are
  // capitals only.
  auto drum = drum_keys().find(name);
  if (drum != drum_keys().end()) return drum->second;
  // Semitones above C within one octave.
  static const std::map<char, int> steps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                            {'G', 7}, {'A', 9}, {'B', 11}};
  auto step = name.empty() ? steps.end() : steps.find(name[0]);
  if (step == steps.end()) throw SourceError(file, line, "no pitch \"" + name + "\"");
  int key = step->second;
  std::size_t i = 1;
  if (i < name.size() && name[i] == '#')
    ++key, ++i;
  else if (i < name.size() && name[i] == 'b')
    --key, ++i;
  // What remains must be the octave, and a missing one is a fault because the word is then empty.
  int octave = parse_int(name.substr(i), -1, 9, file, line);
  // Octave -1 starts at key 0, so C4 is 0 + 5 * 12 = 60 and Bb3 is 11 - 1 + 4 * 12 = 58.
  key += (octave + 1) * 12;
  // The octave limits alone are not enough: G9 is 127, but G#9 would be 128 and Cb-1 would be -1.
  if (key < 0 || key > 127) throw SourceError(file, line, "pitch out of range: " + name);
  return key;
}

// Takes the part after the slash: "8" is an eighth, "8." one and a half times as long, "8t" two
// thirds of it.
int note_length(const std::string& text, const std::filesystem::path& file, int line) {
  std::string digits = text;
  char mark = digits.empty() ? '\0' : digits.back();
  if (mark == '.' || mark == 't') digits.pop_back();
  int division = parse_int(digits, 1, 32, file, line);
  // A whole note must divide evenly into the plain length, or rounding would shift the notes that
  // follow.
  if (kTicksPerQuarter * 4 % division != 0) {
    throw SourceError(file, line, "no note length /" + text);
  }
  int ticks = kTicksPerQuarter * 4 / division;
  if (mark == '.') return ticks * 3 / 2;
  if (mark == 't') return ticks * 2 / 3;
  return ticks;
}

// Writes out every "[ ... ]xN" group, nested groups included. open_line is the line of the
// "[" whose group is being read, 0 outside any group.
std::vector<Token> expand_repeats(const std::vector<Token>& tokens, std::size_t& i,
                                  const std::filesystem::path& file, int open_line) {
  std::vector<Token> out;
  while (i < tokens.size()) {
    // The index is shared with the nested calls, so reading goes on behind a group once it has
    // been read.
    const Token& token = tokens[i++];
    if (token.text == "[") {
      auto body = expand_repeats(tokens, i, file, token.line);
      // A nested call returns only just after its "]xN" (otherwise it throws), so the token before
      // i is that closing one.
      const Token& close = tokens[i - 1];
      int times = parse_int(close.text.substr(2), 1, 64, file, close.line);
      // The body is already expanded: "[ C4 [ D4 ]x2 ]x3" gives C4 D4 D4 three times, nine tokens.
      // Bar lines are copied along and checked on each pass.
      for (int k = 0; k < times; ++k) out.insert(out.end(), body.begin(), body.end());
    } else if (token.text.rfind("]x", 0) == 0) {
      // Line numbers start at 1, so 0 marks the outermost level, where no group is open.
      if (open_line == 0) throw SourceError(file, token.line, "\"]\" without \"[\"");
      return out;
    } else {
      out.push_back(token);
    }
  }
  if (open_line != 0) throw SourceError(file, open_line, "\"[\" without \"]xN\"");
  return out;
}

// Plays one track's expanded tokens into its note list. Position, note length and velocity carry
// over from token to token, so the tokens must come in score order. A new writer per track brings
// back the starting values.
class TrackWriter {
 public:
  TrackWriter(TuneTrack& track, int bar_length, const std::filesystem::path& file)
      : track_(track), bar_length_(bar_length), file_(file) {}

  void play(const Token& token) {
    if (token.text == "|") {
      check_bar(token.line);
    } else if (token.text[0] == 'v' && token.text.size() > 1 &&
               std::isdigit(static_cast<unsigned char>(token.text[1]))) {
      velocity_ = parse_int(token.text.substr(1), 1, 127, file_, token.line);
    } else {
      note(token);
    }
  }

  int length() const { return tick_; }

 private:
  // Compares the ticks since the last bar line with a full bar. Bars are checked only where "|" is
  // written: a "|" at the very start is a fault, and ticks after the last one go unchecked.
  void check_bar(int line) {
    if (tick_ - last_bar_ != bar_length_) {
      throw SourceError(file_, line,
                        "bar of " + std::to_string(tick_ - last_bar_) + " ticks, expected " +
                            std::to_string(bar_length_));
    }
    last_bar_ = tick_;
  }

  void note(const Token& token) {
    auto slash = token.text.find('/');
    if (slash != std::string::npos) {
      // Stored in the member, so later notes without a slash keep this length: in "C4/8 D4" both
      // are eighths. A rest sets it too.
      length_ = note_length(token.text.substr(slash + 1), file_, token.line);
    }
    std::string pitches = token.text.substr(0, slash);
    if (pitches != "r") {
      std::size_t start = 0;
      while (true) {
        auto plus = pitches.find('+', start);
        // For the last pitch plus is npos, and the oversized count simply takes the rest of the
        // string.
        int key = note_key(pitches.substr(start, plus - start), file_, token.line);
        track_.notes.push_back({tick_, length_, key, velocity_});
        if (plus == std::string::npos) break;
        start = plus + 1;
      }
    }
    // Moves on once per token, so the pitches of "C4+E4+G4" share one start tick, and a rest adds
    // time without a note.
    tick_ += length_;
  }

  // Refers to an element of the tune's track vector, so no track may be added while the writer is
  // in use.
  TuneTrack& track_;
  int bar_length_;
  const std::filesystem::path& file_;
  int tick_ = 0;
  int last_bar_ = 0;
  int length_ = kTicksPerQuarter;
  int velocity_ = 90;
};

void read_track_setting(TuneTrack& track, const std::string& word,
                        const std::filesystem::path& file, int line) {
  auto eq = word.find('=');
  // Without "=" the whole word becomes the key and the value is empty, which the number parser
  // refuses for a known key.
  std::string key = word.substr(0, eq);
  std::string value = eq == std::string::npos ? "" : word.substr(eq + 1);
  if (key == "program") {
    track.program = parse_int(value, 1, 128, file, line);
  } else if (key == "channel") {
    track.channel = parse_int(value, 1, 16, file, line);
  } else if (key == "volume") {
    track.volume = parse_int(value, 0, 127, file, line);
  } else if (key == "pan") {
    track.pan = parse_int(value, 0, 127, file, line);
  } else {
    throw SourceError(file, line, "no track setting \"" + word + "\"");
  }
}

void read_time(Tune& tune, const std::string& word, const std::filesystem::path& file, int line) {
  auto slash = word.find('/');
  if (slash == std::string::npos) throw SourceError(file, line, "expected \"time N/M\"");
  tune.beats_per_bar = parse_int(word.substr(0, slash), 1, 16, file, line);
  tune.beat_unit = parse_int(word.substr(slash + 1), 1, 16, file, line);
  if (tune.beat_unit != 2 && tune.beat_unit != 4 && tune.beat_unit != 8) {
    throw SourceError(file, line, "the beat must be 2, 4 or 8");
  }
}

// Closes the track opened last. It must run before another track is added, because it writes to
// the last element.
void finish_track(Tune& tune, std::vector<Token>& tokens, const std::filesystem::path& file,
                  int track_line) {
  // The first "track" line arrives with no track to close.
  if (tune.tracks.empty()) return;
  std::size_t i = 0;
  auto played = expand_repeats(tokens, i, file, 0);
  // The bar in ticks, divided last: 6/8 gives 6 * 4 / 8 = 3 quarters, 3/4 also gives 3.
  TrackWriter writer(tune.tracks.back(), tune.beats_per_bar * kTicksPerQuarter * 4 / tune.beat_unit,
                     file);
  for (const auto& token : played) writer.play(token);
  if (tune.tracks.size() == 1) {
    tune.length = writer.length();
  } else if (writer.length() != tune.length) {
    throw SourceError(file, track_line,
                      "track of " + std::to_string(writer.length()) +
                          " ticks, the first track has " + std::to_string(tune.length));
  }
  // The next track collects its tokens in the same vector.
  tokens.clear();
}

}  // namespace

Tune read_tune(const std::filesystem::path& file) {
  Tune tune;
  tune.title = file.stem().string();
  std::vector<Token> tokens;
  // The line of the open track's heading, named when its length does not match.
  int track_line = 0;
  for (const auto& line : read_source(file)) {
    if (is_blank_or_comment(line.text)) continue;
    auto words = split_words(line.text);
    if (words[0] == "track" && words.size() >= 2) {
      finish_track(tune, tokens, file, track_line);
      track_line = line.number;
      tune.tracks.push_back({words[1], 1, 1, 100, 64, {}});
      for (std::size_t i = 2; i < words.size(); ++i) {
        read_track_setting(tune.tracks.back(), words[i], file, line.number);
      }
    } else if (tune.tracks.empty() && words[0] == "tempo" && words.size() == 2) {
      tune.tempo = parse_int(words[1], 20, 300, file, line.number);
    } else if (tune.tracks.empty() && words[0] == "time" && words.size() == 2) {
      read_time(tune, words[1], file, line.number);
    } else if (tune.tracks.empty()) {
      throw SourceError(file, line.number, "expected \"tempo\", \"time\" or \"track\"");
    } else {
      // Line ends are dropped, so a bar or a repeat group may run over several lines.
      for (const auto& word : words) tokens.push_back({word, line.number});
    }
  }
  // No further "track" line follows the last track, so it is closed here.
  finish_track(tune, tokens, file, track_line);
  // Length counts rests as well, so a tune made of rests alone passes.
  if (tune.tracks.empty() || tune.length == 0) throw SourceError(file, 0, "no notes");
  return tune;
}

}  // namespace datagen
