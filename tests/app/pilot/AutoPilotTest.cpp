/*
 * Tests which button the pilot picks and how it taps it. The fixture places named buttons on a
 * canvas and counts their clicks, so the choice can be checked by name through FindTarget and the
 * tap by its effect through the input feed. Frames advances the engine in steps of 1/30 second,
 * which the timing test relies on.
 */
#include <gtest/gtest.h>

#include "app/AutoPilot.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFixture.h"

namespace plenora {
namespace {

using engine::Button;
using engine::Node;

class AutoPilotTest : public engine::UiFixture {
 protected:
  Button* AddButton(Node* parent, const char* name, float x, float y) {
    Node* node = Panel(parent, name, x, y, 300, 150);
    auto* button = node->AddComponent<Button>();
    clicks[name] = 0;
    button->OnClick().AddListener([this, name] { ++clicks[name]; });
    return button;
  }
  // An empty string stands for no target, so tests can compare names without unwrapping the
  // optional.
  static std::string Target() {
    const auto target = AutoPilot::FindTarget();
    return target ? target->what : std::string();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine.Step(1.0f / 30.0f);
    }
  }
  std::map<std::string, int> clicks;
};

TEST_F(AutoPilotTest, ChoosesTheMostWantedButtonThatATapWouldReach) {
  AddButton(canvas->GetNode(), "CloseButton", 100, 100);
  Button* next = AddButton(canvas->GetNode(), "NextLevelButton", 100, 500);
  AddButton(canvas->GetNode(), "HintButton", 500, 500);  // not a button that moves a player on
  Frames(1);
  EXPECT_EQ(Target(), "NextLevelButton");

  next->SetInteractable(false);
  EXPECT_EQ(Target(), "CloseButton");

  // A panel of a higher canvas covering the close button catches the tap instead.
  Node* overlay = engine::Scenes::CreateScene("overlay").Root();
  overlay->AddComponent<engine::Canvas>()->SetCameraDepth(5);
  Panel(overlay, "Cover", 0, 0, 600, 400);
  Frames(1);
  // The next button is still not interactable and the close button is covered, so no candidate is
  // left.
  EXPECT_EQ(Target(), "");

  next->SetInteractable(true);
  // Being interactable again is not enough: an inactive node rules the button out too.
  next->GetNode()->SetActive(false);
  EXPECT_EQ(Target(), "");
}

TEST_F(AutoPilotTest, InAGiftScreenOpensChestsOnlyWithKeysAndWatchesOneVideo) {
  AddButton(canvas->GetNode(), "NoThanksButton", 100, 100);
  AddButton(canvas->GetNode(), "KeysVideoButton", 100, 400);
  AddButton(canvas->GetNode(), "ChestButton", 500, 400);  // no save file here: no keys
  Frames(1);
  EXPECT_EQ(Target(), "KeysVideoButton");
  const auto target = AutoPilot::FindTarget();
  ASSERT_TRUE(target);
  EXPECT_EQ(target->screen, canvas->GetNode());
  // Passing the screen's node marks its video as already watched, so the choice falls to the
  // button that leaves the screen.
  const auto afterVideo = AutoPilot::FindTarget(canvas->GetNode());
  ASSERT_TRUE(afterVideo);
  EXPECT_EQ(afterVideo->what, "NoThanksButton") << "one video per screen, then the player goes on";
}

TEST_F(AutoPilotTest, TapsOnceThroughTheInputFeedAfterTheTargetSettles) {
  AddButton(canvas->GetNode(), "NextLevelButton", 100, 500);
  auto* pilot = root->CreateChild("Pilot")->AddComponent<AutoPilot>();
  // Half a second is 15 frames here: the check after 10 frames falls before the tap and the one
  // after 20 falls after it.
  pilot->settleSeconds = 0.5f;
  backend.SetInputFeed([pilot](engine::InputState& state) { pilot->Feed(state); });

  Frames(10);  // a third of a second: still settling
  EXPECT_EQ(clicks["NextLevelButton"], 0);
  Frames(10);
  EXPECT_EQ(clicks["NextLevelButton"], 1);
  // The feed's lambda holds a raw pointer to the pilot, so it is removed before the fixture is
  // taken down.
  backend.SetInputFeed({});
}

}  // namespace
}  // namespace plenora
