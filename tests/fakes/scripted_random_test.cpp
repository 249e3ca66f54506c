/*
 * Tests the scripted random source itself, since other tests rely on it to notice a draw they did
 * not expect.
 */
#include "fakes/scripted_random.h"

#include <gtest/gtest.h>

namespace {

using fakes::ScriptedRandom;

TEST(ScriptedRandom, GivesTheScriptAndChecksEveryBound) {
  ScriptedRandom r;
  // The bounds 1 and 0 still count as draws and need their own entries, although 0 is the only
  // value they can give.
  r.expect(50, 7).expect(1, 0).expect(0, 0);
  EXPECT_EQ(r.below(50), 7);
  EXPECT_EQ(r.below(1), 0);
  EXPECT_EQ(r.below(0), 0);
  EXPECT_NO_THROW(r.finish());
  EXPECT_THROW(r.below(3), ScriptedRandom::ScriptError);  // one draw too many
}

TEST(ScriptedRandom, FailsOnAWrongBoundAMissingDrawOrAnImpossibleValue) {
  ScriptedRandom wrong;
  wrong.expect(50, 1);
  EXPECT_THROW(wrong.below(25), ScriptedRandom::ScriptError);
  ScriptedRandom missing;
  missing.expect(3, 2);
  EXPECT_THROW(missing.finish(), ScriptedRandom::ScriptError);
  ScriptedRandom impossible;
  // An impossible value is refused when the script is written, before a draw is made.
  EXPECT_THROW(impossible.expect(3, 3), ScriptedRandom::ScriptError);
  EXPECT_THROW(impossible.expect(0, 1), ScriptedRandom::ScriptError);
}

}  // namespace
