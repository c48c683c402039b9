#pragma once
// One tracked finger or mouse pointer, fed one sample per frame by the puzzle input and shared
// by reference with the recognizers.
#include <memory>

#include "board/gestures/GestureTypes.h"
#include "engine/core/Vec2.h"
#include "engine/input/InputState.h"

namespace plenora {

class GesturePointerData {
 public:
  explicit GesturePointerData(int id) : ID(id) {}

  int ID = -1;
  engine::Vec2 InitialPosition;
  engine::Vec2 PrevPosition;
  engine::Vec2 Position;
  engine::Vec2 Delta;
  GesturePointerState State = GesturePointerState::Unknown;

  void HandleTouch(const engine::Touch& touch);
  // One sample of `button` from the current input state; ignored unless `id` is ours.
  void HandleMouse(engine::MouseButton button, int id);
  // The same with the button's flags and position given (tests and the input's own reads).
  void HandleMouse(bool wentDown, bool held, engine::Vec2 position, int id);
  void Cancel() { State = GesturePointerState::Canceled; }

  int CompareTo(const GesturePointerData& other) const { return ID < other.ID ? -1 : (ID > other.ID ? 1 : 0); }

 private:
  void Start(engine::Vec2 position);
  void MoveTo(engine::Vec2 position);
};

using GesturePointerPtr = std::shared_ptr<GesturePointerData>;

}  // namespace plenora
