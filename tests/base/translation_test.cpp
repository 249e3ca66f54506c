/*
 * Checks the way from a compiled message catalogue to the text on the screen: reading the .mo
 * bytes, looking up and filling in texts, and choosing the language from the environment. The
 * catalogues are built in memory by mo_file, so a test can damage a chosen word and expect the
 * matching reason. Lookups depend on a catalogue and a language shared by the whole program, so
 * those tests use a fixture that puts the language back.
 */
#include "base/translation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/language_choice.h"
#include "base/message_catalogue.h"
#include "base/sjis.h"

namespace {

using text::Language;

// Overwrites four bytes that must already exist in the string. The word 0x950412de becomes DE 12
// 04 95 with the low byte first, and 95 04 12 DE with the high byte first.
void put_word(std::string& out, std::size_t at, std::uint32_t value, bool big_endian) {
  for (std::size_t i = 0; i < 4; ++i) {
    std::size_t shift = 8 * (big_endian ? 3 - i : i);
    out[at + i] = static_cast<char>((value >> shift) & 0xFF);
  }
}

// A .mo file as msgfmt writes one: the header, the table of originals, the table of
// translations, then the strings with their terminating zeros.
std::string mo_file(const std::vector<std::pair<std::string, std::string>>& entries,
                    bool big_endian = false) {
  const std::size_t n = entries.size();
  // The header takes 20 bytes, and a text takes 8 bytes in each of the two tables. With four
  // entries the originals' table starts at 20, the translations' at 52 and the strings at 84. The
  // word at 4, the revision, is never written and stays zero.
  std::string out(20 + 16 * n, '\0');
  put_word(out, 0, 0x950412de, big_endian);
  put_word(out, 8, static_cast<std::uint32_t>(n), big_endian);
  put_word(out, 12, 20, big_endian);
  put_word(out, 16, static_cast<std::uint32_t>(20 + 8 * n), big_endian);
  for (std::size_t table = 0; table < 2; ++table) {
    for (std::size_t i = 0; i < n; ++i) {
      const std::string& s = table == 0 ? entries[i].first : entries[i].second;
      std::size_t entry = 20 + 8 * (table * n + i);
      put_word(out, entry, static_cast<std::uint32_t>(s.size()), big_endian);
      // The offset is taken before the string is appended, so it is where the string will start.
      // The length stored beside it leaves out the terminating zero.
      put_word(out, entry + 4, static_cast<std::uint32_t>(out.size()), big_endian);
      out += s;
      out += '\0';
    }
  }
  return out;
}

// The empty original marks the header and 剣 has no translation, so two of the four entries remain
// after reading.
const std::vector<std::pair<std::string, std::string>> kEntries = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {"どうする？", "What now?"},
    {"%1は【%2】に転生を遂げた。", "%1 was reborn as [%2]."},
    {"剣", ""},
};

// Leaves the game in Japanese, as every other test expects it.
class Translation : public ::testing::Test {
 protected:
  void TearDown() override { text::set_language(Language::kJapanese); }
};

TEST(MessageCatalogue, ReadsEitherByteOrderLeavingOutTheHeaderAndEmptyTranslations) {
  for (bool big_endian : {false, true}) {
    std::string error;
    auto catalogue = text::read_message_catalogue(mo_file(kEntries, big_endian), error);
    ASSERT_TRUE(catalogue.has_value()) << error;
    EXPECT_EQ(catalogue->size(), 2u);
    EXPECT_EQ(catalogue->at("どうする？"), "What now?");
  }
}

