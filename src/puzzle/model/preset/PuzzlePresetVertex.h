#pragma once
#include <vector>

#include "puzzle/geometry/Vector2.h"
#include "puzzle/model/preset/ListIntWrapper.h"

namespace plenora {

// A vertex of the picture and, by segment, the vertices it must be joined to.
class PuzzlePresetVertex {
 public:
  int index = -1;
  Vector2 position;
  std::vector<ListIntWrapper> requiredConnections;

  int TotalRequiredConnectionsCount() const;
  // Lines required in segments 0..segmentIndex; entries past the end count as empty.
  int GetRequiredConnectionsCount(int segmentIndex) const;
  bool ContainsRequiredConnection(int otherIndex) const;
  bool IsBelongsToSegment(int segmentIndex) const;

  // Import tool edits. A line keeps the earliest segment it was added in.
  void TryAddConnection(int otherIndex, int segmentIndex);
  void RemoveRequiredConnection(int otherIndex);
  void ClearRequiredConnections() { requiredConnections.clear(); }

  friend bool operator==(const PuzzlePresetVertex&, const PuzzlePresetVertex&) = default;
};

}  // namespace plenora
