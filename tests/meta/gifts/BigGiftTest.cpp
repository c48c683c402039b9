/*
 * Runs the big gift screen in a small game: a helper puts a reward table into the remote config,
 * another builds the screen and steps frames until it is up, and presses go straight to the
 * buttons' click events. The winning path is followed in order, from the video press through the
 * box's opening and the single payment to the button that completes the screen; the declining path
 * must leave the inventory as it was. The reward draw and the flying gem count are static, so they
 * are checked without a screen.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Handle.h"
#include "frame/ui/buttons/SimpleAnimatedButton.h"
#include "meta/biggift/BigGift.h"
#include "meta/biggift/UIBigGiftScreen.h"
#include "meta/complete/NoThanksButton.h"
#include "meta/gifts/GiftsWorld.h"
#include "scenes/gifts/GiftTemplates.h"
#include "services/advertising/RewardedButton.h"

namespace plenora {
namespace {

class BigGiftScreen : public testing::GiftsWorld {
 protected:
  // EXPECT rather than ASSERT, because a gtest ASSERT needs a function that returns void. A screen
  // that isn't up within StepUntil's 10 s is still returned.
  UIBigGiftScreen* Open() {
    screen = Build<UIBigGiftScreen>(&gift_templates::BuildBigGiftScreen);
    screen->Show();
    EXPECT_TRUE(StepUntil([&] { return screen->State() == UIBigGiftScreenState::Shown; }));
    return screen;
  }
  engine::Button* Video() const { return screen->rewardedButton->GetComponent<engine::Button>(); }
  bool GotItOffered() const { return screen->gotItButton->GetNode()->ActiveSelf(); }
  void UseGifts(nlohmann::json table) { remote->values["big_gift_rewards"] = std::move(table); }

  UIBigGiftScreen* screen = nullptr;
};

TEST_F(BigGiftScreen, TheDrawFollowsTheWeightsReadAnewEachTimeAndFallsBackToAHundredGems) {
  // The weights sum to 4, so 100 gems should make up 3/4 of the draws and 3 hints 1/4. Over 400
  // draws the standard deviation is about 0.022, so a tolerance of 0.08 is more than three
  // deviations. The amounts differ, so the amount alone tells which entry was drawn.
  UseGifts({{{"type", "Gems"}, {"amount", 100}, {"weight", 3}}, {{"type", "Hints"}, {"amount", 3}, {"weight", 1}},
            {{"type", "Gems"}, {"amount", 999}, {"weight", 0}}});
  std::map<int, int> drawn;
  for (int i = 0; i < 400; ++i) ++drawn[UIBigGiftScreen::GetReward().amount];
  EXPECT_EQ(drawn.count(999), 0u) << "a weight of 0 past the head is never drawn";
  EXPECT_NEAR(drawn[100] / 400.0, 0.75, 0.08);
  EXPECT_NEAR(drawn[3] / 400.0, 0.25, 0.08);

  UseGifts({{{"type", "Hints"}, {"amount", 7}, {"weight", 1}}});
  EXPECT_EQ(UIBigGiftScreen::GetReward(), (RewardEntry{RewardType::Hints, 7})) << "read at every draw";

  for (const nlohmann::json& bad : {nlohmann::json::array(), nlohmann::json("x"),
                                    nlohmann::json{{{"type", "Gems"}, {"amount", -5}, {"weight", 1}}}}) {
    UseGifts(bad);
    EXPECT_EQ(UIBigGiftScreen::GetReward(), (RewardEntry{RewardType::Gems, 100})) << bad.dump();
  }
  remote->values.erase("big_gift_rewards");
  EXPECT_EQ(UIBigGiftScreen::GetReward(), (RewardEntry{RewardType::Gems, 100}));
}

TEST_F(BigGiftScreen, AVideoOpensTheBoxWhichPaysOnceOpenAndThenOffersGotIt) {
  const struct {
    RewardType type;
    int amount;
    float gotItAfter;
  } cases[] = {{RewardType::Hints, 4, 0.5f}, {RewardType::Gems, 150, 2.0f}};
  for (const auto& c : cases) {
    UseGifts({{{"type", c.type == RewardType::Gems ? "Gems" : "Hints"}, {"amount", c.amount}, {"weight", 1}}});
    // Both cases run in one world and the inventory keeps what the first one paid, so the balances
    // are read again for each case.
    const int money = Inv().Money(), hints = Inv().HintsCount();
    Open();
    ASSERT_TRUE(Video()->IsInteractable() || StepUntil([&] { return Video()->IsInteractable(); }, 1.0f));
    Press(Video());  // "common" grants it at once
    EXPECT_EQ(screen->bigGift->State(), BigGiftState::Opening);
    EXPECT_EQ(Inv().Money() + Inv().HintsCount(), money + hints) << "nothing is paid before the box has opened";
    ASSERT_TRUE(StepUntil([&] { return screen->bigGift->State() == BigGiftState::Open; }));
    const bool gems = c.type == RewardType::Gems;
    EXPECT_EQ(screen->bigGift->gemsRewardRoot->ActiveSelf(), gems);
    EXPECT_EQ(screen->bigGift->hintsRewardRoot->ActiveSelf(), !gems);
    Frames(1);
    EXPECT_EQ(Inv().Money(), money + (gems ? c.amount : 0));
    EXPECT_EQ(Inv().HintsCount(), hints + (gems ? 0 : c.amount));
    // Brackets the offer: for hints the button must be absent 0.4 s after the payment check and
    // present about 0.15 s later, for gems the same around 2 s.
    Seconds(c.gotItAfter - 0.1f);
    EXPECT_FALSE(GotItOffered());
    Seconds(0.15f);
    EXPECT_TRUE(GotItOffered());
    ASSERT_TRUE(StepUntil([&] { return screen->gotItButton->IsInteractable(); }, 1.0f));
    Press(screen->gotItButton->button);
    EXPECT_EQ(screen->State(), UIBigGiftScreenState::Complete);
    Press(screen->gotItButton->button);
    screen->Hide();
    // Taken while the screen still exists; the handle turns false once it is destroyed. From then
    // on the raw pointer dangles until the next Open sets it.
    const engine::Handle<UIBigGiftScreen> hiding(screen);
    ASSERT_TRUE(StepUntil([&] { return !hiding; })) << "the screen goes once hidden";
    EXPECT_EQ(Inv().Money(), money + (gems ? c.amount : 0)) << "paid once";
    Frames(2);
  }
}

TEST_F(BigGiftScreen, DecliningBeforeOpeningPaysNothingAndWithoutVideosOnlyNoThanksIsOffered) {
  UseChannel("vivo");  // no video ready
  const int money = Inv().Money(), hints = Inv().HintsCount();
  Open();
  EXPECT_FALSE(screen->rewardedButton->GetNode()->ActiveSelf());
  ASSERT_TRUE(StepUntil([&] { return screen->noThanksButton->IsInteractable(); }, 5.0f));
  Press(screen->noThanksButton->Button());
  EXPECT_EQ(screen->State(), UIBigGiftScreenState::Complete);
  Seconds(3.0f);
  EXPECT_EQ(Inv().Money(), money);
  EXPECT_EQ(Inv().HintsCount(), hints);
  EXPECT_EQ(screen->bigGift->State(), BigGiftState::Shown);
}

TEST_F(BigGiftScreen, GiftGemsFlyTwentyFortyOrFifty) {
  // The steps end at 125 and 175, both included: 125 gives 20 gems, 126 gives 40, 176 gives 50,
  // and larger amounts add no more.
  const struct {
    int amount, gems;
  } cases[] = {{100, 20}, {125, 20}, {126, 40}, {175, 40}, {176, 50}, {20000, 50}};
  for (const auto& c : cases) EXPECT_EQ(UIBigGiftScreen::FlyingGemsCount(c.amount), c.gems) << c.amount;
}

}  // namespace
}  // namespace plenora
