#pragma once
// A finished level, recorded the moment its last triangle fills and before any screen opens:
// the completion is saved (or kept in memory for the next save) whatever happens to the screens
// after it, and the level-complete screen shows what was true before it.
#include <string>

#include "puzzle/model/PuzzleSaveData.h"

namespace plenora {

struct LevelCompletion {
  std::string levelID;
  bool completedBefore = false;
  PuzzleSaveData save;  // the level's counters while it was played
  int levelNumber = 1;  // the number analytics gave the level when it started

  // Records the completion in the save file and counts the played level for the channel's
  // interstitial gate. Without a save file it only answers what it saw.
  static LevelCompletion Record(const std::string& levelID);
};

}  // namespace plenora
