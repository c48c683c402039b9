#pragma once
// Steps aside from other elements: while its rectangle (at its own place) overlaps any target,
// it sits at its place plus `offset`.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

namespace plenora {

class UIOverlapPositionHandler : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Node>> targetsToCheckOverlap;
  engine::Vec2 offset;
  engine::Vec2 initialPosition;

  // The rectangle's size times its world scale, centred on its world position.
  static engine::Rect WorldRect(const engine::RectTransform& transform);

 protected:
  void Start() override;
  void Update(float) override;
};

}  // namespace plenora
