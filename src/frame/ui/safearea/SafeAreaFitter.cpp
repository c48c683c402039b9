/*
 * Turns the safe area from pixels into anchor fractions of the screen, and raises Refreshed only
 * after the new anchors are set, so listeners can read them.
 */
#include "frame/ui/safearea/SafeAreaFitter.h"

#include <algorithm>

#include "engine/core/RectTransform.h"

namespace plenora {

void SafeAreaFitter::OnEnable() { Refresh(); }

void SafeAreaFitter::Update(float) {
  if (applied_ != ScreenSafeArea::Current()) Refresh();
}

void SafeAreaFitter::Refresh() {
  const ScreenSafeArea safe = ScreenSafeArea::Current();
  // Stored before the size check, so a minimised window does not cause a refresh on every frame.
  applied_ = safe;
  if (safe.screen.x <= 0.0f || safe.screen.y <= 0.0f) return;  // a minimised window: keep the layout
  engine::Rect area = safe.area;
  if (ignoreBottom) {
    // The top edge stays put: y 100 with height 1800 becomes y 0 with height 1900.
    area.height += area.y;
    area.y = 0.0f;
  }
  if (ignoreSides) {
    area.x = 0.0f;
    area.width = safe.screen.x;
  }
  const engine::Vec2 low{area.x / safe.screen.x, area.y / safe.screen.y};
  const engine::Vec2 high{(area.x + area.width) / safe.screen.x, (area.y + area.height) / safe.screen.y};
  const engine::Vec2 anchorMin{std::min(low.x, minAnchorRestriction.x), std::min(low.y, minAnchorRestriction.y)};
  const engine::Vec2 anchorMax{std::max(high.x, maxAnchorRestriction.x), std::max(high.y, maxAnchorRestriction.y)};
  Transform().SetAnchors(anchorMin, anchorMax);
  Refreshed.Invoke();
}

}  // namespace plenora
