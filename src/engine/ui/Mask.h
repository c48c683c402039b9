#pragma once
// Clips the node's own graphics and everything below it to the node's rectangle (its screen
// bounding box: a rotated mask clips to the box around it). Also hides what lies outside from
// the hit test.
#include "engine/core/Component.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/CanvasScaling.h"

namespace plenora::engine {

class Mask : public Component {
 public:
  PixelRect ScreenRect(const CanvasScaling& scaling) const;
};

}  // namespace plenora::engine
