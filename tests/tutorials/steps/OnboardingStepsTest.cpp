/*
 * Drives the onboarding tutorial through a TutorialHarness that runs the game frame by frame with
 * scripted touches and keys. A test builds a TutorialSetup, lets frames pass with Step, StepUntil
 * or Seconds, and then reads the step's state, its hand or message, the model and the funnel
 * events. Because hiding and showing take time, a changed state and the vanished view are checked
 * at different moments. The order of drawing, waiting and checking is therefore part of what is
 * tested.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/buttons/UndoButton.h"
#include "board/elements/PuzzleVertexView.h"
#include "engine/input/Key.h"
#include "tutorials/TutorialHarness.h"
#include "tutorials/view/TutorialMessage.h"

using namespace plenora;
using plenora::testing::TutorialHarness;
using plenora::testing::TutorialSetup;

namespace {
// Starts from a player with no finished tutorials and no completed levels. Tests that need a later
// player build their own TutorialSetup and list "onboarding" there.
TutorialSetup Onboarding(std::string level = "pair") {
  TutorialSetup setup;
  setup.level = std::move(level);
  setup.tutorials = {};
  setup.completedLevels = 0;
  setup.onboardingLevel = true;
  return setup;
}

engine::Vec2 HandPosition(TutorialHand& hand) { return hand.Transform().WorldPosition(); }
// Takes the middle of the anchor's rectangle in local space and transforms it to world space, so
// that it can be compared with HandPosition.
engine::Vec2 CentreOf(PuzzleVertexView& v) {
  const auto& t = v.Anchor()->Transform();
  return t.TransformPoint(t.GetRect().Center());
}
}  // namespace

TEST(OnboardingSteps, TheFirstStepDemonstratesALineUntilAnyLineIsDrawn) {
  TutorialHarness game(Onboarding());
  auto& step = game.Steps().VerticesConnectionStep;
  ASSERT_EQ(game.Tutorial().CurrentStep(), &step);
  ASSERT_NE(step.Message(), nullptr);
  EXPECT_EQ(step.Message()->label->GetText(), "<color=#FF7526>画出</color>一条线\n将两个节点连接起来");
  TutorialHand* hand = step.Hand();
  ASSERT_NE(hand, nullptr);
  const auto vertices = game.controller->GetAvailableVertices();
  ASSERT_GE(vertices.size(), 2u);
  // The drag goes from the first available vertex to the second, then starts over.
  std::vector<engine::Vec2> arrivals;
  // The position is copied at the moment of arrival, because the hand moves on afterwards. The
  // listener captures locals by reference, so it must not fire after this test's scope ends.
  hand->OnTargetReached.AddListener(std::function<void()>([&] { arrivals.push_back(HandPosition(*hand)); }));
  // Two arrivals are awaited, since one alone would not show that the drag repeats.
  game.StepUntil([&] { return arrivals.size() == 2; });
  ASSERT_EQ(arrivals.size(), 2u);
  for (const engine::Vec2 at : arrivals) EXPECT_NEAR((at - CentreOf(*vertices[1])).Length(), 0.0f, 1.0f);
  // The hand may already have left the first vertex when this condition is noticed, so the
  // distance below may be 40 units instead of the 1 allowed on arrival.
  game.StepUntil([&] { return hand->State() == HandState::Shown && hand->MovementParam() < 0.05f; });
  EXPECT_NEAR((HandPosition(*hand) - CentreOf(*vertices[0])).Length(), 0.0f, 40.0f);
  EXPECT_EQ(step.State(), TutorialStepState::Shown);

  ASSERT_TRUE(game.Line(2, 3));  // another line than the one shown
  EXPECT_EQ(step.State(), TutorialStepState::Hidden);
  // The state turns Hidden at once, while the hand is given 40 frames, about two thirds of a
  // second, to disappear.
  game.Step(40);
  EXPECT_EQ(step.Hand(), nullptr);
  const auto funnel = game.Funnel();
  EXPECT_EQ(std::count(funnel.begin(), funnel.end(), "first_swipe"), 1);
}

TEST(OnboardingSteps, TheTriangleStepShowsItsHandAfterThreeIdleSeconds) {
  TutorialHarness game(Onboarding());
  for (auto [a, b] : {std::pair{0, 1}, {1, 2}, {0, 2}, {2, 3}, {0, 3}}) game.Line(a, b);
  auto& step = game.Steps().TriangleStep;
  game.StepUntil([&] { return step.State() == TutorialStepState::Shown; });
  ASSERT_NE(step.Hand(), nullptr);
  // Counting starts at the frame where the step is seen as shown, not at the start of the test, so
  // the time spent drawing lines does not enter the 180 frames.
  const int shownAt = game.NextFrame();
  game.StepUntil([&] { return step.Hand()->State() != HandState::Hidden; }, 400);
  EXPECT_NEAR(game.NextFrame() - shownAt, 180, 3);  // three seconds at 60 frames a second
  EXPECT_EQ(step.Hand()->State(), HandState::Showing);

  // A finger on a vertex puts the hand away; three seconds after it lifts the hand is back.
  PuzzleVertexView* vertex = game.View()->Vertices()[4];
  const engine::Vec2 at = game.ScreenOf(*vertex->Anchor());
  game.Script().TouchDown(game.NextFrame(), 0, at);
  game.Step(30);
  EXPECT_EQ(game.Input()->State(), PuzzleInputState::Selecting);
  game.StepUntil([&] { return step.Hand()->State() == HandState::Hidden; }, 60);
  game.Script().TouchUp(game.NextFrame(), 0, at);
  game.Step(2);
  // With the two frames above this is about 2.53 seconds after the finger lifts, still short of
  // three. The further 0.7 seconds bring it to about 3.23, past the limit.
  game.Seconds(2.5f);
  EXPECT_EQ(step.Hand()->State(), HandState::Hidden);
  game.Seconds(0.7f);
  EXPECT_NE(step.Hand()->State(), HandState::Hidden);

  game.Solve();
  EXPECT_TRUE(game.Save().IsTutorialComplete("onboarding"));
  const auto funnel = game.Funnel();
  EXPECT_EQ(std::count(funnel.begin(), funnel.end(), "3_dots_connected"), 1);
  EXPECT_EQ(step.Timer(), nullptr);
}

// The shipped onboarding picture: one step per segment, the last one staying to the end and
// reporting the segments it sees completed.
TEST(OnboardingSteps, TheOnboardingLevelTeachesSegmentBySegment) {
  TutorialSetup setup = Onboarding("crystal");
  setup.assets = std::filesystem::path(PLENORA_SOURCE_DIR) / "assets";
  TutorialHarness game(setup);
  auto& steps = game.Steps();
  const std::vector<TutorialGameplayStep*> expected = {&steps.VerticesConnectionStep, &steps.TriangleStep,
                                                       &steps.RemainingConnectionsStep, &steps.TrianglesFillStep};
  std::vector<ITutorialStep*> seen;
  // The guard ends the loop after 12 rounds if a segment does not complete, so a failure shows up
  // in the assertions below instead of hanging the test.
  for (int guard = 0; guard < 12 && !game.Model().IsComplete(); ++guard) {
    seen.push_back(game.Tutorial().CurrentStep());
    // The index is remembered before drawing. The line that completes the segment raises
    // CurrentSegmentIndex, and the comparison in the loops then skips the remaining lines, which
    // belong to the next round.
    const int segment = game.Model().CurrentSegmentIndex();
    // One segment at a time, as a player follows the steps.
    for (PuzzleVertex& vertex : game.Model().Vertices())
      for (const auto& list : vertex.RequiredConnections())
        for (int n : list.list)
          if (game.Model().CurrentSegmentIndex() == segment && vertex.ContainsRequiredAvailableConnection(n) &&
              !vertex.ContainsActiveConnection(n))
            game.Line(vertex.Index(), n);
    game.Settle();
    // Indexes start at 0, so this is the fifth segment, one past the fourth, where the fill step
    // first appears.
    if (segment == 4) {
      EXPECT_EQ(steps.TrianglesFillStep.State(), TutorialStepState::Shown);
      EXPECT_NE(steps.TrianglesFillStep.Message(), nullptr);
    }
  }
  ASSERT_TRUE(game.Model().IsComplete());
  ASSERT_GE(seen.size(), 4u);
  // From the fourth segment on, the index is held at 3: segments 3, 4 and later all expect
  // TrianglesFillStep.
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], expected[std::min<size_t>(i, 3)]) << "segment " << i;
  EXPECT_EQ(steps.TrianglesFillStep.State(), TutorialStepState::Hidden);
  // Comparing the whole list also catches a repeated, extra or misplaced event, which a count of
  // single names would miss.
  EXPECT_EQ(game.Funnel(), (std::vector<std::string>{"app_loaded", "first_swipe", "3_dots_connected",
                                                     "remaining_connections", "correct_triangles",
                                                     "crystal_right_side", "crystal_left_side"}));
  EXPECT_TRUE(game.Save().IsTutorialComplete("onboarding"));
}

TEST(OnboardingSteps, WaitingForAStepEndsOnlyWhenItsBubbleHasFinishedHiding) {
  TutorialHarness game(Onboarding());
  auto& step = game.Steps().VerticesConnectionStep;
  ASSERT_EQ(step.State(), TutorialStepState::Shown);
  step.TryHide();
  // The wait is requested after TryHide, while the bubble is still closing. One frame later it
  // must be pending, and 0.4 seconds later both the wait and the bubble must be done.
  auto wait = step.WaitForHide();
  game.Step(1);
  EXPECT_FALSE(wait.IsCompleted());
  EXPECT_NE(step.Message(), nullptr);
  game.Seconds(0.4f);
  EXPECT_TRUE(wait.IsCompleted());
  EXPECT_EQ(step.Message(), nullptr);
}

// Keys press a button only where a tap would: not while the onboarding hides it.
TEST(OnboardingSteps, KeyboardUndoWaitsForTheUndoButtonToBeIntroduced) {
  for (const bool introduced : {false, true}) {
    SCOPED_TRACE(introduced);
    TutorialSetup setup;
    setup.tutorials = introduced ? std::vector<std::string>{"onboarding", "hint"} : std::vector<std::string>{};
    TutorialHarness game(setup);
    // This is set through engine::Input and not through the harness, so it is put back at the end
    // of the pass.
    engine::Input::Write().SetMousePresent(true);
    game.Line(1, 3);
    const size_t lines = game.Model().ActiveConnections().size();
    const int frame = game.NextFrame();
    // Z is pressed one frame after Control goes down and two frames before it comes up, so the
    // press falls inside the hold. The five frames stepped below cover the whole script.
    game.Script().KeyDown(frame, engine::Key::LeftControl).KeyPress(frame + 1, engine::Key::Z).KeyUp(frame + 3, engine::Key::LeftControl);
    game.Step(5);
    EXPECT_EQ(game.Model().ActiveConnections().size(), introduced ? lines - 1 : lines);
    engine::Input::Write().SetMousePresent(false);
  }
}

TEST(OnboardingSteps, ASequenceShowsItsStepsOneAfterTheOther) {
  TutorialSetup setup;
  setup.tutorials = {"onboarding", "hint"};
  TutorialHarness game(setup);
  TutorialGameplayMessageStep first("one"), second("two");
  first.lifetime = second.lifetime = {};
  // The sequence works on pointers to the two steps. Being declared after them, it is destroyed
  // before them.
  TutorialComplexGameplayStep sequence({&first, &second});
  ASSERT_TRUE(sequence.TryShow());
  game.Step(30);
  EXPECT_EQ(first.State(), TutorialStepState::Shown);
  EXPECT_EQ(second.State(), TutorialStepState::Hidden);
  first.TryHide();
  game.Seconds(0.5f);  // the first bubble hides, then the second shows
  EXPECT_EQ(sequence.CurrentStep(), 1);
  ASSERT_EQ(second.State(), TutorialStepState::Shown);
  ASSERT_NE(second.Message(), nullptr);
  EXPECT_EQ(second.Message()->label->GetText(), "two");
  // Hiding the sequence also hides the step it is showing, here the second.
  EXPECT_TRUE(sequence.TryHide());
  EXPECT_EQ(second.State(), TutorialStepState::Hidden);
  auto wait = sequence.WaitForHide();
  game.Seconds(0.5f);
  EXPECT_TRUE(wait.IsCompleted());
}
