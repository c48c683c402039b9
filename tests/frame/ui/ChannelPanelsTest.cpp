/*
 * Opens a channel's settings and exit panels from their templates and drives them with button
 * presses and the back key. The checks read what a press leaves behind: the canvas group, the
 * audio flags and the store, the promotional item and the engine's quit request. Much of this
 * state is static, so the fixture sets it before a test and puts it back afterwards. One test
 * feeds touches straight to the input, with multi-touch off and then on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"
#include "engine/core/Templates.h"
#include "engine/input/InputState.h"
#include "engine/platform/Platform.h"
#include "engine/platform/storage/MemoryKeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/startup/ExitDetector.h"
#include "scenes/ui/UITemplates.h"
#include "services/audio/AudioMrg.h"
#include "services/channel/ChannelSdk.h"
#include "services/panels/ExitView.h"
#include "services/panels/SettingView.h"

namespace plenora {
namespace {

// The channel's kept panels in a scene, with a channel audio manager and a memory store.
class ChannelPanelsTest : public ::testing::Test {
 protected:
  ChannelPanelsTest() {
    engine::Platform::UseStore(store);
    RunningGame::Reset();
    ChannelSdk::UseSettings({});
    ChannelSdk::ShowPromotionalItem();
    ui_templates::RegisterUITemplates();
    scene->CreateChild("Audio")->AddComponent<AudioMrg>();
  }
  // The multi-touch switch is global and one test turns it off, so it is turned on again here for
  // the tests that follow.
  ~ChannelPanelsTest() override {
    engine::Input::Write().SetMultiTouchEnabled(true);
    ChannelSdk::UseSettings({});
    RunningGame::Reset();
    engine::Platform::Reset();
  }
  template <class T>
  T* Make(const char* address) {
    engine::Node* node = engine::Templates::Instantiate(address, scene);
    return node ? node->GetComponent<T>() : nullptr;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(0.05f);
  }
  // BeginFrame comes first so that the key event belongs to a new frame. The key is released only
  // after the step, which must see it pressed; without the release the next call would not be a
  // new press.
  void PressBack() {
    engine::Input::Write().BeginFrame();
    engine::Input::Write().KeyEvent(engine::Key::Escape, true);
    engine.Step(0.05f);
    engine::Input::Write().KeyEvent(engine::Key::Escape, false);
  }

  // Members are built in this order before the constructor body runs, and that body already uses
  // both the store and the scene.
  std::shared_ptr<engine::MemoryKeyValueStore> store = std::make_shared<engine::MemoryKeyValueStore>();
  engine::Engine engine;
  engine::Node* scene = engine::Scenes::CreateScene("game").Root();
};

TEST_F(ChannelPanelsTest, SettingViewSwitchesTheChannelsSoundAndVibrationAndHidesThePromotionalItem) {
  auto* view = Make<SettingView>(ui_templates::kSettingView);
  ASSERT_NE(view, nullptr);
  Frames(1);
  EXPECT_EQ(view->canvasGroup->alpha, 0.0f);
  EXPECT_EQ(SettingView::instance(), view);

  view->Show();
  EXPECT_TRUE(SettingView::IsShowing());
  EXPECT_FALSE(ChannelSdk::IsPromotionalItemShown());
  EXPECT_FALSE(view->musicButton_offImage->ActiveSelf());

  view->musicButton->Press();
  EXPECT_FALSE(AudioMrg::isSoundActive());
  // The fallback is 1, so a key that was not written would fail the check instead of passing as
  // "off".
  EXPECT_EQ(store->GetInt(AudioMrg::kSoundKey, 1), 0);
  EXPECT_TRUE(view->musicButton_offImage->ActiveSelf());
  view->vibrateButton->Press();
  EXPECT_FALSE(AudioMrg::isVibrateActive());
  EXPECT_TRUE(view->vibrateButton_offImage->ActiveSelf());
  view->musicButton->Press();
  EXPECT_TRUE(AudioMrg::isSoundActive());
  EXPECT_FALSE(view->musicButton_offImage->ActiveSelf());

  view->closeButton->Press();
  EXPECT_FALSE(SettingView::IsShowing());
  EXPECT_EQ(view->canvasGroup->alpha, 0.0f);
  EXPECT_TRUE(ChannelSdk::IsPromotionalItemShown());
}

TEST_F(ChannelPanelsTest, TheBackKeyLetsAChannelWithItsOwnDialogAskElseOpensTheExitPopUp) {
  auto* exitView = Make<ExitView>(ui_templates::kExitView);
  auto* detector = scene->CreateChild("Detector")->AddComponent<ExitDetector>();
  detector->SetExitView(exitView);
  Frames(1);

  PressBack();
  EXPECT_TRUE(ExitView::IsShowing());
  EXPECT_FALSE(ChannelSdk::IsPromotionalItemShown());
  exitView->cancelBtn->Press();
  EXPECT_TRUE(ChannelSdk::IsPromotionalItemShown());
  EXPECT_FALSE(engine.IsQuitRequested());

  ChannelSettings own;
  own.ownExitDialog = true;
  ChannelSdk::UseSettings(own);
  // The same key press now skips the pop-up: only the channel's settings changed between the two
  // presses.
  PressBack();
  EXPECT_FALSE(ExitView::IsShowing());
  EXPECT_TRUE(engine.IsQuitRequested());  // the desktop's stand-in answers "exit"
}

TEST_F(ChannelPanelsTest, WithMultiTouchOffASecondFingerIsNotSeen) {
  auto* detector = scene->CreateChild("Detector")->AddComponent<ExitDetector>();
  detector->multiTouchEnabled = false;
  Frames(1);
  auto& input = engine::Input::Write();
  input.TouchDown(1, {10, 10});
  input.TouchDown(2, {50, 50});
  input.TouchMove(2, {60, 60});
  EXPECT_EQ(input.Touches().size(), 1u);
  input.SetMultiTouchEnabled(true);
  // Switching multi-touch on does not bring back the finger ignored before, so it has to go down
  // again to be counted.
  input.TouchDown(2, {50, 50});
  EXPECT_EQ(input.Touches().size(), 2u);
  input.CancelAllTouches();
}

}  // namespace
}  // namespace plenora
