/*
 * Turns touch or mouse samples into the state and positions that the recognizers read. HandleTouch
 * follows the phase reported by the platform, while HandleMouse works its phases out from the
 * button flags and the distance travelled. Both take a first position through Start and later
 * steps through MoveTo, so Delta is the step from the preceding sample.
 */
#include "board/gestures/GesturePointerData.h"

namespace plenora {

void GesturePointerData::Start(engine::Vec2 position) {
  State = GesturePointerState::Began;
  InitialPosition = PrevPosition = Position = position;
}

void GesturePointerData::MoveTo(engine::Vec2 position) {
  PrevPosition = Position;
  Position = position;
  Delta = Position - PrevPosition;
}

void GesturePointerData::HandleTouch(const engine::Touch& touch) {
  if (touch.fingerId != ID) return;
  using engine::TouchPhase;
  switch (touch.phase) {
    case TouchPhase::Began:
      // A repeated Began for a pointer already tracked changes nothing, so InitialPosition stays
      // where the finger first went down.
      if (State == GesturePointerState::Unknown) Start(touch.position);
      return;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      // A finger first seen in mid-motion starts here, and its travel counts from this point.
      if (State == GesturePointerState::Unknown) {
        Start(touch.position);
        return;
      }
      State = touch.phase == TouchPhase::Moved ? GesturePointerState::Moved : GesturePointerState::Stationary;
      MoveTo(touch.position);
      return;
    case TouchPhase::Ended:
      if (State == GesturePointerState::Ended) return;
      State = GesturePointerState::Ended;
      MoveTo(touch.position);
      return;
    case TouchPhase::Canceled:
      if (State == GesturePointerState::Canceled) return;
      State = GesturePointerState::Canceled;
      MoveTo(touch.position);
      return;
  }
  State = GesturePointerState::Unknown;
  MoveTo(touch.position);
}

void GesturePointerData::HandleMouse(engine::MouseButton button, int id) {
  const auto& input = engine::Input::Current();
  HandleMouse(input.GetMouseButtonDown(button), input.GetMouseButton(button) || input.GetMouseButtonDown(button),
              input.MousePosition(), id);
}

void GesturePointerData::HandleMouse(bool wentDown, bool held, engine::Vec2 position, int id) {
  if (id != ID) return;
  constexpr float kTolerance = 1e-10f;
  switch (State) {
    case GesturePointerState::Unknown:
      // Needs the down edge: a button that is merely held leaves the pointer Unknown.
      if (wentDown) Start(position);
      return;
    case GesturePointerState::Began:
    case GesturePointerState::Moved:
    case GesturePointerState::Stationary: {
      // The release takes no position, so Position and Delta keep the last held step.
      if (!held) {
        State = GesturePointerState::Ended;
        return;
      }
      MoveTo(position);
      // Compares squared lengths: 1e-10 allows a step of up to 0.00001.
      const bool still = Delta.SqrLength() <= kTolerance;
      if (State == GesturePointerState::Began) {
        State = still ? GesturePointerState::Stationary : GesturePointerState::Moved;
      } else if (State == GesturePointerState::Moved) {
        if (still) State = GesturePointerState::Stationary;
      } else if (!still) {
        State = GesturePointerState::Moved;
      }
      return;
    }
    case GesturePointerState::Ended:
    case GesturePointerState::Canceled:
      return;
  }
}

}  // namespace plenora
