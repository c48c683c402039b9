/*
 * Shifts and resizes the listed rectangles once if the safe area starts above the bottom edge,
 * then runs the callbacks; otherwise it does neither.
 */
#include "frame/ui/safearea/SafeAreaRectsController.h"

#include "engine/core/RectTransform.h"
#include "frame/ui/safearea/ScreenSafeArea.h"

namespace plenora {

void SafeAreaRectsController::Awake() {
  if (ScreenSafeArea::Current().area.y <= 0.0f) return;
  for (engine::RectTransform* rect : targetRects) {
    if (!rect) continue;
    if (changeAnchorPosition)
      rect->SetAnchoredPosition(rect->AnchoredPosition() + engine::Vec2{0.0f, topElement ? -deltaY : deltaY});
    if (changeSizeDelta) rect->SetSizeDelta(rect->SizeDelta() - sizeDeltaModify);
  }
  // The loop walks a copy, so a callback may change the list.
  const auto applied = onAppliedSafeArea;
  for (const auto& callback : applied) {
    if (callback) callback();
  }
}

}  // namespace plenora
