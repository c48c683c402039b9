/*
 * Changes several values of the one shared game object and adds a listener, then checks that a
 * reset restores the defaults in that same object.
 */
#include "frame/session/RunningGame.h"

#include <gtest/gtest.h>

namespace plenora {
namespace {

TEST(RunningGame, ResetBringsEveryValueBackAndDropsTheListeners) {
  auto& game = RunningGame::Current();
  game.useHintTimes = 3;
  game.isLevelTransitionAvailable = false;
  game.scrollPosition = 0.25f;
  game.isSoundActive = false;
  int calls = 0;
  game.levelButtonEnterGame.AddListener([&] { ++calls; });
  RunningGame::Reset();
  EXPECT_EQ(&RunningGame::Current(), &game) << "one object for the whole run";
  EXPECT_EQ(game.useHintTimes, 0);
  EXPECT_TRUE(game.isLevelTransitionAvailable);
  EXPECT_FLOAT_EQ(game.scrollPosition, 1.0f);
  EXPECT_TRUE(game.isSoundActive);
  EXPECT_EQ(game.levelButtonEnterGame.ListenerCount(), 0);
  // A listener that outlived the reset would raise the captured counter here.
  game.levelButtonEnterGame.Invoke();
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace plenora
