/*
 * Adjusts a child's rectangle against its safe-area fitted parent, working out the height of the
 * fitter's own parent from the fitter's height and anchors. It runs on enabling and after each
 * Refreshed event while enabled.
 */
#include "frame/ui/safearea/SafeAreaCompensator.h"

#include "engine/log/Log.h"
#include "engine/core/Node.h"
#include "frame/ui/safearea/RectOffsets.h"
#include "frame/ui/safearea/SafeAreaFitter.h"

namespace plenora {

void SafeAreaCompensator::OnEnable() {
  if (safeAreaFitter) safeAreaFitter->Refreshed.AddListener(this, &SafeAreaCompensator::Refresh);
  Refresh();
}

void SafeAreaCompensator::OnDisable() {
  if (safeAreaFitter) safeAreaFitter->Refreshed.RemoveListener(this, &SafeAreaCompensator::Refresh);
}

void SafeAreaCompensator::Refresh() {
  engine::RectTransform& own = Transform();
  // Recorded once, before anything is adjusted, so Top mode aims at the same edge however often it
  // runs.
  if (!initialOffsetMax_) {
    initialOffsetMax_ = rect_offsets::OffsetMax(own);
    initialPosition_ = own.AnchoredPosition();
  }
  if (!safeAreaFitter || compensationMode == SafeAreaCompensationMode::None) return;
  const engine::RectTransform& fitter = safeAreaFitter->Transform();
  const float anchorHeight = fitter.AnchorMax().y - fitter.AnchorMin().y;
  // The height is divided by this span below, so a zero or inverted span leaves the rectangle as
  // it is.
  if (anchorHeight <= 0.0f) {
    engine::Log::Warning("[SafeAreaCompensator] " + GetNode()->Path() + ": the fitter spans no height");
    return;
  }
  const float fitterHeight = fitter.Size().y;
  // A fitter 1800 high with anchors from 0 to 0.9 gives a parent of 2000, so Top mode raises the
  // edge by 200.
  const float parentHeight = fitterHeight / anchorHeight;
  engine::Vec2 offsetMax = *initialOffsetMax_;
  if (compensationMode == SafeAreaCompensationMode::Top) {
    offsetMax.y += parentHeight - fitterHeight;
    rect_offsets::SetOffsetMax(own, {rect_offsets::OffsetMax(own).x, offsetMax.y});
  } else {
    const float below = parentHeight * fitter.AnchorMin().y;
    rect_offsets::SetOffsetMax(own, {rect_offsets::OffsetMax(own).x, offsetMax.y + below});
    own.SetAnchoredPosition(initialPosition_ + engine::Vec2{0.0f, -0.5f * below});
  }
}

}  // namespace plenora
