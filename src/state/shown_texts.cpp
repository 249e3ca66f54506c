/*
 * Chooses, at each call, between a Japanese text of the game and its English counterpart, so a
 * switch of language shows the next time a text is asked for.
 */
#include "state/shown_texts.h"

#include "base/sjis.h"
#include "base/translation.h"
#include "state/enemies.h"

namespace state {
namespace {

// Returns one of its two arguments by reference, so neither may be a temporary. An empty English
// entry gives the Japanese text.
const std::string& shown(const std::string& japanese, const std::string& english) {
  return text::language() == text::Language::kEnglish && !english.empty() ? english : japanese;
}

}  // namespace

const std::string& shown_player_name(const std::string& sjis_name) {
  if (sjis_name == sjis::lit(kNewGameName)) return text::tr(kNewGameName);
  return sjis_name;
}

const std::string& shown_job(const GameState& game, std::int64_t job) {
  return shown(game.jobs.get(job), game.english.jobs.get(job));
}

// The visitor's number is tested first, since its name comes from the translations and not from
// the enemy tables.
const std::string& shown_enemy_name(const GameState& game) {
  if (game.enemy_no == kVisitor) return text::tr(kVisitorName);
  return shown(game.enemy.name, game.english.enemy_names.get(game.enemy_no));
}

const std::string& shown_staff_line(const GameState& game, std::int64_t line) {
  return shown(game.staff.get(line), game.english.staff.get(line));
}

}  // namespace state