TEST(MessageCatalogue, RefusesADamagedFileWithItsReason) {
  const std::string good = mo_file(kEntries);
  // Works on a copy, so that a case has exactly one word damaged.
  auto with_word = [&good](std::size_t at, std::uint32_t value) {
    std::string bytes = good;
    put_word(bytes, at, value, false);
    return bytes;
  };
  std::string no_zero = good;
  // The last byte is the zero that ends the last translation; without it that text is not
  // terminated inside the file.
  no_zero.back() = 'x';
  // Large values catch sums that wrap at 32 bits: a table at 0xFFFFFFF0 with 32 bytes of entries
  // would seem to end at 0x10. Offsets 28 and 32 are the length and position of the second
  // original. The last case has no valid first word either, so its reason shows that the size is
  // checked first.
  const std::pair<std::string, const char*> cases[] = {
      {good.substr(0, 19), "the catalogue is cut short"},
      {with_word(0, 0x12345678), "not a message catalogue"},
      {with_word(4, 0x00010000), "a catalogue of an unknown revision"},
      {with_word(8, 0x7FFFFFFF), "the catalogue's tables lie outside it"},
      {with_word(12, 0xFFFFFFF0), "the catalogue's tables lie outside it"},
      {with_word(28, 0xFFFFFFFF), "a text of the catalogue lies outside it"},
      {with_word(32, 0xFFFFFFFF), "a text of the catalogue lies outside it"},
      {no_zero, "a text of the catalogue lies outside it"},
      {mo_file({{"a", "x"}, {"a", "y"}}), "a text appears twice in the catalogue"},
      {mo_file({{"a", "\xF0\x9F\x98\x80"}}),
       "a translation holds a character Shift-JIS cannot hold"},
      {std::string(text::kMaxCatalogueBytes + 1, '\0'), "the catalogue is too large"},
  };
  for (const auto& [bytes, reason] : cases) {
    std::string error;
    EXPECT_FALSE(text::read_message_catalogue(bytes, error).has_value()) << reason;
    EXPECT_EQ(error, reason);
  }
}

// Entries whose texts all point into one long string, each at a part of it further on: a file
// of 64 KiB whose texts would add up to 8 MiB is refused before anything is copied.
TEST(MessageCatalogue, RefusesEntriesThatAddUpToMoreThanTheLargestCatalogue) {
  constexpr std::size_t kEntryCount = 64, kShared = 64 * 1024;
  const std::size_t shared_at = 20 + 16 * kEntryCount;
  std::string bytes(shared_at, '\0');
  put_word(bytes, 0, 0x950412de, false);
  put_word(bytes, 8, kEntryCount, false);
  put_word(bytes, 12, 20, false);
  put_word(bytes, 16, static_cast<std::uint32_t>(20 + 8 * kEntryCount), false);
  for (std::size_t table = 0; table < 2; ++table) {
    for (std::size_t i = 0; i < kEntryCount; ++i) {
      const std::size_t entry = 20 + 8 * (table * kEntryCount + i);
      // Every text ends at the same final zero and lies inside the file, so no single entry is at
      // fault, and the differing lengths keep the originals distinct. Only the sum, 128 texts of
      // nearly 64 KiB each, is too much.
      put_word(bytes, entry, static_cast<std::uint32_t>(kShared - i), false);
      put_word(bytes, entry + 4, static_cast<std::uint32_t>(shared_at + i), false);
    }
  }
  bytes += std::string(kShared, 'a') + '\0';
  // The file itself, 66581 bytes, must stay within the limit, or it would be refused for its own
  // size instead.
  ASSERT_LE(bytes.size(), text::kMaxCatalogueBytes);
  std::string error;
  EXPECT_FALSE(text::read_message_catalogue(bytes, error).has_value());
  EXPECT_EQ(error, "the catalogue's texts add up to more than its largest size");
}

