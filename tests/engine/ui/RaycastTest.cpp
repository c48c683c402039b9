/*
 * Checks which interface elements lie under a point and how presses on them become clicks. The
 * raycast tests build overlapping panels and compare the names hit, front to back. The click tests
 * script touches and mouse input for given frames, run the engine and count the calls reaching a
 * listener. The last test uses the listener list alone, without a canvas or engine.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Raycaster.h"

namespace plenora::engine {
namespace {

class Raycast : public UiFixture {
 protected:
  // Keeps the order of the hits, so comparing lists checks both what was hit and what lies on top.
  std::vector<std::string> NamesAt(float x, float y) {
    std::vector<std::string> names;
    for (const RaycastResult& hit : Raycaster::RaycastAll(Screen(x, y))) names.push_back(hit.node->Name());
    return names;
  }
};

using Names = std::vector<std::string>;

TEST_F(Raycast, TopmostFirstByCanvasDepthThenDrawingOrder) {
  Node* panel = Panel(canvas->GetNode(), "panel", 0, 0, 1000, 1000);
  Panel(panel, "a", 100, 100, 400, 400);
  Panel(panel, "b", 300, 300, 400, 400);
  Node* overlayRoot = Scenes::CreateScene("overlay").Root();
  overlayRoot->AddComponent<Canvas>()->SetCameraDepth(5);
  Panel(overlayRoot, "popup", 350, 350, 100, 100);
  // A later canvas of lower depth stays below.
  Node* underRoot = Scenes::CreateScene("under").Root();
  underRoot->AddComponent<Canvas>()->SetCameraDepth(-1);
  Panel(underRoot, "background", 0, 0, 1080, 1920);

  // The point is inside all five panels. Canvas depth decides first (5, then the fixture's canvas,
  // then -1), and within one canvas children lie above parents and later siblings above earlier
  // ones.
  EXPECT_EQ(NamesAt(400, 400), (Names{"popup", "b", "a", "panel", "background"}));
  EXPECT_EQ(NamesAt(200, 200), (Names{"a", "panel", "background"}));
  // Beyond the 1000-unit panel, only the full-size background is left.
  EXPECT_EQ(NamesAt(1050, 1900), (Names{"background"}));
}

TEST_F(Raycast, GroupsInactiveNodesTargetsAndMasks) {
  Node* panel = Panel(canvas->GetNode(), "panel", 0, 0, 1000, 1000);
  Node* passThrough = Panel(panel, "passThrough", 0, 0, 500, 500);
  auto* group = passThrough->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  // Has no group of its own, so it inherits the setting that lets rays pass.
  Panel(passThrough, "hiddenChild", 0, 0, 200, 200);
  Node* own = Panel(passThrough, "ownGroup", 300, 300, 100, 100);
  own->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
  // This panel and the next are later siblings covering the whole parent, so either would top the
  // results if it were wrongly counted.
  Panel(panel, "inactive", 0, 0, 1000, 1000)->SetActive(false);
  Panel(panel, "notTarget", 0, 0, 1000, 1000)->GetComponent<Image>()->SetRaycastTarget(false);
  Node* masked = Panel(panel, "masked", 600, 0, 200, 200);
  masked->AddComponent<Mask>();
  Panel(masked, "clippedChild", 100, 0, 300, 100);  // reaches past the mask's right edge

  EXPECT_EQ(NamesAt(100, 100), (Names{"panel"}));
  EXPECT_EQ(NamesAt(350, 350), (Names{"ownGroup", "panel"}));
  // The clipped child spans x 700 to 1000 but its mask ends at 800: 750 hits it, while 900 falls
  // through to the panel.
  EXPECT_EQ(NamesAt(750, 50), (Names{"clippedChild", "masked", "panel"}));
  EXPECT_EQ(NamesAt(900, 50), (Names{"panel"}));
}

TEST_F(Raycast, NonInteractableGroupIsStillHitButMarked) {
  Node* panel = Panel(canvas->GetNode(), "panel", 0, 0, 500, 500);
  panel->AddComponent<CanvasGroup>()->interactable = false;
  const auto hits = Raycaster::RaycastAll(Screen(100, 100));
  ASSERT_EQ(hits.size(), 1u);
  // The element stays in the results so that it still covers what is beneath it; the flag tells
  // the caller not to act on it.
  EXPECT_FALSE(hits[0].interactable);
  EXPECT_EQ(Raycaster::RaycastTop(Screen(900, 900)).graphic, nullptr);
}

TEST_F(Raycast, RotatedAndScaledElementsHitInTheirOwnSpace) {
  Node* diamond = Panel(canvas->GetNode(), "diamond", 0, 0, 200, 200);
  diamond->Transform().SetPivot({0.5f, 0.5f});
  diamond->Transform().SetAnchoredPosition({500, 500});
  diamond->Transform().SetRotation(45);
  // The half diagonal is 100 * sqrt(2), about 141, so 130 above the centre is inside. The point 90
  // right and 90 up lies in the unrotated square but outside the diamond, as 90 + 90 exceeds 141.
  EXPECT_EQ(NamesAt(500, 630), (Names{"diamond"}));  // the turned corner reaches 141 up
  EXPECT_EQ(NamesAt(590, 590), (Names{}));           // the old corner is empty now
}

// A component and not a plain object, so that a test can destroy it while the button still lists
// it as a listener.
struct ClickCounter : Component {
  int clicks = 0;
  void OnClick() { ++clicks; }
};

class Clicks : public UiFixture {
 protected:
  void SetUp() override {
    buttonNode = Panel(canvas->GetNode(), "button", 100, 100, 400, 200);
    button = buttonNode->AddComponent<Button>();
    counter = buttonNode->AddComponent<ClickCounter>();
    button->OnClick().AddListener(counter, &ClickCounter::OnClick);
  }
  Node* buttonNode = nullptr;
  Button* button = nullptr;
  ClickCounter* counter = nullptr;
};

TEST_F(Clicks, TapAndMouseClickPressTheButton) {
  // The first argument is the frame and runs add up: two frames cover the tap, four more reach
  // frame 6 and cover the click.
  backend.Script().Tap(1, 0, Screen(200, 200)).Click(4, MouseButton::Left, Screen(300, 150));
  backend.Run(engine, 2);
  EXPECT_EQ(counter->clicks, 1);
  backend.Run(engine, 4);
  EXPECT_EQ(counter->clicks, 2);
}

TEST_F(Clicks, PressedLookWhileHeld) {
  backend.Script().TouchDown(1, 0, Screen(200, 200)).TouchUp(3, 0, Screen(200, 200));
  backend.Run(engine, 1);
  EXPECT_TRUE(button->IsPressed());
  EXPECT_EQ(buttonNode->GetComponent<Image>()->GetTint(), button->pressedTint);
  backend.Run(engine, 2);
  EXPECT_FALSE(button->IsPressed());
  EXPECT_EQ(counter->clicks, 1);
}

TEST_F(Clicks, NoClickWhenBlockedReleasedElsewhereDisabledOrDestroyed) {
  // Fully transparent, yet still a raycast target, so it takes the touch at (200, 200) from the
  // button below. It ends at x = 300, leaving (400, 200) free for the second attempt.
  Node* blocker = Panel(canvas->GetNode(), "blocker", 0, 0, 300, 300, Color::Clear());
  backend.Script()
      .Tap(1, 0, Screen(200, 200))                                // under the invisible blocker
      .TouchDown(3, 0, Screen(400, 200)).TouchUp(4, 0, Screen(900, 900));  // slid off before release
  backend.Run(engine, 5);
  EXPECT_EQ(counter->clicks, 0);

  // With the blocker gone, only the group setting can stop the next tap.
  blocker->SetActive(false);
  buttonNode->AddComponent<CanvasGroup>()->interactable = false;
  backend.Script().Tap(6, 0, Screen(200, 200));
  backend.Run(engine, 2);
  EXPECT_EQ(counter->clicks, 0);
  EXPECT_EQ(buttonNode->GetComponent<Image>()->GetTint(), button->disabledTint);

  // A listener whose object is gone is dropped instead of being called.
  buttonNode->GetComponent<CanvasGroup>()->interactable = true;
  // The group is interactable again at this point, so the press reaches the listener list. The
  // dead entry is removed while the list is being invoked, and counter must not be used from here
  // on.
  engine.DestroyImmediate(counter);
  button->Press();
  EXPECT_EQ(button->OnClick().ListenerCount(), 0);
}

TEST(UiAction, MemberAndPlainListenersRemoveByValueLambdasByHandle) {
  static int plainCalls = 0;
  struct Target {
    int calls = 0;
    void Hit() { ++calls; }
    void Other() { calls += 100; }
  } a, b;
  UiAction action;
  action.AddListener(&a, &Target::Hit);
  action.AddListener(&b, &Target::Hit);
  action.AddListener(&a, &Target::Other);
  // The plus turns the captureless lambda into a plain function pointer, which is why its counter
  // has to be static.
  action.AddListener(+[] { ++plainCalls; });
  int lambdaCalls = 0;
  // A lambda cannot be compared with another, so the handle is the only way to remove this one.
  const auto handle = action.AddListener([&] { ++lambdaCalls; });
  action.AddListener([&] { ++lambdaCalls; });
  action.Invoke();
  EXPECT_EQ(a.calls, 101);
  action.RemoveListener(&a, &Target::Hit);  // only a's Hit: b's Hit and a's Other stay
  action.RemoveListener(handle);
  action.Invoke();
  EXPECT_EQ(a.calls, 201);
  EXPECT_EQ(b.calls, 2);
  EXPECT_EQ(lambdaCalls, 3);
  EXPECT_EQ(plainCalls, 2);
  // Six were added and two removed. The second round gave a another 100 from Other alone, and each
  // remaining listener one more call.
  EXPECT_EQ(action.ListenerCount(), 4);
}

}  // namespace
}  // namespace plenora::engine
