/*
 * Checks what the hint and undo controls count, through the controller, the keys and the buttons.
 * A use counts only if it changed the board.
 */
#include <gtest/gtest.h>

#include "board/BoardHarness.h"
#include "board/buttons/HintButton.h"
#include "board/buttons/UndoButton.h"

using namespace plenora;
using plenora::testing::BoardHarness;

TEST(PuzzleController, HintsCountOnlyWhenTheyDrawSomething) {
  BoardHarness h;
  EXPECT_TRUE(h.controller->TryUseHint());
  EXPECT_TRUE(h.controller->TryUseHint());
  EXPECT_EQ(h.controller->HintsUsed, 2);
  while (h.controller->TryUseHint()) {
  }
  // The loop has already had one refusal, so this is the count with nothing left to hint; another
  // refusal must not move it.
  const int used = h.controller->HintsUsed;
  EXPECT_FALSE(h.controller->TryUseHint());
  EXPECT_EQ(h.controller->HintsUsed, used);
}

TEST(PuzzleController, TheHintButtonSpendsAHintAndTheHKeyPressesIt) {
  BoardHarness h;
  auto* inventory = Director::Inventory();
  const int owned = inventory->HintsCount();
  h.Script().KeyPress(h.NextFrame(), engine::Key::H);
  h.Step(3);
  EXPECT_EQ(inventory->HintsCount(), owned - 1);
  EXPECT_EQ(HintButton::useHintTimes(), 1);
  EXPECT_EQ(h.controller->HintsUsed, 1);
}

TEST(PuzzleController, CtrlZUndoesAndAnEmptyUndoOnlyVibrates) {
  BoardHarness h;
  h.Drag(0, 1);
  auto& s = h.Script();
  int f = h.NextFrame();
  // Control goes down a frame before Z and up two frames after it, so the chord is held when Z
  // arrives. The five steps cover f to f + 3 and one more.
  s.KeyDown(f, engine::Key::LeftControl).KeyPress(f + 1, engine::Key::Z).KeyUp(f + 3, engine::Key::LeftControl);
  h.Step(5);
  EXPECT_FALSE(h.Model().IsConnectionExists(0, 1));
  EXPECT_EQ(UndoButton::useUndoTimes(), 1);
  // Drops what the drag and the undo played, so the comparison below sees the click alone.
  h.haptics->ClearPlayed();
  Director::Container()->GetService<UndoButton>()->Click();
  EXPECT_EQ(h.haptics->Played(), std::vector<engine::HapticKind>{engine::HapticKind::Heavy});
  EXPECT_EQ(UndoButton::useUndoTimes(), 1);
}
