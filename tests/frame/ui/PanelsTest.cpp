/*
 * Checks the exit panel, an animated button and a label that steps out of the way, each in a small
 * scene advanced by hand. The exit panel stops the engine's time while it is open and gives the
 * earlier speed back when it closes. The animated button takes presses only after its Show clip
 * has ended. Time moves only through Frames, so the tests choose exactly how far an animation
 * gets.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/Clips.h"
#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/platform/storage/StorageFaults.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "frame/ui/buttons/SimpleAnimatedButton.h"
#include "frame/ui/layout/UIOverlapPositionHandler.h"
#include "scenes/ui/UITemplates.h"
#include "services/panels/ExitView.h"

namespace plenora {
namespace {

class PanelsTest : public ::testing::Test {
 protected:
  PanelsTest() {
    ui_templates::RegisterUITemplates();
    // Both values are static and outlive a test, so a panel left open by one test would otherwise
    // look open to the next.
    ExitView::IsShowing() = false;
    ExitView::tmpTimeScale() = 1.0f;
  }
  void Frames(int n) {
    // One step is 0.05 s, so Frames(2) advances 0.1 s.
    for (int i = 0; i < n; ++i) engine.Step(0.05f);
  }
  ExitView* MakeExitView() {
    engine::Node* node = engine::Templates::Instantiate(ui_templates::kExitView, scene);
    return node ? node->GetComponent<ExitView>() : nullptr;
  }
  // All three settings must agree for a panel to count as open; a false answer means only that at
  // least one of them is off.
  static bool Open(const ExitView& view) {
    const auto* g = view.canvasGroup;
    return g->alpha == 1.0f && g->interactable && g->blocksRaycasts;
  }

  engine::Engine engine;
  engine::Node* scene = engine::Scenes::CreateScene("game").Root();
};

TEST_F(PanelsTest, ExitViewPausesAndRestoresTheTimeScaleFromBeforeItsFirstShow) {
  ExitView* view = MakeExitView();
  ASSERT_NE(view, nullptr);
  Frames(1);
  EXPECT_FALSE(Open(*view)) << "closed until asked";
  engine.SetTimeScale(0.5f);
  view->Show();
  // The second Show finds the time scale already at 0. If it saved that value again, Cancel would
  // restore 0 and leave the game paused instead of going back to 0.5.
  view->Show();
  EXPECT_TRUE(ExitView::IsShowing());
  EXPECT_TRUE(Open(*view));
  EXPECT_EQ(engine.TimeScale(), 0.0f);
  view->cancelBtn->Press();
  EXPECT_FALSE(ExitView::IsShowing());
  EXPECT_FALSE(Open(*view));
  EXPECT_EQ(engine.TimeScale(), 0.5f);
  EXPECT_FALSE(engine.IsQuitRequested());
}

TEST_F(PanelsTest, ExitViewShownBeforeItsFirstFrameStaysOpenAndExitQuits) {
  ExitView* view = MakeExitView();
  view->Show();  // the back key activates and shows it at once
  // The panel's first frames run after Show here, so its own start must not close it again.
  Frames(2);
  EXPECT_TRUE(Open(*view));
  view->exitBtn->Press();
  EXPECT_EQ(engine.TimeScale(), 1.0f);
  EXPECT_FALSE(Open(*view));
  EXPECT_TRUE(engine.IsQuitRequested());
}

TEST_F(PanelsTest, ExitViewSaysProgressIsSavedOnlyWhenItIs) {
  ExitView* view = MakeExitView();
  ASSERT_NE(view->note, nullptr);
  view->Show();
  EXPECT_EQ(view->note->GetText(), ExitView::kSavedText);
  view->Cancel();
  // The fault is reported between two shows, so the note has to be chosen anew on each Show and
  // not once at creation.
  engine::StorageFaults::Failed("GameData", "No space left on device");
  view->Show();
  EXPECT_EQ(view->note->GetText(), engine::StorageFaults::kNoticeText);
  engine::StorageFaults::Reset();
}

TEST_F(PanelsTest, AnimatedButtonIsUsableOnlyOnceShownAndOnlyWhileEnabled) {
  // The node is put together outside the scene and adopted last, so the button, the animator and
  // both clips are in place when it joins.
  auto node = std::make_unique<engine::Node>("Next");
  auto* button = node->AddComponent<engine::Button>();
  auto* animator = node->AddComponent<engine::Animator>();
  animator->Clip("Show").Add(engine::clips::ScalePop(0.3f)).OnEnd("Animator_OnShown");
  animator->Clip("Hide").Add(engine::clips::Scale({0, 0}, 0.2f)).OnEnd("Animator_OnHidden");
  auto* animated = node->AddComponent<SimpleAnimatedButton>();
  scene->AdoptChild(std::move(node));
  int completed = 0;
  animated->OnInteractionComplete.AddListener([&] { ++completed; });

  animated->Hide();
  EXPECT_FALSE(animated->IsInteractable());
  animated->Show(0.5f);
  Frames(2);
  EXPECT_FALSE(animated->IsInteractable()) << "still appearing";
  // Two steps make 0.1 s, still inside the 0.3 s Show clip; six more make 0.4 s, past its end.
  Frames(6);
  EXPECT_TRUE(animated->IsInteractable());
  button->Press();
  EXPECT_EQ(completed, 1);
  animated->SetEnabled(false);
  button->Press();
  EXPECT_EQ(completed, 1);
}

TEST_F(PanelsTest, OverlapHandlerStepsAsideSteadilyWhileItOverlaps) {
  engine::Node* other = scene->CreateChild("Pointer");
  other->Transform().SetSizeDelta({100, 100});
  engine::Node* label = scene->CreateChild("Label");
  label->Transform().SetSizeDelta({100, 100});
  label->Transform().SetAnchoredPosition({50, 0});
  auto* handler = label->AddComponent<UIOverlapPositionHandler>();
  handler->targetsToCheckOverlap = {other};
  handler->offset = {0, 200};
  // At (50, 0) the label overlaps the pointer, at (50, 200) it no longer does. Testing the overlap
  // at the moved place would send it back on the next frame, so three frames in a row must give
  // the same position.
  for (int i = 0; i < 3; ++i) {
    Frames(1);
    EXPECT_EQ(label->Transform().AnchoredPosition(), engine::Vec2(50, 200)) << "frame " << i;
  }
  other->Transform().SetAnchoredPosition({-500, 0});
  Frames(1);
  EXPECT_EQ(label->Transform().AnchoredPosition(), engine::Vec2(50, 0));
}

}  // namespace
}  // namespace plenora
