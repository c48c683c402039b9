#pragma once
// The screen's safe area (the part no notch or rounded corner covers) as the safe-area parts use
// it: screen pixels with y up from the bottom edge, like the canvas.
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

namespace plenora {

namespace engine {
class Node;
}

struct ScreenSafeArea {
  engine::Rect area;    // pixels, y up
  engine::Vec2 screen;  // pixels

  static ScreenSafeArea Current();
  // Canvas units per screen pixel for `node`'s canvas (1 without one).
  static float UnitsPerPixel(const engine::Node* node);
  bool operator==(const ScreenSafeArea&) const = default;
};

}  // namespace plenora
