/*
 * Checks the rules that decide what a finished level pays and which screen follows, as plain
 * function calls with no engine or scene. Most tests start from one shared tuning and change a
 * single switch, so a different result can be traced to that switch. Gem amount, keys and gift,
 * branch, multiplier and rank step are covered in turn, and the last test covers how the tuning
 * itself is read from remote values. Tables carry a name or the inputs into the failure message,
 * because many rows share one assertion.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "meta/complete/LevelCompleteRules.h"
#include "puzzle/content/LevelConfig.h"
#include "services/remoteconfig/IRemoteConfig.h"
#include "support/JsonRemoteConfig.h"

using namespace plenora;

namespace {
// Every switch set here is on, and the thresholds differ: the big gift needs 4 completions and the
// chest room 3, so 3 completions separate the two. The three gem rewards differ as well, so a
// mixed-up level type shows in the amount.
LevelCompleteTuning Tuning() {
  LevelCompleteTuning t;
  t.customLevelReward = 10;
  t.rewardedLevelGemCount = 25;
  t.dailyLevelReward = 15;
  t.showRewardScreen = true;
  t.showRewardBigGift = true;
  t.rewardScreenBigGift = 4;
  t.showRewardChestRoom = true;
  t.rewardScreenChestRoom = 3;
  t.showRewards = true;
  t.showRank = true;
  return t;
}

LevelConfig Config(int countKeys, bool isHaveGift) {
  LevelConfig c;
  c.id = "apple";
  c.countKeys = countKeys;
  c.isHaveGift = isHaveGift;
  return c;
}
}  // namespace

TEST(LevelCompleteRules, GemRewardFollowsTheLevelType) {
  // Default, Premium and Tutorial share customLevelReward; only Rewarded and Daily have amounts of
  // their own.
  const struct {
    LevelType type;
    int gems;
  } cases[] = {{LevelType::Default, 10}, {LevelType::Premium, 10}, {LevelType::Tutorial, 10},
               {LevelType::Rewarded, 25}, {LevelType::Daily, 15}};
  for (const auto& c : cases) EXPECT_EQ(LevelGemReward(c.type, Tuning()), c.gems) << LevelTypeName(c.type);
}

TEST(LevelCompleteRules, RewardsLayoutCreditsKeysAndAppliesTheGiftRule) {
  const LevelConfig giftLevel = Config(1, true);
  const LevelConfig keyLevel = Config(2, false);
  struct Case {
    const char* name;
    const LevelConfig* config;
    // Whether the level had been finished earlier. `completed` is the player's count of finished
    // levels, and `keysBefore` is the balance before this payment.
    bool completedBefore;
    int completed, keysBefore;
    RewardsLayout expected;
  };
  // The expected values read gems, keysShown, isGetGift, isWithActiveLabel, keysAfter. In the
  // second row 2 + 2 = 4 keys clamp to 3. In the third, 2 completions are below the chest room's
  // 3, so no key is credited and the balance stays 1. In the fourth, 3 completions are below the
  // gift's 4, yet the gift level still leaves 2 keys.
  const Case cases[] = {
      // 2 + 1 = 3 by the payment, then 2 by the gift rule; the strip shows the new total.
      {"gift level with two keys", &giftLevel, false, 5, 2, {10, 2, true, true, 2}},
      {"keys clamp at three", &keyLevel, false, 5, 2, {10, 3, false, true, 3}},
      {"keys only from their level on", &keyLevel, false, 2, 1, {10, 0, false, true, 1}},
      {"gift before its level: keys drop, no gift", &giftLevel, false, 3, 3, {10, 2, false, true, 2}},
      {"replay pays nothing", &keyLevel, true, 9, 1, {0, 0, false, false, 1}},
      {"daily level: gems only", nullptr, false, 9, 3, {10, 0, false, false, 3}},
  };
  for (const Case& c : cases) {
    // The type is Default in every row, so the daily row is marked by its null config alone and
    // expects 10 gems, not the daily 15.
    const RewardsLayout got = LayoutRewards(c.config, LevelType::Default, c.completedBefore, c.completed, c.keysBefore, Tuning());
    EXPECT_EQ(got.gems, c.expected.gems) << c.name;
    EXPECT_EQ(got.keysShown, c.expected.keysShown) << c.name;
    EXPECT_EQ(got.isGetGift, c.expected.isGetGift) << c.name;
    EXPECT_EQ(got.isWithActiveLabel, c.expected.isWithActiveLabel) << c.name;
    EXPECT_EQ(got.keysAfter, c.expected.keysAfter) << c.name;
  }
  // The gift road pays only with "show_reward_screen", so only then is the gift announced.
  LevelCompleteTuning noScreen = Tuning();
  noScreen.showRewardScreen = false;
  const RewardsLayout unpaid = LayoutRewards(&giftLevel, LevelType::Default, false, 5, 2, noScreen);
  EXPECT_FALSE(unpaid.isGetGift);
  EXPECT_EQ(unpaid.keysAfter, 2) << "the gift level still keeps the keys below three";
  // The layout's own results are fed into the branch choice, so the two functions are checked to
  // agree that no gift follows.
  EXPECT_FALSE(ChooseBranch(unpaid.isGetGift, 5, unpaid.keysAfter, noScreen) == CompleteBranch::BigGift);
}

TEST(LevelCompleteRules, BranchChoice) {
  LevelCompleteTuning noChests = Tuning();
  noChests.showRewardChestRoom = false;
  LevelCompleteTuning noScreen = Tuning();
  noScreen.showRewardScreen = false;
  struct Case {
    const char* name;
    bool isGetGift;
    int completed, keys;
    // A reference, so the tunings must be declared before the table and outlive it.
    const LevelCompleteTuning& tuning;
    CompleteBranch expected;
  };
  const LevelCompleteTuning on = Tuning();
  // The gift is tried first, then the chest room, and rewards with ranks is what remains. A gift
  // that is refused does not end the search: with show_reward_screen off, three keys still lead to
  // the chest room.
  const Case cases[] = {
      {"gift level", true, 5, 2, on, CompleteBranch::BigGift},
      {"three keys, chest room allowed", false, 5, 3, on, CompleteBranch::ChestRoom},
      {"the gift goes first", true, 5, 3, on, CompleteBranch::BigGift},
      {"two keys", false, 5, 2, on, CompleteBranch::RewardsAndRanks},
      {"too early for the chest room", false, 2, 3, on, CompleteBranch::RewardsAndRanks},
      {"too early for the gift", true, 3, 2, on, CompleteBranch::RewardsAndRanks},
      {"chest room switched off", false, 5, 3, noChests, CompleteBranch::RewardsAndRanks},
      {"the gift needs show_reward_screen", true, 5, 3, noScreen, CompleteBranch::ChestRoom},
  };
  for (const Case& c : cases) EXPECT_EQ(ChooseBranch(c.isGetGift, c.completed, c.keys, c.tuning), c.expected) << c.name;
}

TEST(LevelCompleteRules, MultiplierSchedule) {
  struct Case {
    int interval, first;
    LevelType type;
    bool onRewarded;
    std::vector<int> shownAt;
  };
  // The first showing is at `first`, then one every `interval` levels: 5, 5 + 3 = 8, 11, 14. The
  // sign of the interval is ignored, and 0 means a single showing. Rewarded levels stay out unless
  // their own switch is on, although they pay gems.
  const Case cases[] = {
      {3, 5, LevelType::Default, false, {5, 8, 11, 14}},
      {0, 5, LevelType::Default, false, {5}},
      {-3, 5, LevelType::Default, false, {5, 8, 11, 14}},
      {1, 5, LevelType::Default, false, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
      {-1, 5, LevelType::Default, false, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
      {3, 5, LevelType::Rewarded, false, {}},
      {3, 5, LevelType::Rewarded, true, {5, 8, 11, 14}},
  };
  for (const Case& c : cases) {
    LevelCompleteTuning t = Tuning();
    t.multiplyInterval = c.interval;
    t.multiplyFirstLevel = c.first;
    t.multiplyOnRewardedLevel = c.onRewarded;
    std::vector<int> shownAt;
    // Starts at 0 to prove nothing shows before the first level, and stops at 14, so the lists end
    // there although the schedule would go on.
    for (int n = 0; n <= 14; ++n)
      if (ShouldShowMultiplier(LevelGemReward(c.type, t), c.type, n, t)) shownAt.push_back(n);
    EXPECT_EQ(shownAt, c.shownAt) << "k=" << c.interval << " type " << LevelTypeName(c.type);
  }
  LevelCompleteTuning t = Tuning();
  EXPECT_FALSE(ShouldShowMultiplier(0, LevelType::Default, 0, t)) << "nothing to multiply";
  // With rewards hidden, even a payment of 10 gems brings no multiplier.
  t.showRewards = false;
  EXPECT_FALSE(ShouldShowMultiplier(10, LevelType::Default, 0, t));
}

TEST(LevelCompleteRules, RankStepNeedsFourLevelsAndARankAbove) {
  // The same ranks fail at 3 completed levels and pass at 4. Equal ranks, 9 and 9, mean there is
  // nothing to climb to, however many levels are done.
  EXPECT_FALSE(ShouldRunRankStep(true, 0, 1, 3));
  EXPECT_TRUE(ShouldRunRankStep(true, 0, 1, 4));
  EXPECT_FALSE(ShouldRunRankStep(true, 9, 9, 40)) << "the last rank";
  EXPECT_FALSE(ShouldRunRankStep(false, 0, 1, 40));
}

TEST(LevelCompleteRules, TheModelShowsOnlyWhenAskedForAndPresent) {
  EXPECT_TRUE(ShowsModel(CompleteScreenType::Style3D_V1, true));
  EXPECT_FALSE(ShowsModel(CompleteScreenType::Style3D_V1, false));
  EXPECT_FALSE(ShowsModel(CompleteScreenType::Default, true));
}

TEST(LevelCompleteRules, TuningReadsTheRemoteValuesAndKeepsDefaultsForBadOnes) {
  plenora::testing::JsonRemoteConfig good({{"custom_level_reward", 12}, {"show_rewards", true},
                                          {"win_screen", "Style3D_V1"},
                                          {"completed_levels_to_show_multiply_screen", 3}, {"show_rank", true}});
  const LevelCompleteTuning t = LevelCompleteTuning::Read(&good);
  EXPECT_EQ(t.customLevelReward, 12);
  EXPECT_TRUE(t.showRewards);
  EXPECT_EQ(t.winScreen, CompleteScreenType::Style3D_V1);
  EXPECT_EQ(t.multiplyInterval, 3);

  // Each value has the wrong kind for its key: text for a number, a fraction for a switch, an
  // unknown style name, a null and an array. Each falls back by itself to 0, false or Default,
  // with no exception, and a null config gives the same zero reward.
  plenora::testing::JsonRemoteConfig bad({{"custom_level_reward", "ten"}, {"show_rewards", 7.5},
                                         {"win_screen", "Fancy"}, {"reward_screen_chestroom", nullptr},
                                         {"show_rank", {1, 2}}});
  const LevelCompleteTuning d = LevelCompleteTuning::Read(&bad);
  EXPECT_EQ(d.customLevelReward, 0);
  EXPECT_FALSE(d.showRewards);
  EXPECT_EQ(d.winScreen, CompleteScreenType::Default);
  EXPECT_EQ(d.rewardScreenChestRoom, 0);
  EXPECT_FALSE(d.showRank);
  EXPECT_EQ(LevelCompleteTuning::Read(nullptr).customLevelReward, 0);
}
