#pragma once
// Nudges a few rectangles once, when created, on screens whose bottom edge is not safe (a home
// indicator): moved by deltaY (down for top elements, up otherwise) and optionally resized.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace plenora {

namespace engine {
class RectTransform;
}

class SafeAreaRectsController : public engine::Component {
 public:
  std::vector<engine::RectTransform*> targetRects;
  bool changeAnchorPosition = true;
  float deltaY = 0.0f;
  bool topElement = true;
  bool changeSizeDelta = false;
  engine::Vec2 sizeDeltaModify;
  std::vector<std::function<void()>> onAppliedSafeArea;

 protected:
  void Awake() override;
};

}  // namespace plenora
