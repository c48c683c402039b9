/*
 * Plays the chest room by tapping cells and comparing three views of the same state: the saved
 * inventory, the lit key icons and what the opened cells show. The fixture sets the two remote
 * reward tables, then opens a room with a given number of saved keys and waits for its chests to
 * wake. A tap spends a key, opens a chest and saves its reward at once, while the animations and
 * the room's completion follow over later frames. When the keys are gone, the room offers a video
 * for three more or lets the player decline.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/random/Random.h"
#include "meta/chestroom/UIChestRoomGrid.h"
#include "meta/chestroom/UIChestRoomKey.h"
#include "meta/chestroom/UIChestRoomKeys.h"
#include "meta/chestroom/UIChestRoomRewardCell.h"
#include "meta/chestroom/UIChestRoomScreen.h"
#include "meta/chestroom/UIChestsRoomBestRewardView.h"
#include "meta/complete/NoThanksButton.h"
#include "meta/gifts/GiftsWorld.h"
#include "scenes/gifts/GiftTemplates.h"
#include "services/advertising/RewardedButton.h"

namespace plenora {
namespace {

class ChestRoom : public testing::GiftsWorld {
 protected:
  // The amounts tell the tables apart: 5 hints come from the best rewards table, 20 gems or 1 hint
  // from the ordinary one. A test that wants other tables overwrites them before it calls Open.
  ChestRoom() {
    remote->values["chests_room_rewards"] = {{{"type", "Gems"}, {"amount", 20}, {"weight", 3}},
                                             {{"type", "Hints"}, {"amount", 1}, {"weight", 1}}};
    remote->values["chests_room_best_rewards"] = {{{"type", "Hints"}, {"amount", 5}, {"weight", 1}}};
  }
  UIChestRoomScreen* Open(int keys) {
    // Several tests reopen the room in a loop, so the earlier one is destroyed first; screen must
    // be null or still alive here. The keys are saved before the new room is built so that it
    // comes up with that many icons lit.
    if (screen) engine::Destroy(screen->GetNode());
    Inv().Keys(keys);
    screen = Build<UIChestRoomScreen>(&gift_templates::BuildChestRoomScreen);
    screen->Show();
    EXPECT_TRUE(StepUntil([&] { return screen->State() == UIChestsRoomScreenState::Shown; }));
    Seconds(1.0f);  // the chests wake one after another
    return screen;
  }
  UIChestRoomRewardCell* Cell(int i) const { return screen->grid->cells[i]; }
  // Answers -1 for null or a cell of another grid, which also fails the check that the best
  // chest's index is at least 3.
  int IndexOf(const UIChestRoomRewardCell* cell) const {
    for (int i = 0; i < 9; ++i)
      if (Cell(i) == cell) return i;
    return -1;
  }
  void Tap(int i) { Press(Cell(i)->button); }
  bool Opened(int i) const { return Cell(i)->IsOpened(); }
  // What the chests opened so far showed, as (gems, hints).
  std::pair<int, int> Shown() const {
    // Three opened chests with 20 gems, 20 gems and 1 hint give (40, 1).
    int gems = 0, hints = 0;
    for (int i = 0; i < 9; ++i) {
      if (!Opened(i)) continue;
      (Cell(i)->GetRewardType() == RewardType::Gems ? gems : hints) += Cell(i)->RewardCount();
    }
    return {gems, hints};
  }
  bool Offered() const {
    return screen->keysRewardedButton->GetNode()->ActiveSelf() && screen->keysRewardedButton->GetComponent<engine::Button>()->IsInteractable();
  }

  UIChestRoomScreen* screen = nullptr;
};

TEST_F(ChestRoom, ThreeKeysOpenThreeChestsAndTheBestRewardHidesInAnyOtherChest) {
  std::set<int> bestChests;
  for (int seed = 0; seed < 80; ++seed) {
    // Seeding before Open makes the draws repeatable, so the set gathered over the loop doesn't
    // change from run to run. With six equally likely chests, 80 rounds would miss one of them
    // about 3 times in a million.
    engine::Random::Seed(seed);
    // Starting from zero lets the balances be compared directly with the sums Shown reads off the
    // opened chests.
    Inv().Money(0);
    Inv().HintsCount(0);
    Open(3);
    EXPECT_EQ(screen->keys->ActiveKeysCount(), 3);
    for (int i = 0; i < 3; ++i) Tap(i);
    EXPECT_EQ(Inv().Keys(), 0) << "spent keys are saved at once";
    EXPECT_EQ(screen->grid->OpenedCells().size(), 3u);
    // Every reward is saved at the tap that opens its chest.
    EXPECT_EQ(Inv().Money(), Shown().first);
    EXPECT_EQ(Inv().HintsCount(), Shown().second);
    const int best = IndexOf(screen->grid->BestRewardCell());
    ASSERT_GE(best, 3) << "seed " << seed << ": the best reward hides in a closed chest";
    bestChests.insert(best);
  }
  // Each of the six closed chests, the last one too, can hold it.
  EXPECT_EQ(bestChests, (std::set<int>{3, 4, 5, 6, 7, 8}));
}

TEST_F(ChestRoom, TapsOnOpenedChestsOrWithoutKeysChangeNothing) {
  Open(2);
  Tap(4);
  const int money = Inv().Money(), hints = Inv().HintsCount();
  Tap(4);
  EXPECT_EQ(Inv().Keys(), 1) << "an opened chest takes no key";
  Tap(5);
  Tap(6);
  EXPECT_FALSE(Opened(6)) << "no key lit";
  EXPECT_EQ(screen->grid->OpenedCells().size(), 2u);
  // Adding gems and hints together makes the check independent of which kind chest 5 held. The
  // second tap on chest 4 and the tap on chest 6 must contribute nothing.
  EXPECT_EQ(Inv().Money() + Inv().HintsCount(), money + hints + Cell(5)->RewardCount());
  EXPECT_NE(screen->grid->BestRewardCell(), nullptr) << "the pack of two keys was the first";
}

TEST_F(ChestRoom, KeysAddUpToTheFreeIconsAndSpendTheTopOnes) {
  // The result is saved + add, held between 0 and the three icons: 1 + 3 stops at 3, and 1 - 3
  // stops at 0. Icons go dark from the top, so 3 - 1 leaves keys[0] and keys[1] lit and keys[2]
  // off.
  const struct {
    int saved, add, litAfter;
  } cases[] = {{0, 3, 3}, {1, 3, 3}, {2, 1, 3}, {3, -1, 2}, {1, -3, 0}, {2, 0, 2}};
  for (const auto& c : cases) {
    Open(c.saved);
    Seconds(0.5f);
    screen->keys->Add(c.add);
    Seconds(0.5f);
    EXPECT_EQ(screen->keys->ActiveKeysCount(), c.litAfter) << c.saved << " + " << c.add;
    EXPECT_EQ(Inv().Keys(), c.litAfter) << c.saved << " + " << c.add;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(screen->keys->keys[i]->IsActive(), i < c.litAfter) << c.saved << " + " << c.add;
  }
}

TEST_F(ChestRoom, VideosRefillTheKeysUntilEveryChestIsOpenAndTheBestChestPaysThePreview) {
  Open(3);
  const int money = Inv().Money(), hints = Inv().HintsCount();
  EXPECT_EQ(screen->bestRewardView->GetRewardType(), RewardType::Hints);
  EXPECT_EQ(screen->bestRewardView->RewardCount(), 5);
  int pack = 0;
  std::vector<int> lastPack;
  while (screen->grid->OpenedCells().size() < 9) {
    // Nine chests at three keys a pack take three packs. The limit also ends the loop if taps stop
    // opening chests.
    ASSERT_LT(pack++, 3);
    lastPack.clear();
    for (int i = 0; i < 9 && lastPack.size() < 3; ++i) {
      if (Opened(i)) continue;
      Tap(i);
      lastPack.push_back(i);
    }
    // After the third pack no closed chest is left, so no further video is awaited.
    if (screen->grid->OpenedCells().size() == 9) break;
    ASSERT_TRUE(StepUntil([&] { return Offered(); }, 3.0f)) << "keys spent: the video is offered";
    Press(screen->keysRewardedButton->GetComponent<engine::Button>());  // "common" grants it at once
    EXPECT_EQ(Inv().Keys(), 3);
    EXPECT_EQ(screen->keys->ActiveKeysCount(), 3);
  }
  const UIChestRoomRewardCell* best = screen->grid->BestRewardCell();
  ASSERT_NE(best, nullptr);
  EXPECT_EQ(best->GetRewardType(), RewardType::Hints);
  EXPECT_EQ(best->RewardCount(), 5);

  // The room completes 1 s after the last chests show their rewards, 2.3 s when one held gems.
  const int last = lastPack.back();
  // The three chests are tapped with no frame between them, so the moment the last one shows its
  // reward is taken as the start of the completion delay.
  ASSERT_TRUE(StepUntil([&] { return Cell(last)->gemsReward->ActiveSelf() || Cell(last)->hintsReward->ActiveSelf(); }));
  // One gem chest anywhere in the last pack is enough for the longer delay. The state is then read
  // about 0.1 s before and 0.1 s after the expected moment.
  float delay = 1.0f;
  for (int i : lastPack)
    if (Cell(i)->GetRewardType() == RewardType::Gems) delay = 2.3f;
  Seconds(delay - 0.1f);
  EXPECT_EQ(screen->State(), UIChestsRoomScreenState::Shown);
  Seconds(0.2f);
  EXPECT_EQ(screen->State(), UIChestsRoomScreenState::Complete);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(Cell(i)->bestMark->ActiveSelf(), Cell(i) == best) << "chest " << i;
  // Shown covers all nine chests by now, so the 5 hints of the best one are counted together with
  // the ordinary rewards.
  EXPECT_EQ(Inv().Money(), money + Shown().first);
  EXPECT_EQ(Inv().HintsCount(), hints + Shown().second);

  screen->Hide();
  const engine::Handle<UIChestRoomScreen> hiding(screen);
  EXPECT_TRUE(StepUntil([&] { return !hiding; })) << "the room goes once hidden";
  // Open destroys the room that screen points to, so the pointer must not keep the address of one
  // that is already gone.
  screen = nullptr;
}

TEST_F(ChestRoom, DecliningAfterTheFirstPackLeavesNoKeys) {
  Open(3);
  for (int i = 0; i < 3; ++i) Tap(i);
  // The button must still be dead at 3.5 s and live by 5.5 s, which brackets the 4 s wait.
  Seconds(3.5f);
  EXPECT_FALSE(screen->noThanksButton->IsInteractable()) << "no thanks shows 4 s after the offer";
  ASSERT_TRUE(StepUntil([&] { return screen->noThanksButton->IsInteractable(); }, 2.0f));
  Press(screen->noThanksButton->Button());
  EXPECT_EQ(screen->State(), UIChestsRoomScreenState::Complete);
  EXPECT_EQ(Inv().Keys(), 0);
  EXPECT_FALSE(screen->keysRewardedButton->GetComponent<engine::Button>()->IsInteractable());
}

TEST_F(ChestRoom, MissingOrBadRewardTablesFallBackToFiftyGemsAndThreeHints) {
  const nlohmann::json tables[] = {
      nullptr,                                                                  // missing
      nlohmann::json::array(),                                                  // empty
      "not a table",                                                            // no array
      {{{"type", "Gems"}, {"amount", -40}, {"weight", 1}}, {{"type", "Bogus"}}},  // nothing usable
  };
  for (const auto& table : tables) {
    // A json null in the list stands for a missing key, so the keys are erased rather than set to
    // null. In the other rounds both tables get the same bad value, which shows that each has a
    // fallback of its own.
    if (table.is_null()) {
      remote->values.erase("chests_room_rewards");
      remote->values.erase("chests_room_best_rewards");
    } else {
      remote->values["chests_room_rewards"] = table;
      remote->values["chests_room_best_rewards"] = table;
    }
    Open(3);
    EXPECT_EQ(screen->grid->GetReward(), (RewardEntry{RewardType::Gems, 50})) << table.dump();
    EXPECT_EQ(screen->grid->BestReward(), (RewardEntry{RewardType::Hints, 3})) << table.dump();
  }
  // A bad entry is left out; the good ones stay.
  remote->values["chests_room_rewards"] = {{{"type", "Gems"}, {"amount", -40}, {"weight", 9}},
                                           {{"type", "Hints"}, {"amount", 2}, {"weight", 1}}};
  // Had the entry of -40 gems with weight 9 been kept, it would come up in nine draws out of ten.
  Open(3);
  EXPECT_EQ(screen->grid->GetReward(), (RewardEntry{RewardType::Hints, 2}));
}

TEST_F(ChestRoom, GemChestsFlyFifteenThirtyOrFiftyGems) {
  // The steps end at 30 and 70, both included: 30 gives 15 gems, 31 gives 30, 71 gives 50, and
  // 5000 still gives 50.
  const struct {
    int amount, gems;
  } cases[] = {{1, 15}, {30, 15}, {31, 30}, {70, 30}, {71, 50}, {5000, 50}};
  for (const auto& c : cases) EXPECT_EQ(UIChestRoomScreen::FlyingGemsCount(c.amount), c.gems) << c.amount;
}

}  // namespace
}  // namespace plenora
