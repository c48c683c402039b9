/*
 * Checks a label that counts up to a number, where a counter hands values to an animator that
 * writes the text on the same node. A direct value appears at once and becomes the start of later
 * counts, while a timed count moves only the text and leaves that start alone. The tests step
 * engine time to look at delay, replacement, disabling and the scale effects.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "meta/counters/MoneyRewardCounter.h"
#include "meta/counters/NumbericTextAnimator.h"
#include "meta/ranks/RewardsWorld.h"

namespace plenora {
namespace {

class CountingLabel : public testing::RewardsWorld {
 protected:
  CountingLabel() {
    engine::Node* node = root->CreateChild("Amount");
    label = node->AddComponent<engine::Text>();
    animator = node->AddComponent<NumbericTextAnimator>();
    counter = node->AddComponent<MoneyRewardCounter>();
    counter->textAnimator = animator;
  }
  // std::stoi throws on text that is not a number, so an empty label fails the test instead of
  // reading as 0.
  int Shown() const { return std::stoi(label->GetText()); }

  engine::Text* label = nullptr;
  NumbericTextAnimator* animator = nullptr;
  MoneyRewardCounter* counter = nullptr;
};

TEST_F(CountingLabel, CountsFromTheLastDirectValueAfterItsDelayThenCallsBackOnce) {
  counter->SetValue(10, false);
  EXPECT_EQ(label->GetText(), "10");
  int done = 0;
  // The count waits 0.5 s and then runs for 1 s. At 1.0 s it is half way, 10 + 100 / 2 = 60.
  counter->SetValue(110, 1.0f, 0.5f, [&] { ++done; });
  Seconds(0.4f);
  EXPECT_EQ(Shown(), 10) << "still waiting";
  Seconds(0.6f);
  EXPECT_NEAR(Shown(), 60, 3) << "half way";
  EXPECT_EQ(done, 0);
  Seconds(0.6f);
  EXPECT_EQ(Shown(), 110);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(animator->Value(), 10) << "a count does not move the start of the next";
  Seconds(1.0f);
  EXPECT_EQ(done, 1);
}

TEST_F(CountingLabel, ASecondCountJumpsTheFirstToItsTargetAndStartsFromTheDirectValue) {
  counter->SetValue(0, false);
  int first = 0, second = 0;
  counter->SetValue(50, 1.0f, 0.0f, [&] { ++first; });
  Seconds(0.5f);
  ASSERT_GT(Shown(), 0);
  counter->SetValue(80, 1.0f, 0.0f, [&] { ++second; });
  // No frame has run since the second call, so the jump to 50 happens inside SetValue itself.
  EXPECT_EQ(Shown(), 50) << "the first count's target";
  Frames(1);
  // A count that carried on from 50 would fail here, as one frame from 0 adds only a unit or two.
  EXPECT_LT(Shown(), 10) << "the second counts from 0 again";
  Seconds(1.1f);
  EXPECT_EQ(Shown(), 80);
  EXPECT_EQ(first, 0) << "a replaced count never completes";
  EXPECT_EQ(second, 1);
}

TEST_F(CountingLabel, AnInactiveLabelOnlyRemembersTheTargetAndDisablingStopsACount) {
  counter->SetValue(5, false);
  label->GetNode()->SetActive(false);
  int done = 0;
  // An inactive node runs no count. The target is stored, the callback is dropped, and activating
  // the node later does not make up for it.
  counter->SetValue(90, 0.5f, 0.0f, [&] { ++done; });
  label->GetNode()->SetActive(true);
  Seconds(1.0f);
  EXPECT_EQ(Shown(), 5);
  EXPECT_EQ(animator->Target(), 90);
  EXPECT_EQ(done, 0);

  counter->SetValue(40, 1.0f, 0.0f, [&] { ++done; });
  Seconds(0.5f);
  // This is some number between 5 and 40, read before the node goes inactive, which must end the
  // count for good.
  const int stopped = Shown();
  label->GetNode()->SetActive(false);
  label->GetNode()->SetActive(true);
  Seconds(1.0f);
  EXPECT_EQ(Shown(), stopped) << "the label keeps its last number";
  EXPECT_EQ(done, 0);
}

TEST_F(CountingLabel, DirectValuesCanPopTheLabelAndCountsBounceIt) {
  counter->SetValue(7, true);
  Seconds(0.2f);
  EXPECT_NEAR(label->GetNode()->Transform().LocalScale().x, 1.2f, 0.03f);
  Seconds(0.25f);
  EXPECT_FLOAT_EQ(label->GetNode()->Transform().LocalScale().x, 1.0f);

  // The curve peaks half way and returns to 0. Over 0.2 s the top comes at 0.1 s, just as the
  // count ends, so the bounce outlasts the count.
  animator->bounceInCurve = engine::AnimationCurve{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}};
  animator->durationBounceIn = 0.2f;
  counter->SetValue(9, 0.1f, 0.0f, nullptr);
  Seconds(0.1f);
  EXPECT_NEAR(label->GetNode()->Transform().LocalScale().x, 1.1f, 0.02f) << "top of the bounce";
  Seconds(0.15f);
  EXPECT_FLOAT_EQ(label->GetNode()->Transform().LocalScale().x, 1.0f) << "a curve back to 0 ends where it began";
}

}  // namespace
}  // namespace plenora
