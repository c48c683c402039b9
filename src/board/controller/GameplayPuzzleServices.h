#pragma once
// The puzzle's link to the game: the Director's bus and save file, analytics and the
// interstitial between segments.
#include "puzzle/model/IPuzzleServices.h"

namespace plenora {

class GameplayPuzzleServices final : public IPuzzleServices {
 public:
  IEventBus* EventBus() override;
  std::optional<PuzzleSaveData> GetPuzzleSave(const std::string& levelID) override;
  void ResetLevelProgress(const std::string& levelID) override;
  void IncreaseLevelCompletedSegments(const std::string& levelID) override;
  void IncreaseLevelTotalIncorrectTriangles(const std::string& levelID) override;
  void UpdateLevelTotals(const std::string& levelID, int totalUndos, int totalDoubleTapUndos, int totalDeadlocks) override;
  void LogChunkStarted(const std::string& levelID, int number) override;
  void LogChunkCompleted(const std::string& levelID, int number, int undosCount, int doubleTapUndosCount,
                         int deadlocksCount) override;
  void ShowSegmentInterstitial(std::function<void()> onDone) override;
  bool IsFastUndoEnabled() override;
};

}  // namespace plenora
