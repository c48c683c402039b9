#include "meta/complete/LevelCompletion.h"

#include <exception>

#include "engine/log/Log.h"
#include "frame/director/Director.h"
#include "progress/Inventory.h"
#include "services/channel/KivAdsManager.h"

namespace plenora {

LevelCompletion LevelCompletion::Record(const std::string& levelID) {
  LevelCompletion completion;
  completion.levelID = levelID;
  KivAdsManager::OnLevelPlayed();
  Inventory* inventory = Director::Inventory();
  if (!inventory) return completion;
  completion.completedBefore = inventory->IsLevelComplete(levelID);
  completion.save = inventory->GetPuzzleSave(levelID);
  completion.levelNumber = inventory->LevelNumber();  // not counted yet: as it was at the start
  try {
    inventory->CompleteLevel(levelID, true);
  } catch (const std::exception& e) {
    // The completion stays in memory and goes to disk with the next save that succeeds.
    engine::Log::Error("[LevelCompletion] the completion of " + levelID + " could not be saved: " + e.what());
  }
  return completion;
}

}  // namespace plenora
