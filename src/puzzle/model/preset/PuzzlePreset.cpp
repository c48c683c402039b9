/*
 * Converts a preset's centre-based bounds to a corner-based rectangle and tallies its triangles
 * and vertices per segment, growing each tally as higher segments appear.
 */
#include "puzzle/model/preset/PuzzlePreset.h"

namespace plenora {

Rect PuzzlePreset::TotalRect() const {
  return {totalBounds.x - totalBounds.z * 0.5f, totalBounds.y - totalBounds.w * 0.5f, totalBounds.z, totalBounds.w};
}

std::vector<int> PuzzlePreset::GetTrianglesCountInSegments() const {
  std::vector<int> counts;
  for (const auto& t : triangles) {
    if (t.segmentIndex < 0) continue;
    const auto s = static_cast<std::size_t>(t.segmentIndex);
    // Segment 2 arriving first gives size 3 with zeros for 0 and 1.
    if (counts.size() <= s) counts.resize(s + 1, 0);
    ++counts[s];
  }
  return counts;
}

std::vector<int> PuzzlePreset::GetVerticesCountInSegments() const {
  std::vector<int> counts;
  for (const auto& v : vertices) {
    if (counts.size() < v.requiredConnections.size()) counts.resize(v.requiredConnections.size(), 0);
    for (std::size_t s = 0; s < v.requiredConnections.size(); ++s) ++counts[s];
  }
  return counts;
}

}  // namespace plenora
