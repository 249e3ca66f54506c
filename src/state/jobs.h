#pragma once
// The job numbers that change a rule somewhere in the game, named once. A job number indexes the
// job names (jobs) and the job levels (job_lv); the button that selects each job is in brackets.

#include <cstdint>

namespace state::job {

inline constexpr std::int32_t kNone = 0;          // the job of a new game; no button
inline constexpr std::int32_t kKnight = 1;        // "ナイト"
inline constexpr std::int32_t kSister = 2;        // "シスター"
inline constexpr std::int32_t kThief = 3;         // "盗賊"
inline constexpr std::int32_t kFistFighter = 4;   // "拳法家"
inline constexpr std::int32_t kWizard = 5;        // "ウィザードリィ"
inline constexpr std::int32_t kWildChild = 6;     // "野生児"
inline constexpr std::int32_t kArthur = 7;        // "アーサー"
inline constexpr std::int32_t kAngel = 8;         // "エンジェル"
inline constexpr std::int32_t kShadow = 9;        // "影"
inline constexpr std::int32_t kMaster = 10;       // "拳を極めし者"
inline constexpr std::int32_t kNecromancer = 11;  // "ネクロマンサー"
inline constexpr std::int32_t kTrickster = 12;    // "ＴＯＲＡ"
inline constexpr std::int32_t kSpecial = 13;      // "ｻﾞﾝﾄﾞﾘｱ"

// The highest job level: a job at this level is mastered and gains no more.
inline constexpr std::int32_t kMasteredLevel = 5;

// QUIRK(kept): the job levels above these are neither saved nor reset.
// The job levels the save file carries and a new game resets: those of the job numbers below
// this. The levels of the numbers above are neither saved nor reset.
inline constexpr std::int32_t kSavedLevels = 51;

}  // namespace state::job
