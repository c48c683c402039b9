/*
 * Pins down the rules that decide what a finished level pays and which screen comes next, from gem
 * amounts and the key and gift layout to the multiplier schedule and the rank step. The tables run
 * against one hand-filled tuning, and a test that needs other settings changes its own copy, so no
 * state passes between tests. The last test takes its tuning from a JSON config instead and checks
 * what is left when a value has the wrong type or there is no config.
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
// Fields not set here keep the struct's own defaults. showRewardScreen is one of them, and
// BranchChoice relies on it starting false.
LevelCompleteTuning Tuning() {
  LevelCompleteTuning t;
  t.customLevelReward = 10;
  t.rewardedLevelGemCount = 25;
  t.dailyLevelReward = 15;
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
  // Default, Premium and Tutorial share customLevelReward, while Rewarded and Daily have amounts
  // of their own. The three amounts in Tuning all differ, so a type that reads the wrong field
  // fails.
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
    bool completedBefore;
    // completed is held against the level thresholds in the tuning: with 3 completed levels keys
    // show, with 2 they do not, and the gift needs more than 3.
    int completed, keysBefore;
    // The initialisers below depend on the member order gems, keysShown, isGetGift,
    // isWithActiveLabel, keysAfter. Swapping the two bools in the struct would still compile.
    RewardsLayout expected;
  };
  // The clamp comes before the gift rule. In the second row 2 + 2 = 4 is cut to 3; in the fourth 3
  // + 1 is cut to 3 and the gift rule then leaves 2, though no gift is given yet.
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
    // The type stays Default in every row, so the last row still gets 10 gems; its null config
    // alone is what takes the keys away and leaves the 3 held before untouched.
    const RewardsLayout got = LayoutRewards(c.config, LevelType::Default, c.completedBefore, c.completed, c.keysBefore, Tuning());
    EXPECT_EQ(got.gems, c.expected.gems) << c.name;
    EXPECT_EQ(got.keysShown, c.expected.keysShown) << c.name;
    EXPECT_EQ(got.isGetGift, c.expected.isGetGift) << c.name;
    EXPECT_EQ(got.isWithActiveLabel, c.expected.isWithActiveLabel) << c.name;
    EXPECT_EQ(got.keysAfter, c.expected.keysAfter) << c.name;
  }
}

TEST(LevelCompleteRules, BranchChoice) {
  // t is changed step by step, so each expectation depends on the switches set above it.
  LevelCompleteTuning t = Tuning();
  EXPECT_EQ(ChooseBranch(true, 5, 3, t), CompleteBranch::ChestRoom) << "the big gift needs show_reward_screen";
  t.showRewardScreen = true;
  EXPECT_EQ(ChooseBranch(true, 5, 2, t), CompleteBranch::BigGift);
  EXPECT_EQ(ChooseBranch(false, 5, 3, t), CompleteBranch::ChestRoom);
  EXPECT_EQ(ChooseBranch(false, 5, 2, t), CompleteBranch::RewardsAndRanks) << "the chest room needs three keys";
  EXPECT_EQ(ChooseBranch(false, 2, 3, t), CompleteBranch::RewardsAndRanks) << "too early for the chest room";
  // With both special screens switched off, even a gift together with three keys falls through to
  // the plain branch.
  t.showRewardScreen = false;
  t.showRewardChestRoom = false;
  EXPECT_EQ(ChooseBranch(true, 5, 3, t), CompleteBranch::RewardsAndRanks);
}

TEST(LevelCompleteRules, MultiplierSchedule) {
  struct Case {
    // The first screen comes at level first and then every interval levels: 5, 5 + 3 = 8, 11, 14.
    // The sign of the interval makes no difference, and an interval of 0 leaves the first level
    // alone.
    int interval, first;
    LevelType type;
    bool onRewarded;
    std::vector<int> shownAt;
  };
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
    // Starting at 0 proves that nothing shows before level 5, and ending at 14 takes in four hits
    // of the three-level step.
    for (int n = 0; n <= 14; ++n)
      if (ShouldShowMultiplier(LevelGemReward(c.type, t), c.type, n, t)) shownAt.push_back(n);
    EXPECT_EQ(shownAt, c.shownAt) << "k=" << c.interval << " type " << LevelTypeName(c.type);
  }
  LevelCompleteTuning t = Tuning();
  EXPECT_FALSE(ShouldShowMultiplier(0, LevelType::Default, 0, t)) << "nothing to multiply";
  // A reward of 10 could be multiplied, but the general rewards switch overrides it.
  t.showRewards = false;
  EXPECT_FALSE(ShouldShowMultiplier(10, LevelType::Default, 0, t));
}

TEST(LevelCompleteRules, RankStepNeedsFourLevelsAndARankAbove) {
  // The last argument is the number of completed levels, where 3 is too few and 4 is enough. The
  // pair before it must leave a rank to climb to, which 9 and 9 do not.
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
  // The value of completed_levels_to_show_multiply_screen lands in the interval, not in the first
  // level.
  EXPECT_EQ(t.multiplyInterval, 3);

  // A braced list of pairs that start with a string becomes a JSON object, while {1, 2} becomes an
  // array. show_rank therefore holds an array where a bool is wanted, and each bad value must fall
  // back on its own without an exception.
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
