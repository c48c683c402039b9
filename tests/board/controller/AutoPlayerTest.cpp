/*
 * Runs the auto player on a loaded board and checks how a run ends: level solved, no line left to
 * draw from the chosen vertex, or cancelled. The tests step frames until the handle from Activate
 * reports the end, then read the model. The first three also expect the input's block count to be
 * back at zero, however the run ended.
 */
#include <gtest/gtest.h>

#include "board/BoardHarness.h"
#include "engine/task/FireAndForget.h"

using namespace plenora;
using plenora::testing::BoardHarness;

namespace {
int Blocks(BoardHarness& h) { return h.Input()->BlockCount(PuzzleInputType::Connection); }
}  // namespace

TEST(AutoPlayer, SolvesTheLevelAndGivesTheBoardBack) {
  BoardHarness h;
  PuzzleAutoPlayer player;
  player.Delay = 0;
  auto run = player.Activate();
  h.StepUntil([&] { return run.IsCompleted(); });
  EXPECT_TRUE(run.IsCompletedSuccessfully());
  EXPECT_TRUE(h.Model().IsComplete());
  EXPECT_EQ(Blocks(h), 0);
  EXPECT_FALSE(player.IsActive());
}

TEST(AutoPlayer, EndsWhenAWrongLineLeavesTheChosenVertexNothingToDraw) {
  BoardHarness h;
  h.Drag(1, 3);  // crosses 0-2, which vertex 0 still needs
  PuzzleAutoPlayer player;
  player.Delay = 0;
  auto run = player.Activate();
  h.StepUntil([&] { return run.IsCompleted(); }, 300);
  ASSERT_TRUE(run.IsCompleted());
  EXPECT_FALSE(h.Model().IsComplete());
  EXPECT_EQ(Blocks(h), 0);
}

TEST(AutoPlayer, StoppingItMidwayUnblocksTheInput) {
  BoardHarness h;
  engine::CancellationTokenSource level;
  PuzzleAutoPlayer player;  // 100 ms between lines
  auto run = player.Activate(level.Token());
  // Eight frames at 60 a second are about 133 ms: past one delay, but too short for the square's
  // five lines.
  h.Step(8);
  ASSERT_FALSE(run.IsCompleted());
  level.Cancel();  // leaving the level
  h.Step(2);
  EXPECT_TRUE(run.IsCompleted());
  EXPECT_FALSE(h.Model().IsComplete());
  EXPECT_EQ(Blocks(h), 0);
}

TEST(AutoPlayer, TheAppSwitchPlaysEveryLevelEntered) {
  // On only while the board is set up, so entering the level must pick it up; clearing it keeps
  // later tests from playing themselves.
  PuzzleAutoPlayer::playEveryLevel() = true;
  BoardHarness h;
  PuzzleAutoPlayer::playEveryLevel() = false;
  h.StepUntil([&] { return h.Model().IsComplete(); });
  EXPECT_TRUE(h.Model().IsComplete());
}