TEST_F(Translation, GivesTheEnglishOfACatalogueEntryAndTheJapaneseOtherwise) {
  std::string error;
  text::use_english_catalogue(*text::read_message_catalogue(mo_file(kEntries), error));
  EXPECT_EQ(text::tr("どうする？"), sjis::lit("どうする？"));
  text::set_language(Language::kEnglish);
  EXPECT_EQ(text::tr("どうする？"), "What now?");
  // An entry with an empty translation and a text missing from the catalogue both fall back to the
  // Japanese.
  EXPECT_EQ(text::tr("剣"), sjis::lit("剣"));
  EXPECT_EQ(text::tr("どうしますか？"), sjis::lit("どうしますか？"));
  EXPECT_EQ(text::tr("%1は【%2】に転生を遂げた。", {"Zoel", "Knight"}),
            "Zoel was reborn as [Knight].");
  text::set_language(Language::kJapanese);
  EXPECT_EQ(text::tr("%1は【%2】に転生を遂げた。", {sjis::lit("ゾエル"), sjis::lit("ナイト")}),
            sjis::lit("ゾエルは【ナイト】に転生を遂げた。"));
}

TEST(Fill, ReplacesEachPlaceholderByItsPartInAnyOrder) {
  // A placeholder may come in any order or more than once. One whose number has no part, and a
  // percent sign without a number, stay as they are. The bracket case has two-byte characters
  // around the placeholder.
  const std::pair<std::string, std::string> cases[] = {
      {text::fill("%2 before %1", {"a", "b"}), "b before a"},
      {text::fill("%1%1", {"x"}), "xx"},
      {text::fill("%3 and 100%", {"a"}), "%3 and 100%"},
      {text::fill(sjis::lit("【%1】"), {"Knight"}), sjis::lit("【") + "Knight" + sjis::lit("】")},
  };
  for (const auto& [filled, expected] : cases) EXPECT_EQ(filled, expected);
}

TEST(LanguageChoice, TheFirstLocaleVariableSetDecides) {
  // LANGUAGE comes first, then LC_ALL, LC_MESSAGES and LANG, and an empty value counts as unset.
  // LANGUAGE is a list whose first non-empty item decides, so ":en" gives English. No setting, C
  // and POSIX mean Japanese, and a foreign locale such as de_DE gets English.
  const std::pair<text::LocaleEnvironment, Language> cases[] = {
      {{}, Language::kJapanese},
      {{.lang = "ja_JP.UTF-8"}, Language::kJapanese},
      {{.lang = "en_US.UTF-8"}, Language::kEnglish},
      {{.lang = "de_DE.UTF-8"}, Language::kEnglish},
      {{.lang = "C"}, Language::kJapanese},
      {{.lang = "C.UTF-8"}, Language::kJapanese},
      {{.lang = "POSIX"}, Language::kJapanese},
      {{.lc_messages = "en_GB.UTF-8", .lang = "ja_JP.UTF-8"}, Language::kEnglish},
      {{.lc_all = "ja_JP.eucJP", .lc_messages = "en_GB.UTF-8"}, Language::kJapanese},
      {{.language = "en_US:ja", .lc_all = "ja_JP.UTF-8"}, Language::kEnglish},
      {{.language = "ja:en", .lang = "en_US.UTF-8"}, Language::kJapanese},
      {{.language = ":en", .lang = "en_US.UTF-8"}, Language::kEnglish},
      {{.language = "", .lc_all = "", .lang = "fr_FR"}, Language::kEnglish},
  };
  for (const auto& [environment, language] : cases) {
    EXPECT_EQ(text::language_of_environment(environment), language)
        << environment.language << "|" << environment.lc_all << "|" << environment.lc_messages
        << "|" << environment.lang;
  }
}

TEST(LanguageChoice, NamesAreJaAndEn) {
  // The names match exactly, so "EN" and the empty string give no language rather than a default.
  EXPECT_EQ(text::language_named("ja"), Language::kJapanese);
  EXPECT_EQ(text::language_named("en"), Language::kEnglish);
  EXPECT_FALSE(text::language_named("EN").has_value());
  EXPECT_FALSE(text::language_named("").has_value());
  EXPECT_EQ(text::name_of(Language::kEnglish), "en");
  EXPECT_EQ(text::name_of(Language::kJapanese), "ja");
}

}  // namespace
