#pragma once

namespace plenora {

// A level's saved progress and statistics, kept in the save file under the level id.
struct PuzzleSaveData {
  int completedSegments = 0;
  int totalUndos = 0;
  int totalDoubleTapUndos = 0;
  int totalDeadlocks = 0;
  int totalWrongLinesErrors = 0;
  int totalCompletedLinesErrors = 0;
  int totalIncorrectTriangles = 0;
  int totalZoomsButton = 0;
  int totalZoomsFingers = 0;

  bool IsEmpty() const {
    return completedSegments <= 0 && totalUndos <= 0 && totalDoubleTapUndos <= 0 && totalDeadlocks <= 0 &&
           totalWrongLinesErrors <= 0 && totalCompletedLinesErrors <= 0 && totalIncorrectTriangles <= 0 &&
           totalZoomsButton <= 0 && totalZoomsFingers <= 0;
  }
  friend bool operator==(const PuzzleSaveData&, const PuzzleSaveData&) = default;
};

}  // namespace plenora
