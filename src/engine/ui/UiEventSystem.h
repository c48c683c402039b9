#pragma once
// Routes pointers (touches and the left mouse button) and the wheel to UI elements through the
// hit test: presses and clicks to click handlers (buttons), drags to drag handlers (scroll
// lists), wheel steps to scroll handlers. Backends call Process once per frame after input.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Vec2.h"

namespace plenora::engine {

class Component;
class InputState;

class UiEventSystem {
 public:
  static void Process(const InputState& input);
  // Forgets pointers in flight (a test between runs, or the app when the engine is rebuilt).
  static void Reset();
  // How far a pointer must move before a press becomes a drag: 0.06 inch, 10 px without a DPI.
  static float DragThreshold(const InputState& input);
};

}  // namespace plenora::engine
