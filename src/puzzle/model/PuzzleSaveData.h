#pragma once
#include <vector>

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
  // The lines drawn that replaying the completed segments does not bring back (those of the open
  // segment, and wrong ones), as vertex index pairs a0, b0, a1, b1, ...; so leaving keeps them.
  std::vector<int> openSegmentLines;

  bool IsEmpty() const {
    return completedSegments <= 0 && totalUndos <= 0 && totalDoubleTapUndos <= 0 && totalDeadlocks <= 0 &&
           totalWrongLinesErrors <= 0 && totalCompletedLinesErrors <= 0 && totalIncorrectTriangles <= 0 &&
           totalZoomsButton <= 0 && totalZoomsFingers <= 0 && openSegmentLines.empty();
  }
  friend bool operator==(const PuzzleSaveData&, const PuzzleSaveData&) = default;
};

}  // namespace plenora
