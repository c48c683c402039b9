/*
 * Follows single tutorial steps from their showing to their end and checks what they leave in the
 * save, on the screen and in the input blocks. The setup's completions, stored tutorials and
 * remote values decide which step comes up, either at the level start or after a wrong line. A
 * test first asserts that its step is showing, then acts through the controller, a scripted touch
 * or the step itself. Frames must run between an action and its checks, because hiding is animated
 * and the hard block runs on a timer.
 */
#include <gtest/gtest.h>

#include "board/buttons/HintButton.h"
#include "board/buttons/UndoButton.h"
#include "board/buttons/ZoomButton.h"
#include "board/elements/PuzzleVertexView.h"
#include "engine/ui/Raycaster.h"
#include "puzzle/model/PuzzleVertex.h"
#include "tutorials/TutorialHarness.h"
#include "tutorials/view/TutorialMessage.h"

using namespace plenora;
using plenora::testing::TutorialHarness;
using plenora::testing::TutorialSetup;

namespace {
// Each of these two configurations opens one window only, so the same wrong lines lead to the undo
// step with one and to the double tap step with the other. The setup's default of one completion
// lies inside both.
const nlohmann::json kUndo = {{"undo_tutorial_levels_count", 3}, {"undo_tutorial_max_count", 5}};
const nlohmann::json kDoubleTap = {{"double_tap_tutorial_levels_count_from", 1},
                                   {"double_tap_tutorial_levels_count_to", 8},
                                   {"double_tap_tutorial_max_count", 5}};

TutorialSetup Grid(nlohmann::json remote) {
  TutorialSetup setup;
  setup.level = "grid";
  setup.remote = std::move(remote);
  return setup;
}

// The grid's two wrong lines, each across a missing diagonal: 2-4 and 1-3.
void DrawTwoWrongLines(TutorialHarness& game) {
  // A failed ASSERT leaves only this helper, not the calling test, so callers assert the current
  // step right afterwards. The two lines share no vertex: clearing one vertex leaves the other
  // line wrong.
  ASSERT_TRUE(game.Line(2, 4));
  ASSERT_TRUE(game.Line(1, 3));
  game.Step(40);
}
}  // namespace

TEST(TutorialSteps, TheUndoTutorialEndsWhenTheLastWrongLineIsGone) {
  TutorialHarness game(Grid(kUndo));
  DrawTwoWrongLines(game);
  auto& step = game.Steps().UndoStep;
  ASSERT_EQ(game.Tutorial().CurrentStep(), &step);
  ASSERT_NE(step.Hand(), nullptr);
  // One wrong line is still on the board after this undo, so the step must stay shown and nothing
  // may be stored; the second undo removes the last one.
  EXPECT_TRUE(game.controller->TryUndo());
  game.Step(5);
  EXPECT_EQ(step.State(), TutorialStepState::Shown);
  EXPECT_FALSE(game.Save().IsTutorialComplete("undo"));
  EXPECT_TRUE(game.controller->TryUndo());
  // The state and the save change within these few frames, while the hand and the bubble are still
  // hiding.
  game.Step(5);
  EXPECT_EQ(step.State(), TutorialStepState::Hidden);
  EXPECT_TRUE(game.Save().IsTutorialComplete("undo"));
  game.Step(40);  // the hand and the bubble finish hiding and go
  EXPECT_EQ(step.Hand(), nullptr);
  EXPECT_EQ(step.Message(), nullptr);
}

