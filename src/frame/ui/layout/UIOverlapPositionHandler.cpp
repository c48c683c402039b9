#include "frame/ui/layout/UIOverlapPositionHandler.h"

#include "engine/core/Node.h"

namespace plenora {

engine::Rect UIOverlapPositionHandler::WorldRect(const engine::RectTransform& transform) {
  const engine::Matrix& m = transform.LocalToWorld();
  const engine::Vec2 scale{engine::Vec2{m.a, m.b}.Length(), engine::Vec2{m.c, m.d}.Length()};
  const engine::Vec2 size = transform.Size().Scaled(scale);
  const engine::Vec2 centre = transform.WorldPosition();
  return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

void UIOverlapPositionHandler::Start() { initialPosition = Transform().AnchoredPosition(); }

// Overlap is judged at the recorded place: judged where the offset put it, the element would
// step back and forth every frame.
void UIOverlapPositionHandler::Update(float) {
  engine::RectTransform& own = Transform();
  if (own.AnchoredPosition() != initialPosition) own.SetAnchoredPosition(initialPosition);
  const engine::Rect mine = WorldRect(own);
  bool overlaps = false;
  for (const auto& target : targetsToCheckOverlap) {
    const engine::Node* node = target.Get();
    if (node && node != GetNode() && mine.Overlaps(WorldRect(node->Transform()))) {
      overlaps = true;
      break;
    }
  }
  if (overlaps) own.SetAnchoredPosition(initialPosition + offset);
}

}  // namespace plenora
