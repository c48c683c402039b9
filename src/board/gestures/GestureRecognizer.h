#pragma once
// What the three recognizers share: a state whose every write notifies the listeners (also a
// repeated value), and the listener list. Listeners are (object, member function) pairs of the
// engine's CallbackList, so that removing with the same pair finds them.
#include <vector>

#include "board/gestures/GesturePointerData.h"
#include "board/gestures/GestureTypes.h"
#include "engine/core/Callback.h"

namespace plenora {

template <class Self>
class GestureRecognizer {
 public:
  GestureState State() const { return state; }
  void State(GestureState value) {
    // Stored before the listeners run, so they read the new value; a listener may write State
    // again from inside its call.
    state = value;
    Notify();
  }
  bool IsRecognitionAvailable() const {
    return state != GestureState::Ended && state != GestureState::Canceled && state != GestureState::Failed;
  }
  void Cancel() { static_cast<Self*>(this)->State(GestureState::Canceled); }

  template <class C>
  void AddOnStateUpdatedListener(C* target, void (C::*method)(Self&)) {
    listeners_.Add(target, method);
  }
  template <class C>
  void RemoveOnStateUpdatedListener(C* target, void (C::*method)(Self&)) {
    listeners_.Remove(target, method);
  }
  void RemoveAllOnStateUpdatedListeners() { listeners_.Clear(); }

 protected:
  GestureState state = GestureState::Possible;

  // The transition table shared by all three, for the state of the tracked pointer(s).
  void Step(GesturePointerState pointerState) {
    if (!IsRecognitionAvailable()) return;
    auto* self = static_cast<Self*>(this);
    switch (pointerState) {
      case GesturePointerState::Unknown: self->State(GestureState::Failed); break;
      case GesturePointerState::Began: self->State(GestureState::Began); break;
      case GesturePointerState::Moved:
        // The first Moved from Possible gives Began and the next gives Executing, so listeners see
        // a start even when the pointer was picked in mid-motion.
        self->State(state == GestureState::Began || state == GestureState::Executing ? GestureState::Executing
                                                                                       : GestureState::Began);
        break;
      case GesturePointerState::Stationary: break;
      case GesturePointerState::Ended: self->State(GestureState::Ended); break;
      case GesturePointerState::Canceled:
        // A gesture that never began fails; one already under way is cancelled.
        self->State(state == GestureState::Possible ? GestureState::Failed : GestureState::Canceled);
        break;
    }
  }
  static bool IsLive(const GesturePointerData& p) {
    return p.State == GesturePointerState::Began || p.State == GesturePointerState::Moved ||
           p.State == GesturePointerState::Stationary;
  }

 private:
  void Notify() { listeners_.Invoke(*static_cast<Self*>(this)); }
  engine::CallbackList<Self&> listeners_;
};

using GesturePointerList = std::vector<GesturePointerPtr>;

}  // namespace plenora
