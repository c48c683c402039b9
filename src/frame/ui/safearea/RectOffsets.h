#pragma once
// The corners of a rectangle relative to its anchors (the editor's "left/bottom" and
// "right/top" offsets), read and written through anchored position and size delta.
#include "engine/core/RectTransform.h"

namespace plenora::rect_offsets {

inline engine::Vec2 OffsetMax(const engine::RectTransform& t) {
  return t.AnchoredPosition() + t.SizeDelta().Scaled(engine::Vec2::One() - t.Pivot());
}

inline void SetOffsetMax(engine::RectTransform& t, engine::Vec2 value) {
  const engine::Vec2 change = value - OffsetMax(t);
  t.SetSizeDelta(t.SizeDelta() + change);
  t.SetAnchoredPosition(t.AnchoredPosition() + change.Scaled(t.Pivot()));
}

}  // namespace plenora::rect_offsets
