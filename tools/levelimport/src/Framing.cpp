/*
 * Works out a segment's zoom from its bounds, then searches each segment for vertices too close
 * together at that zoom. The search runs in preset units; distances become canvas units only in
 * the result.
 */
#include "Framing.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace plenora::levelimport {

float FramingZoom(const PuzzlePreset& preset, int segment) {
  // A ceiling of at least 1 keeps the clamp's range valid. A segment 0.5 across wants 2 / 0.5 = 4,
  // cut to 3 when maxZoom is 3; one without size gets the ceiling.
  const float ceiling = std::max(1.0f, preset.maxZoom);
  if (segment < 0 || segment >= static_cast<int>(preset.segmentsBounds.size())) return 1.0f;
  const Vector4& bounds = preset.segmentsBounds[static_cast<size_t>(segment)];
  const float largest = std::max(bounds.z, bounds.w);
  return std::clamp(largest > 0.0f ? 2.0f / largest : ceiling, 1.0f, ceiling);
}

std::vector<MarkerOverlap> FramingOverlaps(const PuzzlePreset& preset) {
  std::vector<MarkerOverlap> overlaps;
  const int segments = preset.SegmentsCount();
  for (int s = 0; s < segments; ++s) {
    std::vector<int> members;
    for (const PuzzlePresetVertex& v : preset.vertices) {
      if (s < static_cast<int>(v.requiredConnections.size()) && !v.requiredConnections[s].list.empty()) {
        members.push_back(v.index);
      }
    }
    const double scale = kBoardHalfSize * FramingZoom(preset, s);
    const double reach = kTouchSpacing / scale;  // preset units
    auto at = [&](int i) { return preset.vertices[static_cast<size_t>(i)].position; };
    // Sorted by x, the inner loop can stop at the first vertex a full reach away; at zoom 2 that
    // is 60 / 1040, about 0.058.
    std::sort(members.begin(), members.end(), [&](int a, int b) { return at(a).x < at(b).x; });
    for (size_t i = 0; i < members.size(); ++i) {
      for (size_t j = i + 1; j < members.size() && at(members[j]).x - at(members[i]).x < reach; ++j) {
        const double d = std::hypot(at(members[j]).x - at(members[i]).x, at(members[j]).y - at(members[i]).y);
        if (d < reach) {
          overlaps.push_back({s, std::min(members[i], members[j]), std::max(members[i], members[j]),
                              static_cast<float>(d * scale)});
        }
      }
    }
  }
  return overlaps;
}

}  // namespace plenora::levelimport
