#pragma once
// What a finished level pays and which road the level-complete screen takes afterwards, as plain
// functions of the remote tuning and the player's progress, so that every rule reads (and tests)
// apart from the screen that plays it.
#include <cstdint>

#include "meta/complete/CompleteScreenType.h"
#include "puzzle/content/LevelType.h"

namespace plenora {

class IRemoteConfig;
struct LevelConfig;

// The remote values the screen reads. A key no source answers keeps these defaults, which
// pay nothing extra and open no branch.
struct LevelCompleteTuning {
  std::int32_t customLevelReward = 0;      // "custom_level_reward"
  std::int32_t rewardedLevelGemCount = 0;  // "rewarded_level_gem_count"
  std::int32_t dailyLevelReward = 0;       // "daily_level_reward"
  bool showRewardScreen = false;           // "show_reward_screen"
  bool showRewardBigGift = false;          // "show_reward_biggift"
  std::int32_t rewardScreenBigGift = 0;    // "reward_screen_biggift"
  bool showRewardChestRoom = false;        // "show_reward_chestroom"
  std::int32_t rewardScreenChestRoom = 0;  // "reward_screen_chestroom"
  bool showRewards = false;                // "show_rewards"
  std::int32_t multiplyInterval = 0;       // "completed_levels_to_show_multiply_screen"
  std::int32_t multiplyFirstLevel = 0;     // "level_number_to_show_multiply_screen"
  bool multiplyOnRewardedLevel = false;    // "show_multiply_screen_rewarded_level"
  bool showRank = false;                   // "show_rank"
  CompleteScreenType winScreen = CompleteScreenType::Default;  // "win_screen"

  // Reads every key now (remote values may change between reads).
  static LevelCompleteTuning Read(IRemoteConfig* remote);
};

// Whether the finished picture shows as its model: asked for, and the level has one.
bool ShowsModel(CompleteScreenType winScreen, bool hasModel);

// The gems of a first completion, by the level's type.
std::int32_t LevelGemReward(LevelType type, const LevelCompleteTuning& tuning);

// What the reward strip announces, and the keys the save file is to hold afterwards.
struct RewardsLayout {
  std::int32_t gems = 0;
  std::int32_t keysShown = 0;
  bool isGetGift = false;
  bool isWithActiveLabel = false;
  std::int32_t keysAfter = 0;
};

// `config` is null for a level outside the progression (a daily level): gems only.
// `completedLevels` already counts this level.
RewardsLayout LayoutRewards(const LevelConfig* config, LevelType type, bool isCompletedBefore, int completedLevels,
                            int keysBefore, const LevelCompleteTuning& tuning);

// The road of a first completion after the next button.
enum class CompleteBranch { BigGift, ChestRoom, RewardsAndRanks };
CompleteBranch ChooseBranch(bool isGetGift, int completedLevels, int keys, const LevelCompleteTuning& tuning);

// Whether the gem multiplier panel takes over the payment of `reward`.
bool ShouldShowMultiplier(std::int32_t reward, LevelType type, int completedLevels, const LevelCompleteTuning& tuning);

// Whether the rank step runs: ranks shown, more than three levels completed, and a rank above
// the current one (`rankIndex` and `nextRankIndex` are the indices the ranks collection answers
// for the current rank and the one after it; equal at the last rank).
bool ShouldRunRankStep(bool showRank, int rankIndex, int nextRankIndex, int completedLevels);

}  // namespace plenora
