#pragma once
#include "puzzle/geometry/Vector2.h"

namespace plenora::LinesMathHelper {

// The crossing test that decides whether a line may be drawn. Bounds are inclusive, so segments
// that only touch count as crossing; parallel and collinear segments never cross. A point within
// 1e-5 of a line (relative to the coordinates' extent when it is above 1) counts as on it, so
// rounding of collinear positions neither makes nor breaks a crossing, and the answer is the
// same for either order of the segments and of their ends. `intersection` is (0, 0) whenever
// the answer is false.
bool AreLinesIntersecting(Vector2 firstLineStart, Vector2 firstLineEnd, Vector2 secondLineStart,
                          Vector2 secondLineEnd, Vector2& intersection);

}  // namespace plenora::LinesMathHelper
