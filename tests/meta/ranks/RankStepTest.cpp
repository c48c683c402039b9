/*
 * Plays the rank step of the level-complete screen frame by frame: the bar fills, a callback
 * stores the new experience, and then a video offer with a delayed skip, or the next button, lets
 * the player leave. RankStep holds the view and counts its two callbacks, so a test can tell when
 * the bar arrived and that the player left just once. Experience must be stored before BeginFill,
 * which works out both ends of the bar from it. Tests then let time pass with Seconds or StepUntil
 * before they press a button.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Particles.h"
#include "engine/ui/Text.h"
#include "meta/ranks/RewardsWorld.h"
#include "meta/ranks/UpdatedUserRankView.h"
#include "meta/ranks/UserRankView.h"
#include "scenes/rewards/RewardsParts.h"

namespace plenora {
namespace {

class RankStep : public testing::RewardsWorld {
 protected:
  // Each call builds another view under the same root and points `view` at it; a test that opens
  // twice has to destroy the earlier one itself.
  UpdatedUserRankView* Open() {
    view = rewards_parts::BuildUpdatedUserRankView(*root);
    view->GetNode()->SetActive(true);
    return view;
  }
  // The no-new-rank step from the stored experience to `after`, as the level-complete screen runs it.
  void BeginFill(int after) {
    const int before = Inv().UserExperience();
    const int i = Ranks().GetRankIndexByExperience(before);
    // Both ends are measured on the step of the starting rank. From 12 to 14 the bar runs from 2 /
    // 15 to 4 / 15. The callbacks run frames later, so `after` is captured by value.
    view->BeginAnimationFillProgressBar(
        Ranks().GetPercentToRank(before, i + 1), Ranks().GetPercentToRank(after, i + 1),
        [this, after] {
          ++completed;
          Inv().UserExperience(after);
        },
        [this] { ++leaves; }, false);
  }
  // Activity and interactability are separate conditions: a button under an inactive parent is not
  // usable, and neither is a visible one that is still locked.
  bool Usable(engine::Button* button) const { return button->GetNode()->ActiveInHierarchy() && button->IsInteractable(); }

  UpdatedUserRankView* view = nullptr;
  int completed = 0;
  int leaves = 0;
};

TEST_F(RankStep, FillsTheBarStoresOnArrivalThenOffersTheVideoAndSkipLeavesOnce) {
  Inv().UserExperience(12);
  Open();
  BeginFill(14);
  EXPECT_EQ(view->messageLabel->GetText(), view->rankChangedMessage);
  EXPECT_FLOAT_EQ(view->previousRank->canvasGroup->alpha, 0.0f);
  EXPECT_FALSE(Usable(view->nextButton));
  EXPECT_FALSE(view->updatedUserRank->GetNode()->ActiveSelf());

  Seconds(0.9f);
  EXPECT_EQ(completed, 0) << "fade 0.5 s, fill 0.5 s";
  EXPECT_FLOAT_EQ(view->previousRank->canvasGroup->alpha, 1.0f);
  // This brings the time to 1.1 s, just past the 1.0 s of fade and fill, so the callback has
  // stored 14.
  Seconds(0.2f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Inv().UserExperience(), 14);
  EXPECT_NEAR(view->previousRank->GetProgressPercent(), 4.0f / 15.0f, 1e-4f);
  // 4 / 15 is 26.67 percent; the label drops the fraction instead of rounding up to 27.
  EXPECT_EQ(view->previousRank->progressLabel->GetText(), "26%");

  Seconds(0.8f);
  EXPECT_FALSE(view->rewardAdButtonCanvasGroup->GetNode()->ActiveSelf()) << "the offer comes 1 s after the bar";
  ASSERT_TRUE(StepUntil([&] { return Usable(view->rewardAdButton); }, 1.0f));
  // The whole list is compared, so a second report of the same offer would fail here.
  EXPECT_EQ(ChannelEvents("ad_video_ready"), (std::vector<std::string>{R"({"ad_pos":"fast_mfzs"})"}));
  EXPECT_FALSE(Usable(view->skipAdButton)) << "skip fades in after its delay";
  ASSERT_TRUE(StepUntil([&] { return Usable(view->skipAdButton); }, 1.5f));

  // Three presses on two buttons must lead to one leave callback: the first press decides and the
  // others are ignored while the view fades out.
  view->skipAdButton->Press();
  view->skipAdButton->Press();
  view->nextButton->Press();
  Seconds(0.3f);
  EXPECT_EQ(leaves, 1);
  EXPECT_FLOAT_EQ(view->mainCanvasGroup->alpha, 0.0f);
}

TEST_F(RankStep, WithoutAVideoTheOfferStaysHiddenAndSkipStillLeads) {
  // The set of ready placements is left empty, so this channel has no video to offer.
  UseChannel("vivo");
  Inv().UserExperience(12);
  Open();
  BeginFill(14);
  ASSERT_TRUE(StepUntil([&] { return Usable(view->skipAdButton); }, 5.0f));
  EXPECT_FALSE(view->rewardAdButtonCanvasGroup->GetNode()->ActiveSelf());
  EXPECT_TRUE(ChannelEvents("ad_video_ready").empty());
  view->skipAdButton->Press();
  Seconds(0.3f);
  EXPECT_EQ(leaves, 1);
}

TEST_F(RankStep, VideoAddsItsShareOfTheStepAndRaisesTheRankWhenItReachesIt) {
  // Share 0.5 of the step 10 -> 25: ceiling(7.5) = 8.
  struct Case {
    int before;
    int after;
    bool upped;
    const char* shownRank;
  };
  // The first case ends at 12 + 8 = 20, still below 25. The second ends at 20 + 8 = 28 and passes
  // it, which makes Amateur the current rank.
  for (const Case& c : {Case{12, 20, false, "Apprentice"}, Case{20, 28, true, "Amateur"}}) {
    SCOPED_TRACE(c.before);
    Inv().UserExperience(c.before);
    // The fixture lives through both rounds, so the counters have to start again from zero.
    completed = leaves = 0;
    Open();
    // The fill starts and ends at the same value, which leaves the video as the only source of new
    // experience.
    BeginFill(c.before);
    ASSERT_TRUE(StepUntil([&] { return Usable(view->rewardAdButton); }, 4.0f));
    view->rewardAdButton->Press();
    EXPECT_EQ(Inv().UserExperience(), c.after) << "stored at once";
    EXPECT_FALSE(view->rewardAdButton->IsInteractable());

    ASSERT_TRUE(StepUntil([&] { return Usable(view->nextButton); }, 6.0f));
    EXPECT_FALSE(view->rewardAdButtonCanvasGroup->GetNode()->ActiveSelf());
    EXPECT_FALSE(view->skipAdButtonCanvasGroup->GetNode()->ActiveSelf());
    EXPECT_EQ(view->updatedUserRank->GetNode()->ActiveSelf(), c.upped);
    if (c.upped) {
      EXPECT_EQ(view->messageLabel->GetText(), view->rankWasUppedMessage);
      EXPECT_EQ(view->updatedUserRank->nameLabel->GetText(), c.shownRank);
      // The log covers both rounds, so a single entry also shows that the first round reported no
      // upgrade.
      EXPECT_EQ(ChannelEvents("self_player_upgrade"), (std::vector<std::string>{R"({"stageID":"2"})"}));
    } else {
      // After the video 20 is stored, which is 10 into the step of 15.
      EXPECT_NEAR(view->previousRank->GetProgressPercent(), 10.0f / 15.0f, 1e-4f);
    }
    view->nextButton->Press();
    Seconds(0.3f);
    EXPECT_EQ(leaves, 1);
    engine::Destroy(view->GetNode());
    Frames(1);
  }
}

TEST_F(RankStep, NewRankFillsUpThenTheNewBadgeAppearsInItsTint) {
  // Set before the view opens. The fixture gives its ranks no tint of their own, so the colour
  // found on the new badge can only come from here.
  Ranks().ranks[1].iconTint = engine::Color{0.2f, 0.8f, 0.4f, 1};
  Inv().UserExperience(8);
  Open();
  // Only the start of the bar is passed, 8 of 10; the fill always runs to the full step. The
  // callback stores 11, which lies past the threshold of 10.
  view->BeginAnimationNewRank(
      0.8f, [this] { ++completed, Inv().UserExperience(11); }, [this] { ++leaves; }, true);
  EXPECT_EQ(view->messageLabel->GetText(), view->rankWasUppedMessage);
  Seconds(1.1f);
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(view->previousRank->GetProgressPercent(), 1.0f);
  // Although 11 is already stored, the old badge keeps its name until the new badge takes over.
  EXPECT_EQ(view->previousRank->nameLabel->GetText(), "Beginner");
  EXPECT_GT(view->particles->AliveCount(), 0);
  EXPECT_EQ(view->updatedIconTint->GetColor(), Ranks().ranks[1].iconTint);
  EXPECT_FALSE(view->updatedUserRank->GetNode()->ActiveSelf()) << "shown 1 s later";

  ASSERT_TRUE(StepUntil([&] { return view->updatedUserRank->GetNode()->ActiveSelf(); }, 1.5f));
  EXPECT_EQ(view->updatedUserRank->nameLabel->GetText(), "Apprentice");
  EXPECT_FLOAT_EQ(view->previousRank->canvasGroup->alpha, 0.0f);
  ASSERT_TRUE(StepUntil([&] { return Usable(view->nextButton); }, 2.5f));
  EXPECT_FLOAT_EQ(view->updatedProgressBarCanvasGroup->alpha, 1.0f);
  EXPECT_FALSE(view->rewardAdButtonCanvasGroup->GetNode()->ActiveSelf()) << "no video offer after a new rank";
  view->nextButton->Press();
  Seconds(0.3f);
  EXPECT_EQ(leaves, 1);
}

}  // namespace
}  // namespace plenora