TEST(TutorialSteps, TheDoubleTapTutorialMovesToTheVertexThatStillHasWrongLines) {
  TutorialHarness game(Grid(kDoubleTap));
  DrawTwoWrongLines(game);
  auto& step = game.Steps().DynamicDoubleTapStep;
  ASSERT_EQ(game.Tutorial().CurrentStep(), &step);
  // Which vertex comes first is left open; the test only requires that the next target differs and
  // still has wrong lines.
  PuzzleVertexView* first = step.TargetVertex();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(step.AdditionalMessage(), nullptr);
  EXPECT_EQ(step.AdditionalMessage()->label->GetText(), "双击");
  EXPECT_EQ(step.Hand()->FollowTransform(), first->Marker());
  game.controller->RemoveActiveConnections(*first->Data());
  game.Step(5);
  PuzzleVertexView* second = step.TargetVertex();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_GT(second->Data()->IncorrectConnectionsCount(), 0);
  EXPECT_EQ(step.Hand()->FollowTransform(), second->Marker());
  EXPECT_EQ(step.AdditionalMessage()->FollowTransform(), second->Marker());
  // Following a new marker is set at once, but the bubble's position is measured only after
  // further frames have run.
  game.Step(2);
  const engine::Vec2 bubble = step.AdditionalMessage()->Transform().WorldPosition();
  const engine::Vec2 vertex = second->Anchor()->Transform().TransformPoint(second->Anchor()->Transform().GetRect().Center());
  EXPECT_NEAR((bubble - vertex).Length(), 0.0f, 1.0f);
  game.controller->RemoveActiveConnections(*second->Data());
  game.Step(40);
  EXPECT_EQ(step.State(), TutorialStepState::Hidden);
  // The double tap tutorial is stored under the same id as the undo tutorial, so completing either
  // one completes both.
  EXPECT_TRUE(game.Save().IsTutorialComplete("undo"));
  EXPECT_EQ(step.AdditionalMessage(), nullptr);  // gone once its hide animation ended
}

// For its first three seconds only undo is left; each showing's timer releases only that
// showing, so the block count never goes below zero.
TEST(TutorialSteps, TheDynamicUndoBlockPairsWithEachShowing) {
  TutorialSetup setup;
  setup.remote = {{"dynamic_undo_tutorial", true}};
  setup.tutorials = {"onboarding", "hint"};
  // With 10 completions and the hint stored, no start tutorial is up, so the wrong line can bring
  // the dynamic undo.
  setup.completedLevels = 10;
  TutorialHarness game(setup);
  ASSERT_TRUE(game.Line(1, 3));
  game.Step(2);
  auto& step = game.Steps().DynamicUndoStep;
  ASSERT_EQ(game.Tutorial().CurrentStep(), &step);
  PuzzleInput& input = *game.Input();
  EXPECT_EQ(input.BlockCount(PuzzleInputType::Connection), 1);
  EXPECT_FALSE(game.Service<HintButton>()->IsInteractable());
  // A drag on the board draws nothing meanwhile.
  auto& views = game.View()->Vertices();
  const int before = static_cast<int>(game.Model().ActiveConnections().size());
  game.Script().TouchDrag(game.NextFrame(), 0, game.ScreenOf(*views[0]->Anchor()), game.ScreenOf(*views[1]->Anchor()), 10);
  game.Step(16);
  EXPECT_EQ(static_cast<int>(game.Model().ActiveConnections().size()), before);

  game.Seconds(1.0f);
  // About 1.3 seconds into the first showing its timer is still running, so hiding has to release
  // the block itself.
  step.TryHide();  // a segment completion, say
  EXPECT_EQ(input.BlockCount(PuzzleInputType::Connection), 0);
  EXPECT_TRUE(game.Service<HintButton>()->IsInteractable());
  game.Seconds(1.0f);
  // The second showing starts about 2.3 seconds after the first. After 1.5 seconds more, the first
  // timer would have ended at 3 seconds, yet the second showing's block must hold; another 1.7
  // seconds bring the second to 3.2 and release it.
  step.TryShow();
  EXPECT_EQ(input.BlockCount(PuzzleInputType::Connection), 1);
  game.Seconds(1.5f);  // the first showing's three seconds are over
  EXPECT_EQ(input.BlockCount(PuzzleInputType::Connection), 1);
  EXPECT_FALSE(step.IsHardTimerComplete());
  game.Seconds(1.7f);
  EXPECT_TRUE(step.IsHardTimerComplete());
  EXPECT_EQ(input.BlockCount(PuzzleInputType::Connection), 0);
  // The timer has already released this block, so hiding must not release it again and take the
  // count to -1.
  step.TryHide();
  EXPECT_EQ(input.BlockCount(PuzzleInputType::Connection), 0);
  EXPECT_EQ(input.BlockCount(PuzzleInputType::Zoom), 0);
}

