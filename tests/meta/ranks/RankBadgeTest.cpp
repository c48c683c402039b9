#include <gtest/gtest.h>

#include "engine/core/Build.h"
#include "engine/core/Handle.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/ranks/ActivateElementForRankLogic.h"
#include "meta/ranks/ProgressBarStrecthRect.h"
#include "meta/ranks/RewardsWorld.h"
#include "meta/ranks/UserRankView.h"
#include "scenes/rewards/RewardsParts.h"

namespace plenora {
namespace {

class RankBadge : public testing::RewardsWorld {};

// The lower bound applies to value, fill and label alike: 0.01 is raised to 0.05, the fill becomes
// a twentieth of the original width, and the label reads "5%".
TEST_F(RankBadge, BarNeverShowsLessThanItsMinimumAndStretchesItsFill) {
  UserRankView* badge = rewards_parts::BuildUserRankView(*root, {640, 200});
  ProgressBarStrecthRect* bar = badge->progressBar;
  const float width = bar->originalSizeDelta().x;
  // With a width of zero the size checks below would hold for any share, so the test stops here.
  ASSERT_GT(width, 0.0f);
  struct Case {
    float set;
    float shown;
    const char* label;
  };
  for (const Case& c : {Case{0.01f, 0.05f, "5%"}, Case{0.0f, 0.05f, "5%"}, Case{0.5f, 0.5f, "50%"}, Case{1.0f, 1.0f, "100%"}}) {
    badge->SetProgressValue(c.set);
    EXPECT_FLOAT_EQ(bar->Value(), c.shown);
    EXPECT_NEAR(bar->fill->Transform().Size().x, width * c.shown, 0.01f);
    EXPECT_EQ(badge->progressLabel->GetText(), c.label);
  }
}

TEST_F(RankBadge, ShowsTheStoredRankWithItsIconNameAndProgress) {
  Inv().UserExperience(12);
  UserRankView* badge = rewards_parts::BuildUserRankView(*root, {640, 200});
  EXPECT_EQ(badge->nameLabel->GetText(), "Apprentice");
  // 12 lies 2 into the step from 10 to 25, so the share is 2 / 15, about 0.133.
  EXPECT_NEAR(badge->GetProgressPercent(), 2.0f / 15.0f, 1e-5f);
  EXPECT_EQ(badge->progressLabel->GetText(), "13%");
  ASSERT_NE(badge->icon->GetTexture(), nullptr) << "ui/ranks/apprentice.png";
  EXPECT_GT(badge->icon->GetTexture()->Width(), 0);

  // A caller's bar stays when the rank is shown again.
  badge->SetProgressValue(0.8f);
  badge->OnUpdatedRank();
  EXPECT_FLOAT_EQ(badge->GetProgressPercent(), 0.8f);
}

TEST_F(RankBadge, ARankWithoutAPictureKeepsTheIconItHad) {
  // Changed before the badge is built, but without effect at first: experience 0 selects rank 0,
  // whose picture exists. Only the move to 10 below asks for the missing one.
  Ranks().ranks[1].iconName = "no-such-icon";
  Inv().UserExperience(0);
  UserRankView* badge = rewards_parts::BuildUserRankView(*root, {640, 200});
  const auto beginner = badge->icon->GetTexture();
  ASSERT_NE(beginner, nullptr);
  Inv().UserExperience(10);
  // Started after the badge is built, so the message has to come from the refresh.
  engine::LogCapture log;
  badge->OnUpdatedRank();
  EXPECT_EQ(badge->nameLabel->GetText(), "Apprentice");
  EXPECT_EQ(badge->icon->GetTexture(), beginner);
  EXPECT_TRUE(log.Contains("no-such-icon"));
}

TEST_F(RankBadge, FlareSlidesAcrossTheBarThenCallsBack) {
  UserRankView* badge = rewards_parts::BuildUserRankView(*root, {640, 200});
  int calls = 0;
  badge->ShowFlare([&] { ++calls; });
  EXPECT_TRUE(badge->flareRect->ActiveSelf());
  EXPECT_EQ(badge->flarePoint->Transform().AnchoredPosition(), badge->flareStartPosition);
  // Ten frames of 0.02 s, still short of the end; the five frames after them complete the slide
  // and bring the single call.
  Seconds(0.2f);
  EXPECT_EQ(calls, 0);
  Seconds(0.1f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(badge->flarePoint->Transform().AnchoredPosition(), badge->flareEndPosition);
}

TEST_F(RankBadge, RemoteSwitchShowsRankElementsOrTheirStandIns) {
  for (const bool shown : {true, false}) {
    remote->values["show_rank"] = shown;
    engine::Node* holder = root->CreateChild("Holder");
    // The holder stays inactive until both lists are filled, because the logic applies the switch
    // on activation: the checks follow directly, with no frame in between.
    holder->SetActive(false);
    engine::Node* badge = holder->CreateChild("Badge");
    engine::Node* standIn = holder->CreateChild("StandIn");
    auto* logic = holder->AddComponent<ActivateElementForRankLogic>();
    logic->objectsWithRank = {badge};
    logic->objectsWithoutRank = {standIn};
    holder->SetActive(true);
    EXPECT_EQ(badge->ActiveSelf(), shown);
    EXPECT_EQ(standIn->ActiveSelf(), !shown);
  }
  // The fixture sets this value to true, so it has to be removed to see the answer for a missing
  // one.
  remote->values.erase("show_rank");
  EXPECT_FALSE(ActivateElementForRankLogic::IsRankShown()) << "no source: hidden";
}

}  // namespace
}  // namespace plenora
