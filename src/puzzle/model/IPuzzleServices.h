#pragma once
// What a Puzzle needs from the game around it: the bus, the level's saved progress, analytics,
// the interstitial between segments and one remote switch. The puzzle controller hands in the
// real ones; without any, a Puzzle publishes on Director::EventBus() and saves nothing.
#include <functional>
#include <optional>
#include <string>

#include "puzzle/model/PuzzleSaveData.h"

namespace plenora {

class IEventBus;

class IPuzzleServices {
 public:
  virtual ~IPuzzleServices() = default;

  virtual IEventBus* EventBus() = 0;  // none: events are skipped

  // Nothing when there is no save file.
  virtual std::optional<PuzzleSaveData> GetPuzzleSave(const std::string& levelID) = 0;
  // Each of these writes the save file.
  virtual void ResetLevelProgress(const std::string& levelID) = 0;
  virtual void IncreaseLevelCompletedSegments(const std::string& levelID) = 0;
  virtual void IncreaseLevelTotalIncorrectTriangles(const std::string& levelID) = 0;
  virtual void UpdateLevelTotals(const std::string& levelID, int totalUndos, int totalDoubleTapUndos,
                                 int totalDeadlocks) = 0;

  // "chunk_started" / "chunk_completed"; number is 1-based.
  virtual void LogChunkStarted(const std::string& levelID, int number) = 0;
  virtual void LogChunkCompleted(const std::string& levelID, int number, int undosCount, int doubleTapUndosCount,
                                 int deadlocksCount) = 0;

  // Between two segments: offers "ad_interstitial_puzzle_segment" once the main tutorial is done,
  // then calls onDone exactly once (at once when nothing is shown, else after it closed).
  virtual void ShowSegmentInterstitial(std::function<void()> onDone) = 0;

  // Remote "is_fast_undo_enabled".
  virtual bool IsFastUndoEnabled() = 0;
};

}  // namespace plenora
