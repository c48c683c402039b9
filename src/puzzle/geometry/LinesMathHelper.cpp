/*
 * Solves for the crossing as a fraction along each segment, u on the second and t on the first,
 * and accepts it when both lie in 0 to 1.
 */
#include "puzzle/geometry/LinesMathHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plenora::LinesMathHelper {

namespace {
// The engine's float comparison against zero; in practice only an exact 0 qualifies.
bool IsApproximatelyZero(float d) {
  const float a = std::fabs(d);
  return a < std::max(1e-6f * a, 8.0f * std::numeric_limits<float>::denorm_min());
}
}  // namespace

bool AreLinesIntersecting(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& intersection) {
  intersection = {0.0f, 0.0f};
  const float d = (p1.x - p2.x) * (p3.y - p4.y) - (p1.y - p2.y) * (p3.x - p4.x);
  // Leaves before the divisions below; for (0,0)-(2,2) against (0,2)-(2,0) d is -8, u and t are
  // 0.5 and the crossing is (1,1).
  if (IsApproximatelyZero(d)) return false;

  const float u = -((p1.x - p2.x) * (p1.y - p3.y) - (p1.y - p2.y) * (p1.x - p3.x)) / d;
  if (u > 1.0f || u < 0.0f) return false;
  const float t = ((p1.x - p3.x) * (p3.y - p4.y) - (p1.y - p3.y) * (p3.x - p4.x)) / d;
  if (t < 0.0f || t > 1.0f) return false;

  intersection = p1 + (p2 - p1) * t;
  return true;
}

}  // namespace plenora::LinesMathHelper
