#pragma once
// What the map reads from the remote configuration and reports to analytics. Each works, and
// answers its fallback, when the host is not up (tests, a failed start).
#include <string>

namespace plenora {

struct LevelConfig;

namespace collection_signals {

inline constexpr const char* kLevelsToUnlockChallenge = "completed_levels_count_to_unlock_challenge";
inline constexpr const char* kRewardedLevelPopup = "is_rewarded_level_popup_available";

int LevelsToUnlockChallenge();
bool IsRewardedLevelPopupAvailable();

// "tap_game" with the level id and its kind ("reward", "daily" or "free").
void TapGame(const LevelConfig& config);
// "watch_ad" with `type` and `source`, then the user property `counter` + 1.
void WatchAd(const std::string& type, const std::string& source, const std::string& counter);

}  // namespace collection_signals
}  // namespace plenora
