/*
 * Answers the puzzle model's requests by passing them to the save file, analytics, ads and remote
 * config. It has no state: each call looks up its target afresh, and a missing inventory makes
 * reads return nothing and writes do nothing. The two calls that decide something are
 * ShowSegmentInterstitial, which lets the puzzle go on, and IsFastUndoEnabled, which falls back to
 * off.
 */
#include "board/controller/GameplayPuzzleServices.h"

#include <memory>

#include "frame/director/Director.h"
#include "progress/Inventory.h"
#include "services/advertising/AdvertisingHelper.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/host/AppHost.h"
#include "services/remoteconfig/IRemoteConfig.h"
#include "services/advertising/ITutorialState.h"

namespace plenora {

IEventBus* GameplayPuzzleServices::EventBus() { return Director::EventBus(); }

std::optional<PuzzleSaveData> GameplayPuzzleServices::GetPuzzleSave(const std::string& levelID) {
  auto* inventory = Director::Inventory();
  if (!inventory) return std::nullopt;
  return inventory->GetPuzzleSave(levelID);
}

void GameplayPuzzleServices::ResetLevelProgress(const std::string& levelID) {
  if (auto* inventory = Director::Inventory()) inventory->ResetLevelProgress(levelID, true);
}

void GameplayPuzzleServices::IncreaseLevelCompletedSegments(const std::string& levelID) {
  if (auto* inventory = Director::Inventory()) inventory->IncreaseLevelCompletedSegments(levelID, true);
}

void GameplayPuzzleServices::IncreaseLevelTotalIncorrectTriangles(const std::string& levelID) {
  if (auto* inventory = Director::Inventory()) inventory->IncreaseLevelTotalIncorrectTriangles(levelID, true);
}

void GameplayPuzzleServices::UpdateLevelTotals(const std::string& levelID, int totalUndos, int totalDoubleTapUndos,
                                               int totalDeadlocks) {
  auto* inventory = Director::Inventory();
  // One check covers the three updates, so the totals are passed on together or not at all.
  if (!inventory) return;
  inventory->UpdateLevelTotalUndos(levelID, totalUndos, false);
  inventory->UpdateLevelTotalDoubleTapUndos(levelID, totalDoubleTapUndos, false);
  inventory->UpdateLevelTotalDeadlocks(levelID, totalDeadlocks, true);
}

void GameplayPuzzleServices::LogChunkStarted(const std::string& levelID, int number) {
  AnalyticsHelper::LogChunkStarted(levelID, number);
}

void GameplayPuzzleServices::LogChunkCompleted(const std::string& levelID, int number, int undosCount,
                                               int doubleTapUndosCount, int deadlocksCount) {
  AnalyticsHelper::LogChunkCompleted(levelID, number, undosCount, doubleTapUndosCount, deadlocksCount);
}

void GameplayPuzzleServices::ShowSegmentInterstitial(std::function<void()> onDone) {
  auto* tutorial = Director::TutorialState();
  // A missing tutorial state counts as an unfinished tutorial: no ad, and onDone runs before this
  // call returns, so the caller must be ready for that.
  if (!tutorial || !tutorial->IsMainTutorialComplete()) {
    onDone();
    return;
  }
  // The puzzle waits on this to open the next segment: answer once, whatever the ad does.
  auto answered = std::make_shared<bool>(false);
  AdvertisingHelper::TryShowInterstitial("ad_interstitial_puzzle_segment", [answered, onDone](InterstitialResult) {
    // The flag is shared by copies of this callback and set before onDone, so a second answer is
    // dropped even if it arrives while onDone is still running.
    if (*answered) return;
    *answered = true;
    onDone();
  });
}

bool GameplayPuzzleServices::IsFastUndoEnabled() {
  bool enabled = false;
  if (AppHost::State() == AppHostState::NotConfigured) return false;
  // A stored false and a missing key both end as false.
  if (auto* remote = AppHost::RemoteConfig(); remote && remote->TryGetValue("is_fast_undo_enabled", enabled)) return enabled;
  return false;
}

}  // namespace plenora
