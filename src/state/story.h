#pragma once
// The story's chapters, named once: chapters 1 to 6 each come after a run of wins, and the final
// one at the end of the road, once the story has come that far. Each lies in dat/ as storyN.dat.

namespace state {

inline constexpr int kFirstChapter = 1;
inline constexpr int kFinalChapter = 7;
// The last chapter a win opens; the end of the road opens the final one only after it.
inline constexpr int kLastWinChapter = kFinalChapter - 1;

}  // namespace state
