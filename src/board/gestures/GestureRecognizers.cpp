/*
 * Chooses the pointers a gesture follows and feeds their state to the shared Step. Once chosen,
 * they are held until Reset, even if the input has dropped them from its list, so the recognizer
 * still sees how they finished. Press reacts to a fresh pointer, while pan and scale wait for
 * enough physical travel.
 */
#include "board/gestures/DeviceInputInfo.h"
#include "board/gestures/PanGestureRecognizer.h"
#include "board/gestures/PressGestureRecognizer.h"
#include "board/gestures/ScaleGestureRecognizer.h"
#include "puzzle/geometry/MeasurementsConverter.h"

#include <cmath>

namespace plenora {

namespace {
float PixelsToCentimeters(float pixels) {
  return MeasurementsConverter::InchesToCentimeters(DeviceInputInfo::PixelsToInches(pixels));
}
}  // namespace

void PressGestureRecognizer::Update(const GesturePointerList& availablePointers) {
  if (!targetPointer) {
    for (const auto& p : availablePointers) {
      // A pointer already moving or resting is not taken, so after a Reset a held finger does not
      // press again.
      if (p->State == GesturePointerState::Began) {
        targetPointer = p;
        break;
      }
    }
    if (!targetPointer) return;
  }
  Step(targetPointer->State);
}

void PanGestureRecognizer::Update(const GesturePointerList& availablePointers) {
  if (!targetPointer) {
    for (const auto& p : availablePointers) {
      if (!IsLive(*p)) continue;
      // Measures the straight line from the start, not the path: 20 pixels at 200 per inch are 0.1
      // inch, about 0.25 cm.
      if (PixelsToCentimeters(engine::Vec2::Distance(p->InitialPosition, p->Position)) >= CentimetersThreshold) {
        targetPointer = p;
        break;
      }
    }
    if (!targetPointer) return;
  }
  Step(targetPointer->State);
}

void ScaleGestureRecognizer::State(GestureState value) {
  if (value == GestureState::Executing && firstPointer && secondPointer) {
    const float now = engine::Vec2::Distance(firstPointer->Position, secondPointer->Position);
    const float before = engine::Vec2::Distance(firstPointer->PrevPosition, secondPointer->PrevPosition);
    // Fingers 300 and then 320 pixels apart at 200 per inch give 20 / 200 = 0.1.
    DeltaScale = DeviceInputInfo::PixelsToInches(now - before);
  }
  GestureRecognizer::State(value);
}

void ScaleGestureRecognizer::Update(const GesturePointerList& availablePointers) {
  if (!firstPointer || !secondPointer) {
    firstPointer.reset();
    secondPointer.reset();
    for (std::size_t i = 0; i < availablePointers.size() && !firstPointer; ++i) {
      const auto& a = availablePointers[i];
      if (!IsLive(*a)) continue;
      for (std::size_t j = i + 1; j < availablePointers.size(); ++j) {
        const auto& b = availablePointers[j];
        if (!IsLive(*b)) continue;
        // Compares the gap now with the gap at the start, so two fingers moving in parallel do not
        // count as a pinch.
        const float change = std::fabs(engine::Vec2::Distance(a->Position, b->Position) -
                                       engine::Vec2::Distance(a->InitialPosition, b->InitialPosition));
        if (PixelsToCentimeters(change) >= CentimetersThreshold) {
          firstPointer = a;
          secondPointer = b;
          break;
        }
      }
    }
    if (!firstPointer) return;
  }
  Step(CombinedPointerState());
}

GesturePointerState ScaleGestureRecognizer::CombinedPointerState() const {
  using S = GesturePointerState;
  const S a = firstPointer->State;
  const S b = secondPointer->State;
  // The order sets the priority: one lifted finger ends the pinch even while the other still
  // moves.
  if (a == S::Unknown || b == S::Unknown) return S::Unknown;
  if (a == S::Canceled || b == S::Canceled) return S::Canceled;
  if (a == S::Ended || b == S::Ended) return S::Ended;
  if (a == S::Moved || b == S::Moved) return S::Moved;
  if (a == S::Began && b == S::Began) return S::Began;
  // Only Began and Stationary remain here; a mixed pair counts as Began, two resting fingers as
  // Stationary.
  if (a == S::Stationary) return b;
  if (b == S::Stationary) return a;
  return S::Unknown;
}

}  // namespace plenora
