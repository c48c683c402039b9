/*
 * Measures the active children with the gaps between them, then places them in child order,
 * changing only x.
 */
#include "meta/complete/RewardsStripLayout.h"

#include <vector>

#include "engine/core/Node.h"

namespace plenora {

void RewardsStripLayout::Arrange() {
  std::vector<engine::Node*> shown;
  float width = 0.0f;
  for (const auto& child : GetNode()->Children()) {
    if (!child->ActiveSelf()) continue;
    if (!shown.empty()) width += spacing;
    width += child->Transform().Size().x;
    shown.push_back(child.get());
  }
  // Widths 100 and 200 with spacing 60 make 360, so the row starts at -180.
  float left = -0.5f * width;
  for (engine::Node* node : shown) {
    auto& t = node->Transform();
    const float w = t.Size().x;
    const engine::Vec2 at{left + w * t.Pivot().x, t.AnchoredPosition().y};
    if (at.x != t.AnchoredPosition().x) t.SetAnchoredPosition(at);
    left += w + spacing;
  }
}

}  // namespace plenora
