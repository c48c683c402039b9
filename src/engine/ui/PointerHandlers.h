#pragma once
// What a component implements to hear pointers that the UI event system routes to it. A press
// goes to the nearest click handler at or above the topmost hit; a drag (once the pointer has
// moved past the drag threshold) to the nearest drag handler, and it cancels the press.
#include "engine/core/Vec2.h"

namespace plenora::engine {

struct PointerEventData {
  int pointerId = 0;      // finger id, or kMousePointerId
  Vec2 position;          // screen pixels
  Vec2 delta;             // since the previous frame, screen pixels
  Vec2 pressPosition;     // where it went down
  static constexpr int kMousePointerId = -1;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerDown(const PointerEventData&) {}
  // The press ends: on release, or when it becomes a drag (then no click follows).
  virtual void OnPointerUp(const PointerEventData&) {}
  // Released over the element it went down on.
  virtual void OnPointerClick(const PointerEventData&) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData& data) = 0;
  virtual void OnEndDrag(const PointerEventData&) {}
};

class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  // Wheel steps over the element; y > 0 scrolls away from the user.
  virtual void OnScroll(Vec2 steps, Vec2 screenPosition) = 0;
};

}  // namespace plenora::engine
