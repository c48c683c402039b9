#pragma once
// The game's event catalogue. Each operation sends the facade event through AppHost::Analytics()
// and, when the publisher back end is bound in the host's container, the publisher's own event.
// Without the content manager (needed for level numbers) or the facade, nothing is sent.
#include <string>
#include <string_view>

#include "progress/UIChallengeCellStarType.h"
#include "puzzle/model/PuzzleSaveData.h"

namespace plenora {

// Declared in puzzle/content/LevelType.h; the catalogue only names two of its values.
enum class LevelType;

class AnalyticsHelper {
 public:
  static void LogLevelStarted(const std::string& levelID);
  // `playedNumber`: Inventory.LevelNumber as it was when the level started, the number its
  // "level_started" carried (the completion has counted since).
  static void LogLevelCompleted(const std::string& levelID, const PuzzleSaveData& saveData, int playedNumber);
  static void LogChunkStarted(const std::string& levelID, int number);
  static void LogChunkCompleted(const std::string& levelID, int number, int undosCount, int doubleTapUndosCount,
                                int deadlocksCount);
  static void LogLevelAlert(const std::string& levelID, int startVertexIndex, int endVertexIndex);
  static void LogUseHint(const std::string& levelID);
  static void LogChallengeCompleted(const std::string& levelID, UIChallengeCellStarType starType, int dayNumber,
                                    int monthNumber);
  static void LogCupReceived(int monthNumber, int gemsCount, const std::string& type);
  // These three need no content manager.
  static void LogTutorialStepComplete(const std::string& id, const std::string& step);
  static void LogRewardedOffer(const std::string& placement);
  // A level button of the map is tapped: "tap_game".
  static void LogTapGame(const std::string& levelID, LevelType levelType);

  // "reward", "daily" or "free".
  static std::string_view GetLevelTypeKey(LevelType levelType);
  // "golden_star", "red_gem" or "none".
  static std::string_view GetLevelStarKey(UIChallengeCellStarType starType);
};

}  // namespace plenora