TEST(TutorialSteps, TheDynamicUndoTutorialEndsWithAnUndo) {
  TutorialSetup setup;
  setup.remote = {{"dynamic_undo_tutorial", true}};
  setup.tutorials = {"onboarding", "hint"};
  setup.completedLevels = 10;
  TutorialHarness game(setup);
  game.Line(1, 3);
  game.Step(30);
  // A real touch, well under a second into the showing: the undo button has to work while the rest
  // is blocked, and the undo must lift the block before its three seconds are over.
  game.Tap(game.ScreenOf(*game.Service<UndoButton>()->GetNode()));
  EXPECT_EQ(game.Steps().DynamicUndoStep.State(), TutorialStepState::Hidden);
  EXPECT_TRUE(game.Save().IsTutorialComplete("dynamic_undo"));
  EXPECT_EQ(game.Input()->BlockCount(PuzzleInputType::Connection), 0);
}

TEST(TutorialSteps, TheZoomTutorialZoomsInOnceAndEndsWhenThePlayerZooms) {
  TutorialSetup setup;
  setup.pastFirstBlock = true;
  // Zoom is left out of the stored tutorials so that it is due past the first block.
  setup.tutorials = {"onboarding", "hint"};
  TutorialHarness game(setup);
  auto& step = game.Steps().ZoomStep;
  ASSERT_EQ(game.Tutorial().CurrentStep(), &step);
  game.Seconds(1.5f);
  EXPECT_TRUE(step.IsInitialized());
  EXPECT_NEAR(game.View()->Zoom(), 3.0f, 0.01f);  // 1 + 2, under the square's maximum of 4
  auto* zoom = game.Service<ZoomButton>();
  ASSERT_TRUE(zoom->GetNode()->ActiveInHierarchy());
  ASSERT_NE(step.Message(), nullptr);
  EXPECT_TRUE(step.Message()->hand->GetNode()->ActiveSelf());  // the bubble's own hand
  // The step's own zooming in must not count as the player's.
  EXPECT_FALSE(game.Save().IsTutorialComplete("zoom"));
  // Zooming out ends the tutorial too; the direction does not matter.
  game.Tap(game.ScreenOf(*zoom->decreaseButton->GetNode()));
  EXPECT_EQ(step.State(), TutorialStepState::Hidden);
  EXPECT_TRUE(game.Save().IsTutorialComplete("zoom"));
}

// Finishing the level without a hint ends either hint tutorial; only the forced one counts it.
TEST(TutorialSteps, FinishingTheLevelEndsTheHintTutorials) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard ? "hard" : "plain");
    TutorialSetup setup;
    // 3 completions bring the plain hint tutorial, and 4 with the remote switch bring the hard
    // one.
    setup.completedLevels = hard ? 4 : 3;
    if (hard) setup.remote = {{"hard_tutor_use_hint", true}};
    TutorialHarness game(setup);
    TutorialGameplayStep& step = hard ? static_cast<TutorialGameplayStep&>(game.Steps().HardHintStep)
                                      : static_cast<TutorialGameplayStep&>(game.Steps().HintStep);
    ASSERT_EQ(game.Tutorial().CurrentStep(), &step);
    game.Solve();
    EXPECT_EQ(step.State(), TutorialStepState::Hidden);
    // The plain tutorial leaves the hint unstored, so the expected value is simply hard.
    EXPECT_EQ(game.Save().IsTutorialComplete("hint"), hard);
    EXPECT_EQ(game.Steps().HardHintStep.Background(), nullptr);
  }
}

