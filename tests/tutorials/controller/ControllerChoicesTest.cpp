/*
 * Plays table rows through a running game to check which tutorial the controller picks, which
 * buttons it hides and what it stores and reports. Each row fills a TutorialSetup and builds a
 * harness from it; where the level start alone is not enough, the test then draws lines, solves
 * the level or publishes an event. Results are read from the current step, the save and the
 * analytics log. The setup must be complete before the harness is built, because its constructor
 * enters the level and lets the start tutorials appear.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/buttons/HintButton.h"
#include "board/buttons/ReturnButton.h"
#include "board/buttons/UndoButton.h"
#include "board/buttons/ZoomButton.h"
#include "board/elements/PuzzleHintLabel.h"
#include "engine/ui/Text.h"
#include "frame/events/EventBus.h"
#include "puzzle/content/LevelCompleteNextButtonClickedEvent.h"
#include "tutorials/TutorialHarness.h"

using namespace plenora;
using plenora::testing::TutorialHarness;
using plenora::testing::TutorialSetup;

namespace {

enum class Expected { None, Undo, DoubleTap, DynamicUndo, Zoom, Hint, HardHint };

// None falls to the default and gives null, which is also what CurrentStep() returns when no
// tutorial is up, so one comparison serves both outcomes. The pointers belong to the running game,
// so look them up again for each harness.
ITutorialStep* StepOf(TutorialSteps& steps, Expected expected) {
  switch (expected) {
    case Expected::Undo: return &steps.UndoStep;
    case Expected::DoubleTap: return &steps.DynamicDoubleTapStep;
    case Expected::DynamicUndo: return &steps.DynamicUndoStep;
    case Expected::Zoom: return &steps.ZoomStep;
    case Expected::Hint: return &steps.HintStep;
    case Expected::HardHint: return &steps.HardHintStep;
    default: return nullptr;
  }
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// The two windows leave a gap: at 3 completions undo is over and double tap has not begun. Double
// tap's bounds count the level in play, so 4 completions means level 5, the first inside, and 7
// means level 8, the last.
const nlohmann::json kUndoAndDoubleTap = {{"undo_tutorial_levels_count", 3},
                                          {"undo_tutorial_max_count", 2},
                                          {"double_tap_tutorial_levels_count_from", 5},
                                          {"double_tap_tutorial_levels_count_to", 8},
                                          {"double_tap_tutorial_max_count", 2}};

// completed and tutorials describe the save before the level is entered; undoImpressions is
// written once the game is up, before the line is drawn.
struct WrongLineCase {
  const char* name;
  nlohmann::json remote;
  int completed;
  int undoImpressions;
  std::vector<std::string> tutorials;
  Expected expected;
};

}  // namespace

// A wrong line after onboarding: which tutorial answers it, by the remote windows and the
// impressions already counted.
TEST(TutorialController, AWrongLineShowsTheTutorialItsWindowsChoose) {
  const nlohmann::json dynamic = {{"dynamic_undo_tutorial", true}};
  // Every row after onboarding has "hint" stored, so that the hint tutorial, due at 3 completions,
  // is not already up when the wrong line comes.
  const std::vector<WrongLineCase> cases = {
      {"undo on the second level", kUndoAndDoubleTap, 1, 0, {"onboarding", "hint"}, Expected::Undo},
      {"undo after two impressions", kUndoAndDoubleTap, 1, 2, {"onboarding", "hint"}, Expected::None},
      {"double tap below the window", kUndoAndDoubleTap, 3, 0, {"onboarding", "hint"}, Expected::None},
      {"double tap at 4 completions", kUndoAndDoubleTap, 4, 0, {"onboarding", "hint"}, Expected::DoubleTap},
      {"double tap at 7 completions", kUndoAndDoubleTap, 7, 0, {"onboarding", "hint"}, Expected::DoubleTap},
      {"double tap past the window", kUndoAndDoubleTap, 8, 0, {"onboarding", "hint"}, Expected::None},
      {"dynamic undo by remote switch", dynamic, 10, 0, {"onboarding", "hint"}, Expected::DynamicUndo},
      {"dynamic undo once done", dynamic, 10, 0, {"onboarding", "hint", "dynamic_undo"}, Expected::None},
      {"nothing during onboarding", kUndoAndDoubleTap, 1, 0, {}, Expected::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TutorialSetup setup;
    setup.remote = c.remote;
    setup.completedLevels = c.completed;
    setup.tutorials = c.tutorials;
    // Scoped to the loop body on purpose: the harness sets process-wide state and names its folder
    // by process id, so one game must be torn down before the next is built.
    TutorialHarness game(setup);
    // Has to come before the line, since the line makes the controller choose. With 2 impressions
    // the remote maximum of 2 is used up and undo stays away.
    game.Save().UndoTutorialImpressionsCount(c.undoImpressions);
    ASSERT_TRUE(game.Line(1, 3));  // across the square's missing diagonal
    game.Step(30);
    ITutorialStep* expected = StepOf(game.Steps(), c.expected);
    EXPECT_EQ(game.Tutorial().CurrentStep(), expected);
    if (expected) EXPECT_EQ(expected->State(), TutorialStepState::Shown);
    // Showing the tutorial spends one impression, so a count of 0 becomes 1.
    if (c.expected == Expected::Undo) EXPECT_EQ(game.Save().UndoTutorialImpressionsCount(), c.undoImpressions + 1);
    if (c.expected == Expected::DoubleTap) EXPECT_EQ(game.Save().DoubleTapTutorialImpressionsCount(), 1);
  }
}

// Lines 1-3 (wrong), 0-1 and 0-3 leave vertex 0 and 2 with lines missing that can no longer be
// drawn: below the remote number of completed levels, the correct line into the dead end
// brings the undo tutorial.
TEST(TutorialController, ADeadEndShowsTheUndoTutorialBelowTheRemoteLevelCount) {
  // The limit is exclusive: 1 completion is below 3 and gets the tutorial, 3 is not and gets
  // nothing.
  for (const int completed : {1, 3}) {
    SCOPED_TRACE(completed);
    TutorialSetup setup;
    setup.remote = {{"completed_levels_count_to_disable_deadlock_undo", 3}};
    setup.completedLevels = completed;
    setup.tutorials = {"onboarding", "hint"};
    TutorialHarness game(setup);
    game.Line(1, 3);
    game.Line(0, 1);
    game.Step(20);
    EXPECT_EQ(game.Tutorial().CurrentStep(), nullptr);
    game.Line(0, 3);
    game.Step(20);
    EXPECT_EQ(game.Tutorial().CurrentStep(), completed < 3 ? &game.Steps().UndoStep : nullptr);
  }
}

namespace {
struct StartCase {
  const char* name;
  nlohmann::json remote;
  int totalBefore;
  bool pastFirstBlock;
  std::vector<std::string> tutorials;
  Expected expected;
};
}  // namespace

TEST(TutorialController, ALevelStartShowsTheZoomOrHintTutorialOfItsPlace) {
  const nlohmann::json hard = {{"hard_tutor_use_hint", true}};
  // The first row also meets the hint's condition of 3 completions, as the second row shows once
  // zoom is stored, so it proves that zoom goes first. An empty remote is a JSON null, which
  // becomes an object when the harness adds the progression to it.
  const std::vector<StartCase> cases = {
      {"zoom on the first level past block 1", {}, 3, true, {"onboarding"}, Expected::Zoom},
      {"no zoom once stored", {}, 3, true, {"onboarding", "zoom"}, Expected::Hint},
      {"hint at the level started with 3 completions", {}, 3, false, {"onboarding"}, Expected::Hint},
      {"no hint once stored", {}, 3, false, {"onboarding", "hint"}, Expected::None},
      {"hard hint on the fifth level by remote switch", hard, 4, false, {"onboarding"}, Expected::HardHint},
      {"no hard hint without the switch", {}, 4, false, {"onboarding"}, Expected::None},
      {"nothing on the second level", hard, 1, false, {"onboarding"}, Expected::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TutorialSetup setup;
    setup.remote = c.remote;
    setup.completedLevels = c.totalBefore;
    setup.pastFirstBlock = c.pastFirstBlock;
    setup.tutorials = c.tutorials;
    TutorialHarness game(setup);
    // No line is drawn here: the harness has already entered the level and waited for the board to
    // settle.
    EXPECT_EQ(game.Tutorial().CurrentStep(), StepOf(game.Steps(), c.expected));
    if (c.expected == Expected::Hint || c.expected == Expected::HardHint) {
      auto* hint = game.Service<HintButton>();
      EXPECT_TRUE(hint->GetNode()->ActiveInHierarchy());  // the tutorial brings the button in
      EXPECT_FALSE(game.Service<UndoButton>()->IsInteractable());
      EXPECT_FALSE(game.Service<ZoomButton>()->IsInteractable());
    }
    if (c.expected == Expected::HardHint) EXPECT_NE(game.Steps().HardHintStep.Background(), nullptr);
  }
}

TEST(TutorialController, ButtonsNotYetIntroducedAreHiddenAtTheLevelStart) {
  struct Case {
    std::vector<std::string> tutorials;
    bool returnShown, undoShown, hintShown, zoomShown;
  };
  const std::vector<Case> cases = {
      {{}, false, false, false, false},
      {{"onboarding"}, true, true, false, false},
      {{"onboarding", "hint", "zoom"}, true, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.tutorials));
    TutorialSetup setup;
    setup.tutorials = c.tutorials;
    // One completion keeps the hint tutorial away; at 3 it would bring the hint button in by
    // itself and spoil the middle row.
    setup.completedLevels = 1;
    TutorialHarness game(setup);
    EXPECT_EQ(game.Service<ReturnButton>()->GetNode()->ActiveSelf(), c.returnShown);
    EXPECT_EQ(game.Service<UndoButton>()->GetNode()->ActiveSelf(), c.undoShown);
    EXPECT_EQ(game.Service<HintButton>()->GetNode()->ActiveSelf(), c.hintShown);
    EXPECT_EQ(game.Service<ZoomButton>()->GetNode()->ActiveSelf(), c.zoomShown);
    // The level's text hint waits for the onboarding too.
    const std::string hint = game.Service<PuzzleHintLabel>()->GetComponent<engine::Text>()->GetText();
    // undoShown is true in just the rows where onboarding is stored, so it also decides whether
    // the text is expected.
    EXPECT_EQ(hint, c.undoShown ? game.preset.hintText : std::string());
  }
}

// What a completed level stores and reports, by the counts before it is counted.
TEST(TutorialController, ALevelCompletionStoresItsTutorialsAndFunnelStep) {
  struct Case {
    const char* name;
    int completed;
    int replays;
    bool pastFirstBlock;
    std::vector<std::string> stored;
    std::vector<std::string> notStored;
    const char* funnel;
  };
  // The hint goes by total completions, not by different levels: 4 levels plus 1 replay make 5
  // before this one, so the replay row stores it just as the row with 5 levels does.
  const std::vector<Case> cases = {
      {"the first level", 0, 0, false, {"onboarding"}, {"collection"}, nullptr},
      {"the second level", 1, 0, false, {"collection"}, {"hint"}, "level_2_completed"},
      {"the third", 2, 0, false, {}, {"hint"}, "any_level3_completed"},
      {"the fourth", 3, 0, false, {}, {"hint"}, "any_level4_completed"},
      {"the sixth, hint never used", 5, 0, false, {"hint"}, {}, nullptr},
      {"a replay as the sixth completion", 4, 1, false, {"hint"}, {}, nullptr},
      {"past the first block", 3, 0, true, {"zoom"}, {}, "any_level4_completed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TutorialSetup setup;
    // Before any completion onboarding is still open, so that finishing the level is what stores
    // it.
    setup.tutorials = c.completed == 0 ? std::vector<std::string>{} : std::vector<std::string>{"onboarding"};
    setup.completedLevels = c.completed;
    setup.replays = c.replays;
    setup.pastFirstBlock = c.pastFirstBlock;
    TutorialHarness game(setup);
    game.Solve();
    // Solve() gives up silently after 64 rounds, so completeness is checked before anything that
    // depends on it.
    ASSERT_TRUE(game.Model().IsComplete());
    for (const auto& id : c.stored) EXPECT_TRUE(game.Save().IsTutorialComplete(id)) << id;
    for (const auto& id : c.notStored) EXPECT_FALSE(game.Save().IsTutorialComplete(id)) << id;
    const auto funnel = game.Funnel();
    // Looks for all three steps, so a row fails on a wrong extra report as well as on a missing
    // one. The null test comes first because a std::string cannot be built from null.
    for (const char* step : {"level_2_completed", "any_level3_completed", "any_level4_completed"})
      EXPECT_EQ(Contains(funnel, step), c.funnel && std::string(c.funnel) == step) << step;
  }
}

// The level-complete screen's press comes after the completion is counted.
TEST(TutorialController, TheNextButtonOfTheFirstTwoLevelsIsReported) {
  for (const int total : {1, 2, 3}) {
    SCOPED_TRACE(total);
    TutorialSetup setup;
    setup.completedLevels = total;
    TutorialHarness game(setup);
    // Published without solving the level, so the total stays as set up: 1 stands for the first
    // level just counted, 2 for the second, and 3 must report neither button.
    Director::EventBus()->Publish(LevelCompleteNextButtonClickedEvent{game.preset});
    const auto funnel = game.Funnel();
    EXPECT_EQ(Contains(funnel, "next_level_button"), total == 1);
    EXPECT_EQ(Contains(funnel, "level_2_next_button"), total == 2);
  }
}
