/*
 * Works out what a finished level pays and which step follows it, from nothing but the arguments.
 * LevelCompleteTuning::Read takes one copy of the remote values, and the other functions decide on
 * that copy without touching the configuration or the save file. LayoutRewards only reports the
 * keys to be held afterwards; storing them is left to the caller. ChooseBranch then needs the gift
 * flag and a key count, the two results that LayoutRewards prepares.
 */
#include "meta/complete/LevelCompleteRules.h"

#include <algorithm>
#include <cstdlib>

#include "puzzle/content/LevelConfig.h"
#include "services/remoteconfig/IRemoteConfig.h"

namespace plenora {
namespace {
template <class T>
void ReadInto(IRemoteConfig& remote, const char* key, T& value) {
  // The lookup fills a temporary, so a key that is not answered leaves the default in `value`
  // untouched.
  T read{};
  if (remote.TryGetValue(key, read)) value = read;
}
}  // namespace

LevelCompleteTuning LevelCompleteTuning::Read(IRemoteConfig* remote) {
  LevelCompleteTuning t;
  if (!remote) return t;
  ReadInto(*remote, "custom_level_reward", t.customLevelReward);
  ReadInto(*remote, "rewarded_level_gem_count", t.rewardedLevelGemCount);
  ReadInto(*remote, "daily_level_reward", t.dailyLevelReward);
  ReadInto(*remote, "show_reward_screen", t.showRewardScreen);
  ReadInto(*remote, "show_reward_biggift", t.showRewardBigGift);
  ReadInto(*remote, "reward_screen_biggift", t.rewardScreenBigGift);
  ReadInto(*remote, "show_reward_chestroom", t.showRewardChestRoom);
  ReadInto(*remote, "reward_screen_chestroom", t.rewardScreenChestRoom);
  ReadInto(*remote, "show_rewards", t.showRewards);
  ReadInto(*remote, "completed_levels_to_show_multiply_screen", t.multiplyInterval);
  ReadInto(*remote, "level_number_to_show_multiply_screen", t.multiplyFirstLevel);
  ReadInto(*remote, "show_multiply_screen_rewarded_level", t.multiplyOnRewardedLevel);
  ReadInto(*remote, "show_rank", t.showRank);
  ReadInto(*remote, "win_screen", t.winScreen);
  return t;
}

bool ShowsModel(CompleteScreenType winScreen, bool hasModel) {
  return winScreen == CompleteScreenType::Style3D_V1 && hasModel;
}

// Every type other than Rewarded and Daily falls to the custom level reward.
std::int32_t LevelGemReward(LevelType type, const LevelCompleteTuning& tuning) {
  switch (type) {
    case LevelType::Rewarded:
      return tuning.rewardedLevelGemCount;
    case LevelType::Daily:
      return tuning.dailyLevelReward;
    default:
      return tuning.customLevelReward;
  }
}

RewardsLayout LayoutRewards(const LevelConfig* config, LevelType type, bool isCompletedBefore, int completedLevels,
                            int keysBefore, const LevelCompleteTuning& tuning) {
  RewardsLayout layout;
  layout.gems = isCompletedBefore ? 0 : LevelGemReward(type, tuning);
  layout.keysAfter = keysBefore;
  // Without a config the keys stay as they were, so a caller that compares keysAfter with
  // keysBefore finds nothing to store.
  if (!config) return layout;

  // The gift is announced only when the gift road will really pay it, so "show_reward_screen"
  // gates the announcement as it gates the road.
  const bool giftAllowed = tuning.showRewardScreen && tuning.showRewardBigGift && !isCompletedBefore &&
                           completedLevels >= tuning.rewardScreenBigGift;
  // Keys need the switch, a first completion and enough completed levels. With 2 keys held and a
  // level that gives 2, the sum of 4 is cut to 3.
  const bool keysPaid = tuning.showRewardChestRoom && !isCompletedBefore && completedLevels >= tuning.rewardScreenChestRoom;
  // The save file holds at most three keys.
  if (keysPaid) layout.keysAfter = std::min(3, layout.keysAfter + config->countKeys);
  // A gift level never leaves three keys, so the chest room cannot follow a gift.
  if (config->isHaveGift) layout.keysAfter = std::min(2, layout.keysAfter);
  layout.isGetGift = giftAllowed && config->isHaveGift;
  layout.isWithActiveLabel = !isCompletedBefore;
  // The strip gets the total held afterwards, not the gain: 1 key held and 1 paid shows 2. A level
  // that pays no keys shows none, even if the player holds some.
  layout.keysShown = keysPaid && config->countKeys > 0 ? layout.keysAfter : 0;
  return layout;
}

CompleteBranch ChooseBranch(bool isGetGift, int completedLevels, int keys, const LevelCompleteTuning& tuning) {
  // The gift is tested first, so it wins when the chest room's conditions hold as well.
  if (tuning.showRewardScreen && completedLevels >= tuning.rewardScreenBigGift && tuning.showRewardBigGift && isGetGift)
    return CompleteBranch::BigGift;
  // Keys are capped at three by LayoutRewards, so more than 2 means a full set.
  if (completedLevels >= tuning.rewardScreenChestRoom && keys > 2 && tuning.showRewardChestRoom)
    return CompleteBranch::ChestRoom;
  return CompleteBranch::RewardsAndRanks;
}

bool ShouldShowMultiplier(std::int32_t reward, LevelType type, int completedLevels, const LevelCompleteTuning& tuning) {
  if (reward <= 0 || !tuning.showRewards) return false;
  // Widened to 64 bits before subtracting, so extreme remote values cannot overflow. With a first
  // level of 5 and an interval of 3, the distance is 0, 3 and 6 at 5, 8 and 11 completed levels,
  // and the panel shows at those; at 7 the remainder is 2 and it does not.
  const long long d = static_cast<long long>(completedLevels) - tuning.multiplyFirstLevel;
  if (d < 0) return false;
  // An interval of 0 counts the whole distance as the remainder: only the first level shows it.
  const long long k = std::llabs(static_cast<long long>(tuning.multiplyInterval));
  const long long remainder = k == 0 ? d : d % k;
  if (remainder != 0) return false;
  return type != LevelType::Rewarded || tuning.multiplyOnRewardedLevel;
}

bool ShouldRunRankStep(bool showRank, int rankIndex, int nextRankIndex, int completedLevels) {
  return showRank && rankIndex != nextRankIndex && completedLevels > 3;
}

}  // namespace plenora
