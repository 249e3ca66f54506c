/*
 * Finds which catalogue entry made a text already on display and builds that entry again in the
 * current language. TextSwitcher first checks what it last gave the place, and otherwise calls
 * retranslated, which sets up a Retranslation for one pair of languages. Its lines() offers the
 * whole text and then shorter runs of lines to whole(), which matches the entries' patterns and
 * passes the parts to fill. Parts and lines are views into the shown string, so that string must
 * outlive the work.
 */
#include "base/retranslation.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "base/sjis.h"

namespace text {
namespace {

// One slot per digit that is_placeholder accepts: %1 uses slot 0 and %9 slot 8.
constexpr std::size_t kMaxParts = 9;
using Parts = std::array<std::optional<std::string_view>, kMaxParts>;

// A text of the catalogue in both languages.
struct Entry {
  const std::string* japanese;
  const std::string* english;
};

const std::string& in(const Entry& entry, Language language) {
  return language == Language::kEnglish ? *entry.english : *entry.japanese;
}

// Every entry, by its original's bytes.
std::vector<Entry> entries() {
  std::vector<Entry> all;
  for_each_translation([&all](const std::string& japanese, const std::string& english) {
    // Runs with the catalogue's mutex held, so nothing here may take it again; sjis::lit locks
    // only its own.
    all.push_back({&sjis::lit(japanese.c_str()), &english});
  });
  std::sort(all.begin(), all.end(),
            [](const Entry& a, const Entry& b) { return *a.japanese < *b.japanese; });
  return all;
}

bool is_placeholder(std::string_view pattern, std::size_t at) {
  return pattern[at] == '%' && at + 1 < pattern.size() && pattern[at + 1] >= '1' &&
         pattern[at + 1] <= '9';
}

// Whether `shown` is `pattern` with its placeholders filled, each by a non-empty part that stays
// the same where a placeholder repeats; the parts are put in `parts`.
bool matches(std::string_view pattern, std::string_view shown, Parts& parts) {
  if (pattern.empty()) return shown.empty();
  if (is_placeholder(pattern, 0)) {
    std::optional<std::string_view>& part = parts[static_cast<std::size_t>(pattern[1] - '1')];
    const std::string_view rest = pattern.substr(2);
    if (part) return shown.starts_with(*part) && matches(rest, shown.substr(part->size()), parts);
    // The shortest part is tried first and lengthened until the rest fits: "%1-%2" on "a-b-c"
    // gives "a" and "b-c".
    for (std::size_t length = 1; length <= shown.size(); ++length) {
      part = shown.substr(0, length);
      if (matches(rest, shown.substr(length), parts)) return true;
    }
    // Frees the slot for an earlier placeholder's next try; a leftover value would be taken as
    // already fixed.
    part.reset();
    return false;
  }
  const std::size_t width =
      sjis::is_lead_byte(static_cast<unsigned char>(pattern[0])) && pattern.size() > 1 ? 2 : 1;
  // A shown text that is too short fails this comparison first, which keeps the substr below from
  // throwing.
  return shown.substr(0, width) == pattern.substr(0, width) &&
         matches(pattern.substr(width), shown.substr(width), parts);
}

// Bytes outside the placeholders: "%1の攻撃" takes 8 bytes in Shift-JIS, 6 of them literal.
std::size_t literal_size(std::string_view pattern) {
  std::size_t size = pattern.size();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (sjis::is_lead_byte(static_cast<unsigned char>(pattern[i]))) {
      ++i;
    } else if (is_placeholder(pattern, i)) {
      size -= 2;
      ++i;
    }
  }
  return size;
}

class Retranslation {
 public:
  Retranslation(Language from, Language to) : from_(from), to_(to), entries_(entries()) {}

  // The whole text anew, when one entry makes it: an entry without placeholders first, else
  // the one that leaves the least to its parts.
  std::optional<std::string> whole(std::string_view shown) const {
    const Entry* best = nullptr;
    Parts best_parts;
    std::size_t best_literal = 0;
    for (const Entry& entry : entries_) {
      const std::string& pattern = in(entry, from_);
      if (pattern == shown) return in(entry, to_);
      Parts parts;
      const std::size_t literal = literal_size(pattern);
      // Starting from 0 shuts out patterns made only of placeholders, which would fit almost
      // anything. On a tie the earlier entry stays.
      if (literal > best_literal && matches(pattern, shown, parts)) {
        best = &entry;
        best_parts = parts;
        best_literal = literal;
      }
    }
    if (best == nullptr) return std::nullopt;
    std::vector<std::string> anew;
    // Unused slots become empty strings, so each part keeps the index of its number.
    for (const std::optional<std::string_view>& part : best_parts) {
      anew.push_back(part ? plain(*part) : std::string());
    }
    // Taken only once `anew` is complete, since its growth could move the strings.
    std::vector<std::string_view> views(anew.begin(), anew.end());
    return fill(in(*best, to_), views);
  }

  // The text anew: whole, else its lines in the longest runs that an entry makes.
  std::string lines(std::string_view shown) const {
    if (std::optional<std::string> made = whole(shown)) return *made;
    std::vector<std::string_view> line;
    for (std::size_t start = 0;;) {
      const std::size_t end = shown.find('\r', start);
      line.push_back(shown.substr(start, end == std::string_view::npos ? end : end - start));
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
    if (line.size() == 1) return std::string(shown);
    std::string out;
    for (std::size_t first = 0; first < line.size();) {
      // For lines A, B, C the runs tried are A-C, A-B, then A. If none is made, `last` ends at
      // first + 1, so A is copied unchanged and the loop moves on.
      std::size_t last = line.size();
      std::optional<std::string> made = whole(joined(line, first, last));
      while (!made && last > first + 1) made = whole(joined(line, first, --last));
      if (first > 0) out += '\r';
      out += made ? *made : std::string(line[first]);
      first = last;
    }
    return out;
  }

 private:
  // A part anew when it is a text of the catalogue without placeholders (a name), else as is.
  std::string plain(std::string_view part) const {
    for (const Entry& entry : entries_) {
      if (in(entry, from_) == part) return in(entry, to_);
    }
    return std::string(part);
  }

  static std::string_view joined(const std::vector<std::string_view>& line, std::size_t first,
                                 std::size_t last) {
    // Works because all lines are views into one buffer, so the run includes the "\r" between
    // them.
    const char* begin = line[first].data();
    const char* end = line[last - 1].data() + line[last - 1].size();
    return {begin, static_cast<std::size_t>(end - begin)};
  }

  Language from_;
  Language to_;
  std::vector<Entry> entries_;
};

}  // namespace

std::string retranslated(const std::string& shown, Language shown_in) {
  if (shown.empty() || shown_in == language()) return shown;
  return Retranslation(shown_in, language()).lines(shown);
}

std::string TextSwitcher::operator()(const std::string& place, Language shown_in) {
  auto last = last_.find(&place);
  // Holds only if the caller has stored the previous result in `place`; a text changed since then
  // is looked up afresh.
  std::string anew = last != last_.end() && last->second.after == place
                         ? last->second.before
                         : retranslated(place, shown_in);
  if (anew != place) last_[&place] = {place, anew};
  return anew;
}

}  // namespace text
