/*
 * Builds a small reward strip by hand, steps the engine at 60 frames a second and checks which
 * rewards show, in what order and when. The fixture wires the view to nodes it creates itself, and
 * Show turns the amounts it is given into the sequence that the tests read and then watch fade in.
 * The last test uses the same scene for a decline button that appears after a delay and reports
 * clicks to a listener.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/Clips.h"
#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/complete/KeysViewComponent.h"
#include "meta/complete/NoThanksButton.h"
#include "meta/complete/RewardsViewComponent.h"
#include "meta/counters/NumbericTextAnimator.h"

using namespace plenora;

namespace {
class RewardsView : public ::testing::Test {
 protected:
  void SetUp() override {
    root = engine::Scenes::CreateScene("Test").Root();
    engine::Node* strip = root->CreateChild("Strip");
    view = strip->AddComponent<RewardsViewComponent>();
    view->root = strip->AddComponent<engine::CanvasGroup>();
    view->label = strip->CreateChild("Label");
    auto container = [&](const char* name) { return strip->CreateChild(name)->AddComponent<engine::CanvasGroup>(); };
    view->gemsContainer = container("Gems");
    view->keysContainer = container("Keys");
    view->giftContainer = container("Gift");
    engine::Node* amount = view->gemsContainer->GetNode()->CreateChild("Amount");
    amount->AddComponent<engine::Text>();
    view->gemsCounter = amount->AddComponent<NumbericTextAnimator>();
    keys = view->keysContainer->GetNode()->AddComponent<KeysViewComponent>();
    // Three slots, each with an unlit and a lit image, match the limit of three keys in the level
    // rules.
    for (int i = 0; i < 3; ++i) {
      KeyView key;
      key.Inactive = view->keysContainer->GetNode()->CreateChild("Unlit")->AddComponent<engine::Image>();
      key.Active = view->keysContainer->GetNode()->CreateChild("Lit")->AddComponent<engine::Image>();
      keys->keyImages.push_back(key);
    }
    view->keysViewComponent = keys;
    view->giftImage = view->giftContainer->GetNode()->CreateChild("Image");
  }
  // The cast drops the fraction, so time is cut to whole frames: 0.33 s gives 19 steps, not 20.
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60); ++i) engine.Step(1.0f / 60);
  }
  // ActiveSelf looks at the image's own node only, so a key counts as lit even while its container
  // is hidden.
  int LitKeys() const {
    int lit = 0;
    for (const KeyView& k : keys->keyImages) lit += k.Active->GetNode()->ActiveSelf();
    return lit;
  }

  // As a member the engine exists before SetUp creates the scene, and each test gets a fresh one.
  engine::Engine engine;
  engine::Node* root = nullptr;
  RewardsViewComponent* view = nullptr;
  KeysViewComponent* keys = nullptr;
};
}  // namespace

TEST_F(RewardsView, RewardsFadeInOneAfterAnotherAndRunTheirActions) {
  view->Show(10, 2, true, true);
  ASSERT_EQ(view->ActiveObjectsSequence().size(), 3u);
  EXPECT_EQ(view->ActiveObjectsSequence()[0].first, view->gemsContainer);
  EXPECT_EQ(view->ActiveObjectsSequence()[1].first, view->keysContainer);
  EXPECT_EQ(view->ActiveObjectsSequence()[2].first, view->giftContainer);
  EXPECT_TRUE(view->label->ActiveSelf());
  EXPECT_EQ(LitKeys(), 0) << "keys start unlit";

  Seconds(0.7f);  // the strip is in; the gems fade in over the next second
  EXPECT_FLOAT_EQ(view->root->alpha, 1.0f);
  // The keys must not start fading while the gems are still on their turn.
  EXPECT_LT(view->keysContainer->alpha, 0.01f);
  Seconds(2.2f);  // gems counted, keys lit
  EXPECT_EQ(view->gemsCounter->Target(), 10);
  EXPECT_EQ(LitKeys(), 2);
  // This brings the clock to 4.4 s, by which time the gift, last in the sequence, is fully in and
  // its image has grown to 1.2.
  Seconds(1.5f);
  EXPECT_FLOAT_EQ(view->giftContainer->alpha, 1.0f);
  EXPECT_NEAR(view->giftImage->Transform().LocalScale().x, 1.2f, 1e-3f);
  // Value is the number a count starts from, not the one on show, so it stays 0 while Target holds
  // 10.
  EXPECT_EQ(view->gemsCounter->Value(), 0) << "the count started from nothing";
}

TEST_F(RewardsView, OnlyWhatIsPaidShows) {
  view->Show(10, 0, false, false);
  EXPECT_TRUE(view->gemsContainer->GetNode()->ActiveSelf());
  EXPECT_FALSE(view->keysContainer->GetNode()->ActiveSelf());
  EXPECT_FALSE(view->giftContainer->GetNode()->ActiveSelf());
  EXPECT_FALSE(view->label->ActiveSelf());

  // The second call on the same view must drop the gems queued by the first. With nothing to pay,
  // the strip's own node goes inactive as well.
  view->Show(0, 0, false, false);
  EXPECT_TRUE(view->ActiveObjectsSequence().empty());
  EXPECT_FALSE(view->root->GetNode()->ActiveSelf()) << "a replay announces nothing";
}

TEST_F(RewardsView, NoThanksAppearsAfterItsDelayAndReportsTheClick) {
  engine::Node* node = root->CreateChild("NoThanks");
  auto* button = node->AddComponent<engine::Button>();
  auto* animator = node->AddComponent<engine::Animator>();
  // The end of each clip calls the named handler on the node. The 4 s delay and this 0.3 s clip
  // end at 4.3 s, between the two looks taken below at 3.9 s and 4.4 s.
  animator->Clip("Show").Add(engine::clips::Wait(0.3f)).OnEnd("Animator_OnShown");
  animator->Clip("Hide").Add(engine::clips::Wait(0.2f)).OnEnd("Animator_OnHidden");
  auto* noThanks = node->AddComponent<NoThanksButton>();
  int clicks = 0;
  noThanks->OnInteractionComplete.AddListener([&] { ++clicks; });
  Seconds(0.1f);

  // With an argument this sets the state, without one it reads it. Starting from false shows that
  // the later true comes from Show.
  noThanks->IsInteractable(false);
  noThanks->Show(4.0f);
  Seconds(3.9f);
  EXPECT_FALSE(noThanks->IsInteractable());
  EXPECT_TRUE(animator->CurrentTrigger().empty()) << "nothing shows before the delay";
  Seconds(0.5f);
  EXPECT_TRUE(noThanks->IsInteractable()) << "pressable once shown";
  button->Press();
  EXPECT_EQ(clicks, 1);

  noThanks->Hide();
  EXPECT_FALSE(noThanks->IsInteractable());
  noThanks->Show(1.0f);
  noThanks->Hide();  // a pending show is dropped
  // The wait runs past the 1 s delay, so a show that survived Hide would have made the button
  // pressable by now.
  Seconds(1.5f);
  EXPECT_EQ(animator->CurrentTrigger(), "");
  EXPECT_FALSE(noThanks->IsInteractable());

  // If enabling added a second click listener, the single press below would count twice and clicks
  // would be 3.
  node->SetActive(false);
  node->SetActive(true);
  noThanks->IsInteractable(true);
  button->Press();
  EXPECT_EQ(clicks, 2) << "re-enabling does not count a click twice";
}