TEST(TutorialSteps, SpendingAHintEndsTheHardHintTutorialAndGivesTheBoardBack) {
  TutorialSetup setup;
  setup.completedLevels = 4;
  setup.remote = {{"hard_tutor_use_hint", true}};
  TutorialHarness game(setup);
  auto& step = game.Steps().HardHintStep;
  ASSERT_EQ(game.Tutorial().CurrentStep(), &step);
  // Kept across the tap because the tutorial moves this node: the same node must be found back in
  // its bar at the end.
  engine::Node* hint = game.Service<HintButton>()->GetNode();
  // Above the background only the hint button, the bubble and the hand are left to touch.
  const engine::Vec2 undo = game.ScreenOf(*game.Service<UndoButton>()->GetNode());
  // The touch point of the undo button hits the background, so the button is covered as well as
  // disabled.
  EXPECT_EQ(engine::Raycaster::RaycastTop(undo).node, step.Background());
  game.Tap(game.ScreenOf(*hint));
  game.Step(20);
  EXPECT_EQ(step.State(), TutorialStepState::Hidden);
  EXPECT_TRUE(game.Save().IsTutorialComplete("hint"));
  EXPECT_EQ(step.Background(), nullptr);
  EXPECT_EQ(hint->Parent()->Name(), "BottomBar");  // back in its bar
  EXPECT_TRUE(game.Service<UndoButton>()->IsInteractable());
}

// Leaving in the middle of a tutorial that moved the hint button and dimmed the screen (or
// blocked the board) leaves nothing behind: the next start shows it afresh.
TEST(TutorialSteps, LeavingTheLevelInTheMiddleOfATutorialLeavesNothingBehind) {
  for (const bool hard : {true, false}) {
    SCOPED_TRACE(hard ? "hard hint" : "dynamic undo");
    TutorialSetup setup;
    setup.completedLevels = hard ? 4 : 10;
    setup.remote = hard ? nlohmann::json{{"hard_tutor_use_hint", true}} : nlohmann::json{{"dynamic_undo_tutorial", true}};
    setup.tutorials = hard ? std::vector<std::string>{"onboarding"} : std::vector<std::string>{"onboarding", "hint"};
    TutorialHarness game(setup);
    // The hard hint comes with the level start, but the dynamic undo needs a wrong line to answer.
    if (!hard) game.Line(1, 3);
    game.Step(10);
    TutorialGameplayStep& step = hard ? static_cast<TutorialGameplayStep&>(game.Steps().HardHintStep)
                                      : static_cast<TutorialGameplayStep&>(game.Steps().DynamicUndoStep);
    ASSERT_EQ(step.State(), TutorialStepState::Shown);
    // Leaves well within the dynamic undo's three seconds, so the block must be released by the
    // leaving and not by the timer. The step reference stays good, since Restart() keeps the same
    // Director.
    game.Restart();
    EXPECT_EQ(game.Input()->BlockCount(PuzzleInputType::Connection), 0);
    if (hard) {
      // The level was left unfinished, so there are still 4 completions and the hard hint is due
      // again.
      EXPECT_EQ(step.State(), TutorialStepState::Shown);  // the new level's start shows it again
      ASSERT_NE(game.Steps().HardHintStep.Background(), nullptr);
      // The button and the new background share a parent again, so the button was moved afresh.
      EXPECT_EQ(game.Steps().HardHintStep.Background()->Parent(), game.Service<HintButton>()->GetNode()->Parent());
    } else {
      // The new board has no wrong line yet, so nothing calls for the undo.
      EXPECT_EQ(step.State(), TutorialStepState::Hidden);
      EXPECT_EQ(game.Tutorial().CurrentStep(), nullptr);
    }
  }
}
