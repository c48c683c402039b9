#pragma once
// What "GameData" stores: the inventory's fields that are written to the file, as one
// copyable record, so that a save can take a snapshot on the main thread and encode it on the
// save worker. Memory-only state stays in Inventory.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "progress/ChallengeDate.h"
#include "puzzle/model/PuzzleSaveData.h"

namespace plenora {

struct InventoryRecord {
  std::vector<std::string> completedLevels;
  std::vector<std::string> unlockedChallengeLevels;
  std::vector<std::string> completedTutorials;
  std::map<std::string, PuzzleSaveData> levelsProgress;
  std::map<std::string, int> dailyStars;
  std::map<int, int> dailyStarsNum;
  std::string version;
  int hintsCount = 3;
  int totalLevelsCompleteCount = 0;
  bool isTutorialComplete = false;
  bool isRateAppShown = false;
  bool isMusicEnabled = true;
  bool isSoundsEnabled = true;
  bool isHapticEnabled = true;
  bool isFirstLaunch = true;
  bool isChallengeUnlocked = false;
  int userRank = 0;
  int userExperience = 0;
  int undoTutorialImpressionsCount = 0;
  int doubleTapTutorialImpressionsCount = 0;
  std::optional<DateTime> firstTimeOpenChallengeDate;
  int money = 0;
  int keys = 0;
  std::string style = "default";
};

}  // namespace plenora
