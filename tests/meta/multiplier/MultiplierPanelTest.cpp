/*
 * Checks the panel that ends a puzzle by paying its reward, either plain or multiplied by the cell
 * under a swinging arrow. The fixture builds a money counter and the panel that flies gems into
 * it, and counts how often the panel's completion callback runs. A stored flag decides between the
 * free button and the video button, so tests set that flag and the channel before they call Show.
 * From there a press stops the arrow, the inventory is credited, the gems fly and the callback
 * comes last. The later tests make the video fail and follow how the buttons are released.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "frame/director/Director.h"
#include "frame/ui/UIManager.h"
#include "game/startup/GlobalSettingsAsset.h"
#include "meta/counters/MoneyDefaultCounter.h"
#include "meta/multiplier/CirclesAnimationController.h"
#include "meta/multiplier/MoneyMultiplierCellComponent.h"
#include "meta/multiplier/MoneyMultiplierComponent.h"
#include "meta/multiplier/MoneyRewardInCompletePuzzle.h"
#include "meta/ranks/RewardsWorld.h"
#include "scenes/rewards/RewardsParts.h"
#include "scenes/screens/ScreensTemplates.h"
#include "services/advertising/UIAdvertisingInfoScreen.h"

namespace plenora {
namespace {

// Five equal cells make the payment independent of where the arrow stops: 15 x 2.5 = 37.5, rounded
// up to 38.
const std::vector<float> kEvenTwoAndAHalf(5, 2.5f);

class MultiplierPanel : public testing::RewardsWorld {
 protected:
  MultiplierPanel() {
    counter = rewards_parts::BuildMoneyCounter(*root, false);
    panel = rewards_parts::BuildMultiplierPanel(*root, counter);
  }
  // The flag reads true on the fixture's fresh store, so a test of the video button has to turn it
  // off before Show.
  void NotFirstPanel() { MoneyRewardInCompletePuzzle::IsFirstTimeOpenScreen(false); }
  void Show(int reward, const std::vector<float>& multipliers = kEvenTwoAndAHalf) {
    panel->ShowReward(reward, multipliers, [this] { ++completions; });
  }
  static engine::Button* ButtonOf(engine::CanvasGroup* group) { return group->GetComponent<engine::Button>(); }
  // Takes the parents into account, so a button under a hidden root counts as not shown even if
  // its own flag is on.
  static bool Shown(engine::CanvasGroup* group) { return group->GetNode()->ActiveInHierarchy(); }
  bool Finished() const { return completions > 0; }

  MoneyDefaultCounter* counter = nullptr;
  MoneyRewardInCompletePuzzle* panel = nullptr;
  int completions = 0;
};

TEST(GemTransfer, FlyingGemsAreCappedByTheRewardSteps) {
  // Up to 20 gems fly one for one. Above that the count stays at 20 through a reward of 50, is 35
  // through 100 and 50 from 101 on.
  struct Case {
    int reward;
    int gems;
  };
  for (const Case& c : {Case{7, 7}, Case{20, 20}, Case{21, 20}, Case{50, 20}, Case{51, 35}, Case{100, 35}, Case{101, 50},
                        Case{5000, 50}, Case{0, 0}}) {
    EXPECT_EQ(MoneyRewardInCompletePuzzle::FlyingGemsCount(c.reward), c.gems) << c.reward;
  }
}

// Converting a double outside int's range is undefined in C++, so the value has to be brought into
// 0..INT32_MAX before the cast: 4e9 is past 2147483647 and ends there, -30 ends at 0.
TEST(MultipliedReward, RoundsUpPastFloatNoiseAndStaysAGemCount) {
  // Remote multipliers may be any float: a negative one pays nothing, a huge one the most an int holds.
  const struct {
    double value;
    int gems;
  } cases[] = {{2.2f * 10, 22}, {22.5, 23}, {0.0, 0}, {-30.0, 0}, {4e9, INT32_MAX}, {1e300, INT32_MAX}};
  for (const auto& c : cases) EXPECT_EQ(MoneyRewardInCompletePuzzle::RoundedUp(c.value), c.gems) << c.value;
}

TEST_F(MultiplierPanel, TheFirstPanelOfAnInstallOffersTheMultipliedRewardFree) {
  EXPECT_TRUE(MoneyRewardInCompletePuzzle::IsFirstTimeOpenScreen());
  Show(15);
  EXPECT_TRUE(Shown(panel->freeButton));
  EXPECT_FALSE(Shown(panel->multiplyButton));
  // The stored 1 goes with a first-time flag that answers false: showing the panel uses up the
  // free offer, whether or not it is then taken.
  EXPECT_EQ(store->GetInt(MoneyRewardInCompletePuzzle::kFirstTimeOpenScreenKey), 1) << "cleared and stored at once";
  EXPECT_FALSE(MoneyRewardInCompletePuzzle::IsFirstTimeOpenScreen());
  Frames(1);
  EXPECT_EQ(panel->freeButtonLabel->GetText(), "领取 x3") << "ceiling of 2.5";

  ButtonOf(panel->freeButton)->Press();
  // The second press must have no effect; paying twice would give 76.
  ButtonOf(panel->freeButton)->Press();
  Seconds(3.5f);  // past the cancel button's own appearance
  EXPECT_FALSE(Shown(panel->cancelButton) && ButtonOf(panel->cancelButton)->IsInteractable())
      << "nothing is left to decline once the free reward is taken";
  ASSERT_TRUE(StepUntil([&] { return Finished(); }, 6.0f));
  // The label rounds the multiplier itself, 2.5 to 3, while the payment rounds the product. Paying
  // by the label would give 3 x 15 = 45.
  EXPECT_EQ(Inv().Money(), 38) << "ceiling(2.5 x 15), paid once";
  EXPECT_EQ(counter->ShownAmount(), 38);
  EXPECT_FALSE(panel->root->GetNode()->ActiveSelf());
  // Keeps the world running after the finish, so that a second completion would be counted.
  Seconds(2.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(MultiplierPanel, TakingTheFreeMultiplierStopsTheArrowOnWhatIsPaid) {
  // Pressed at several moments of the swing over 2, 3, 4, 3, 2: what the button read at the press
  // is what is paid, and it stays on the button while the arrow rests.
  for (const float at : {0.1f, 0.45f, 0.8f, 1.3f}) {
    // Show clears the flag, so it is set again for each round. The balance and the completion
    // count carry over too and are reset with it.
    MoneyRewardInCompletePuzzle::IsFirstTimeOpenScreen(true);
    Inv().Money(0);
    completions = 0;
    Show(10, {2, 3, 4, 3, 2});
    Seconds(at);
    // Label and value are read in the same frame, before the press. The multipliers are whole
    // numbers, so rounding can't hide a difference: over a cell of 3 the label reads x3 and 10 x 3
    // = 30 gems are paid.
    const std::string shown = panel->freeButtonLabel->GetText();
    const float under = panel->multiplier->GetMultiplyValue();
    ButtonOf(panel->freeButton)->Press();
    EXPECT_FALSE(panel->multiplier->IsSwinging()) << at;
    Seconds(1.0f);
    EXPECT_EQ(panel->freeButtonLabel->GetText(), shown) << at;
    EXPECT_EQ(panel->freeButtonLabel->GetText(), "领取 x" + std::to_string(static_cast<int>(under))) << at;
    ASSERT_TRUE(StepUntil([&] { return Finished(); }, 6.0f));
    EXPECT_EQ(Inv().Money(), static_cast<int>(10 * under)) << at;
  }
}

TEST_F(MultiplierPanel, LaterPanelsOfferTheVideoOnlyWhileOneIsReady) {
  NotFirstPanel();
  // With no placement ready, the panel must neither show the button nor log a ready video. The log
  // keeps its earlier lines, so this empty result is what ties the single event found below to the
  // second Show.
  UseChannel("vivo");
  Show(15);
  EXPECT_FALSE(Shown(panel->freeButton));
  EXPECT_FALSE(Shown(panel->multiplyButton));
  EXPECT_TRUE(ChannelEvents("ad_video_ready").empty());

  UseChannel("vivo", {KivAdsManager::double_mfzs});
  Show(15);
  EXPECT_TRUE(Shown(panel->multiplyButton));
  EXPECT_EQ(ChannelEvents("ad_video_ready"), (std::vector<std::string>{R"({"ad_pos":"double_mfzs"})"}));
}

TEST_F(MultiplierPanel, ButtonsAppearOnTheirOwnTimes) {
  NotFirstPanel();
  Show(15);
  EXPECT_FLOAT_EQ(panel->multiplyButton->alpha, 0.0f);
  EXPECT_FALSE(ButtonOf(panel->multiplyButton)->IsInteractable());
  // At 0.55 s the multiply button is live while cancel is still fully transparent; 2.5 s later, at
  // about 3.05 s, cancel is in as well.
  Seconds(0.55f);
  EXPECT_TRUE(ButtonOf(panel->multiplyButton)->IsInteractable());
  EXPECT_FALSE(ButtonOf(panel->cancelButton)->IsInteractable());
  EXPECT_FLOAT_EQ(panel->cancelButton->alpha, 0.0f) << "cancel waits 2 s";
  Seconds(2.5f);
  EXPECT_TRUE(ButtonOf(panel->cancelButton)->IsInteractable());
  EXPECT_FLOAT_EQ(panel->cancelButton->alpha, 1.0f);
}

TEST_F(MultiplierPanel, CancelPaysThePlainRewardAndFliesItIntoTheCounter) {
  NotFirstPanel();
  Inv().Money(100);
  Show(15);
  EXPECT_EQ(counter->ShownAmount(), 100);
  Seconds(3.1f);
  ButtonOf(panel->cancelButton)->Press();
  EXPECT_FALSE(panel->multiplier->IsSwinging());
  // Saved and shown money part here: one frame after the press the inventory holds 100 + 15, while
  // the counter stays at 100 until the gems fly in.
  Frames(1);
  EXPECT_EQ(Inv().Money(), 115) << "credited before the flight";
  EXPECT_EQ(counter->ShownAmount(), 100);
  ASSERT_TRUE(StepUntil([&] { return Finished(); }, 5.0f));
  EXPECT_EQ(counter->ShownAmount(), 115);
  EXPECT_EQ(completions, 1);
}

TEST_F(MultiplierPanel, MultiplyStopsTheArrowAndCancelIsIgnoredWhileTheVideoIsPending) {
  NotFirstPanel();
  Show(15);
  Seconds(2.6f);
  ButtonOf(panel->multiplyButton)->Press();
  EXPECT_FALSE(panel->multiplier->IsSwinging());
  EXPECT_TRUE(panel->multiplier->circlesAnimationController->isPlaying) << "the flash at the tip";
  // Pressed in the same frame as multiply. If both were accepted, the balance would end at 38 + 15
  // = 53.
  ButtonOf(panel->cancelButton)->Press();
  Seconds(0.2f);
  EXPECT_EQ(Inv().Money(), 0) << "no plain payment";
  ASSERT_TRUE(StepUntil([&] { return Finished(); }, 6.0f));
  EXPECT_EQ(Inv().Money(), 38) << "the video on \"common\" is granted at once";
  EXPECT_FALSE(panel->multiplyButton->GetNode()->ActiveSelf());
  EXPECT_FALSE(panel->cancelButton->GetNode()->ActiveSelf());
  EXPECT_EQ(completions, 1);
}

TEST_F(MultiplierPanel, AFailedVideoOpensTheNoticeAndReleasesTheButtonsWhenItCloses) {
  // The notice needs an initialized Director and registered screen templates, neither of which the
  // fixture sets up. The old Director goes first, and the panel is built again once the new one is
  // in place; the counter is kept.
  Director::Destroy();
  Director::Configure(GlobalSettingsAsset::Load());
  Director::Initialize();
  screens_templates::RegisterScreensTemplates();
  panel = rewards_parts::BuildMultiplierPanel(*root, counter);
  NotFirstPanel();
  // The placement is ready, so the button is offered, but result code 3 makes the video itself
  // fail.
  UseChannel("vivo", {KivAdsManager::double_mfzs}, 3);
  Show(15);
  Seconds(0.6f);
  ButtonOf(panel->multiplyButton)->Press();
  Seconds(0.6f);
  ASSERT_EQ(Director::UI()->Screens().Count(), 1);
  auto* notice = dynamic_cast<UIAdvertisingInfoScreen*>(Director::UI()->Screens().Stack().back());
  ASSERT_NE(notice, nullptr);
  // While the notice is open the touch flag stays set and nothing has been paid; closing the
  // notice is what clears it.
  EXPECT_TRUE(panel->isAnyButtonTouched);
  EXPECT_EQ(Inv().Money(), 0);

  notice->Hide();
  Seconds(1.0f);
  EXPECT_FALSE(panel->isAnyButtonTouched);
  // Read after the release and compared again at the end, since handing the buttons back must not
  // start the arrow swinging again.
  const float value = panel->multiplier->GetMultiplyValue();
  ASSERT_TRUE(StepUntil([&] { return ButtonOf(panel->cancelButton)->IsInteractable(); }, 3.0f));
  ButtonOf(panel->cancelButton)->Press();
  ASSERT_TRUE(StepUntil([&] { return Finished(); }, 5.0f));
  EXPECT_EQ(Inv().Money(), 15) << "cancel still pays the plain reward";
  EXPECT_FLOAT_EQ(panel->multiplier->GetMultiplyValue(), value) << "the arrow stayed where it stopped";
}

TEST_F(MultiplierPanel, WithoutTheNoticeScreenTheButtonsAreReleasedAtOnce) {
  NotFirstPanel();
  UseChannel("vivo", {KivAdsManager::double_mfzs}, 3);
  Show(15);
  Seconds(0.6f);
  // Capturing starts before the press, so a message logged during the press itself is caught too.
  // The fixture has registered no screen templates, so there is no notice whose closing could
  // release the buttons.
  engine::LogCapture log;
  ButtonOf(panel->multiplyButton)->Press();
  Seconds(0.6f);
  EXPECT_FALSE(panel->isAnyButtonTouched);
  EXPECT_TRUE(log.Contains("advertising info screen"));
  EXPECT_EQ(Inv().Money(), 0);
}

}  // namespace
}  // namespace plenora
