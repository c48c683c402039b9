#pragma once
// A drag: the first live pointer that moved at least the threshold from where it went down.
#include "board/gestures/GestureRecognizer.h"

namespace plenora {

class PanGestureRecognizer : public GestureRecognizer<PanGestureRecognizer> {
 public:
  explicit PanGestureRecognizer(float cmThreshold) : CentimetersThreshold(cmThreshold) {}
  using GestureRecognizer::State;
  GesturePointerPtr targetPointer;
  float CentimetersThreshold;

  engine::Vec2 InitialPosition() const { return targetPointer ? targetPointer->InitialPosition : engine::Vec2{}; }
  engine::Vec2 Position() const { return targetPointer ? targetPointer->Position : engine::Vec2{}; }
  engine::Vec2 Delta() const { return targetPointer ? targetPointer->Delta : engine::Vec2{}; }
  void Update(const GesturePointerList& availablePointers);
  void Reset() {
    targetPointer.reset();
    State(GestureState::Possible);
  }
};

}  // namespace plenora
