#pragma once
// How the reference canvas (1080 x 1920 units, portrait) meets a window: it matches the window's
// width or height, whichever keeps the whole reference visible, and the other side grows. A canvas
// point (y up, origin bottom-left of the window) maps to screen pixels (y down, origin top-left).
#include <algorithm>

#include "engine/core/Vec2.h"
#include "engine/render/RenderTypes.h"

namespace plenora::engine {

struct CanvasScaling {
  static constexpr Vec2 kReferenceSize{1080.0f, 1920.0f};

  float scale = 1.0f;        // screen pixels per canvas unit
  Vec2 size = kReferenceSize;  // the canvas in units: at least the reference on both sides
  float screenHeight = 1920.0f;

  static CanvasScaling For(PixelSize screen, Vec2 reference = kReferenceSize) {
    CanvasScaling s;
    if (screen.width <= 0 || screen.height <= 0 || reference.x <= 0 || reference.y <= 0) {
      s.size = reference;  // a minimised window has no size; keep the layout as it was meant
      s.screenHeight = reference.y;
      return s;
    }
    s.scale = std::min(screen.width / reference.x, screen.height / reference.y);
    s.size = Vec2{screen.width / s.scale, screen.height / s.scale};
    s.screenHeight = static_cast<float>(screen.height);
    return s;
  }

  Vec2 CanvasToScreen(Vec2 p) const { return {p.x * scale, screenHeight - p.y * scale}; }
  Vec2 ScreenToCanvas(Vec2 p) const { return {p.x / scale, (screenHeight - p.y) / scale}; }
};

}  // namespace plenora::engine
