#pragma once
// A finger went down: takes the first pointer that began.
#include "board/gestures/GestureRecognizer.h"

namespace plenora {

class PressGestureRecognizer : public GestureRecognizer<PressGestureRecognizer> {
 public:
  using GestureRecognizer::State;
  GesturePointerPtr targetPointer;

  engine::Vec2 Position() const { return targetPointer ? targetPointer->InitialPosition : engine::Vec2{}; }
  void Update(const GesturePointerList& availablePointers);
  void Reset() {
    targetPointer.reset();
    State(GestureState::Possible);
  }
};

}  // namespace plenora
