#pragma once
// The UI hit test: every raycast-target graphic under a screen point, topmost first (higher
// camera depth first, then later in drawing order first). Graphics under a group that does not
// block raycasts, on inactive nodes, disabled, or clipped away by a mask are not hit.
#include <vector>

#include "engine/core/Vec2.h"

namespace plenora::engine {

class Canvas;
class Graphic;
class Node;

struct RaycastResult {
  Graphic* graphic = nullptr;
  Node* node = nullptr;
  Canvas* canvas = nullptr;  // the root canvas
  bool interactable = true;  // every group above lets it be used
  Vec2 worldPosition;        // the point in world (canvas) units
};

class Raycaster {
 public:
  static std::vector<RaycastResult> RaycastAll(Vec2 screenPoint);
  // The topmost hit, or an empty result (graphic null) when nothing is under the point.
  static RaycastResult RaycastTop(Vec2 screenPoint);
};

}  // namespace plenora::engine
