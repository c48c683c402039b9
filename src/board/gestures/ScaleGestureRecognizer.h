#pragma once
// A pinch: the first pair of live pointers whose distance changed by at least the threshold.
// DeltaScale is the last step of the distance in inches, signed (positive when spreading).
#include "board/gestures/GestureRecognizer.h"

namespace plenora {

class ScaleGestureRecognizer : public GestureRecognizer<ScaleGestureRecognizer> {
 public:
  explicit ScaleGestureRecognizer(float cmThreshold) : CentimetersThreshold(cmThreshold) {}
  using GestureRecognizer::State;
  GesturePointerPtr firstPointer;
  GesturePointerPtr secondPointer;
  float CentimetersThreshold;
  float DeltaScale = 0.0f;

  // An Executing write computes the pinch step before the listeners run.
  void State(GestureState value);
  void Update(const GesturePointerList& availablePointers);
  void Reset() {
    firstPointer.reset();
    secondPointer.reset();
    DeltaScale = 0.0f;
    State(GestureState::Possible);
  }
  GesturePointerState CombinedPointerState() const;
};

}  // namespace plenora
