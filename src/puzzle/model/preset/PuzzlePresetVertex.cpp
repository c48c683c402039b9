/*
 * Counts and edits the lines a vertex requires, kept as one list of partner indices per segment.
 * The counts simply add up list sizes, so they are right only while a partner appears once;
 * TryAddConnection keeps it that way.
 */
#include "puzzle/model/preset/PuzzlePresetVertex.h"

#include <algorithm>

namespace plenora {

int PuzzlePresetVertex::TotalRequiredConnectionsCount() const {
  int count = 0;
  for (const auto& entry : requiredConnections) count += entry.Count();
  return count;
}

int PuzzlePresetVertex::GetRequiredConnectionsCount(int segmentIndex) const {
  int count = 0;
  // With three entries, segmentIndex 5 is cut to 2. A negative index, or no entries at all, skips
  // the loop and gives 0.
  const int last = std::min(segmentIndex, static_cast<int>(requiredConnections.size()) - 1);
  for (int s = 0; s <= last; ++s) count += requiredConnections[static_cast<std::size_t>(s)].Count();
  return count;
}

bool PuzzlePresetVertex::ContainsRequiredConnection(int otherIndex) const {
  for (const auto& entry : requiredConnections) {
    if (entry.Contains(otherIndex)) return true;
  }
  return false;
}

bool PuzzlePresetVertex::IsBelongsToSegment(int segmentIndex) const {
  return segmentIndex >= 0 && segmentIndex < static_cast<int>(requiredConnections.size()) &&
         requiredConnections[static_cast<std::size_t>(segmentIndex)].Count() > 0;
}

// Adding partner 5 to segment 1 when segment 2 already has it moves it: segment 1 gains it and the
// later list drops it.
void PuzzlePresetVertex::TryAddConnection(int otherIndex, int segmentIndex) {
  if (segmentIndex < 0) return;
  while (static_cast<int>(requiredConnections.size()) <= segmentIndex) requiredConnections.emplace_back();
  for (int s = 0; s < static_cast<int>(requiredConnections.size()); ++s) {
    auto& entry = requiredConnections[static_cast<std::size_t>(s)];
    if (s < segmentIndex) {
      if (entry.Contains(otherIndex)) return;  // already required earlier
    } else if (s == segmentIndex) {
      if (!entry.Contains(otherIndex)) entry.Add(otherIndex);
    } else {
      // Repeats until Remove reports nothing left, which clears duplicates too.
      while (entry.Remove(otherIndex)) {
      }
    }
  }
}

void PuzzlePresetVertex::RemoveRequiredConnection(int otherIndex) {
  for (auto& entry : requiredConnections) {
    while (entry.Remove(otherIndex)) {
    }
  }
}

}  // namespace plenora
