/*
 * Boxes the node's four world corners in whole screen pixels; taking the extremes after conversion
 * copes with rotation and the y flip.
 */
#include "engine/ui/Mask.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace plenora::engine {

PixelRect Mask::ScreenRect(const CanvasScaling& scaling) const {
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (Vec2 corner : Transform().WorldCorners()) {
    const Vec2 p = scaling.CanvasToScreen(corner);
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  // Rounds outwards: 10.4 to 20.2 becomes left 10, width 11.
  const int left = static_cast<int>(std::floor(minX)), top = static_cast<int>(std::floor(minY));
  return PixelRect{left, top, static_cast<int>(std::ceil(maxX)) - left, static_cast<int>(std::ceil(maxY)) - top};
}

}  // namespace plenora::engine
