#include "base/translation.h"

#include <atomic>
#include <list>
#include <mutex>

#include "base/sjis.h"

namespace text {
namespace {

std::atomic<Language> current{Language::kJapanese};

// A catalogue with where it was read, empty when it was not read from a file.
struct Taken {
  MessageCatalogue catalogue;
  std::string source;
};

// Every catalogue taken stays, so that a text given out of one stays valid; only the last is
// used. One read from a file is kept once: a switch back to it puts it last again.
struct Catalogues {
  std::mutex mutex;
  std::list<Taken> taken;
};

Catalogues& catalogues() {
  static Catalogues c;
  return c;
}

}  // namespace

Language language() {
  return current.load();
}

void set_language(Language language) {
  current.store(language);
}

Language other(Language language) {
  return language == Language::kJapanese ? Language::kEnglish : Language::kJapanese;
}

void use_english_catalogue(MessageCatalogue catalogue, std::string source) {
  Catalogues& c = catalogues();
  std::lock_guard lock(c.mutex);
  c.taken.push_back({std::move(catalogue), std::move(source)});
}

bool use_kept_english_catalogue(const std::string& source) {
  if (source.empty()) return false;
  Catalogues& c = catalogues();
  std::lock_guard lock(c.mutex);
  for (auto kept = c.taken.begin(); kept != c.taken.end(); ++kept) {
    if (kept->source != source) continue;
    // Moved within the list, so that its texts stay where they were given out.
    c.taken.splice(c.taken.end(), c.taken, kept);
    return true;
  }
  return false;
}

void for_each_translation(
    const std::function<void(const std::string& japanese, const std::string& english)>& visit) {
  Catalogues& c = catalogues();
  std::lock_guard lock(c.mutex);
  if (c.taken.empty()) return;
  for (const auto& [japanese, english] : c.taken.back().catalogue) visit(japanese, english);
}

const std::string& tr(const char* japanese) {
  if (language() == Language::kEnglish) {
    Catalogues& c = catalogues();
    std::lock_guard lock(c.mutex);
    if (!c.taken.empty()) {
      const MessageCatalogue& in_use = c.taken.back().catalogue;
      auto found = in_use.find(japanese);
      if (found != in_use.end()) return found->second;
    }
  }
  return sjis::lit(japanese);
}

std::string tr(const char* japanese, std::initializer_list<std::string_view> parts) {
  return fill(tr(japanese), parts);
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> parts) {
  return fill(pattern, std::span<const std::string_view>(parts.begin(), parts.size()));
}

std::string fill(std::string_view pattern, std::span<const std::string_view> parts) {
  std::string out;
  out.reserve(pattern.size() + 32);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (sjis::is_lead_byte(static_cast<unsigned char>(c)) && i + 1 < pattern.size()) {
      out += c;
      out += pattern[++i];
      continue;
    }
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (n < parts.size()) {
        out += parts[n];
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

}  // namespace text
