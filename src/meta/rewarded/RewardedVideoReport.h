#pragma once
// What analytics hear after a rewarded video of the offers was watched to the end.
namespace plenora {

enum class RewardedVideoSource { LevelButton, HintsPopup };

// "watch_ad" (rewarded, with the source) and one more "watch_ad_reward".
void ReportRewardedVideoWatched(RewardedVideoSource source);

}  // namespace plenora
