/*
 * Drives a gesture from Possible to a final state. The derived class's Update chooses the pointers
 * and hands their state to Step, which writes through Self, so a derived State that hides the one
 * here still runs. After Ended, Canceled or Failed further steps are ignored until the derived
 * Reset writes Possible.
 */
#pragma once
// What the three recognizers share: a state whose every write notifies the listeners (also a
// repeated value), and the listener list. Listeners are (object, member function) pairs so that
// removing with the same pair finds them.
#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "board/gestures/GesturePointerData.h"
#include "board/gestures/GestureTypes.h"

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
    // Keeps a raw pointer to the target, which must therefore remove itself before it is
    // destroyed.
    listeners_.push_back({target, KeyOf(method), [target, method](Self& r) { (target->*method)(r); }});
  }
  template <class C>
  void RemoveOnStateUpdatedListener(C* target, void (C::*method)(Self&)) {
    const auto key = KeyOf(method);
    std::erase_if(listeners_, [&](const Listener& l) { return l.target == target && l.key == key; });
  }
  void RemoveAllOnStateUpdatedListeners() { listeners_.clear(); }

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
  using Key = std::array<char, 16>;
  template <class M>
  static Key KeyOf(M method) {
    static_assert(sizeof(M) <= sizeof(Key));
    // Zeroed first, so bytes that a shorter member pointer leaves unfilled still compare equal.
    Key key{};
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
  }
  struct Listener {
    const void* target;
    Key key;
    std::function<void(Self&)> call;
  };
  void Notify() {
    // Iterates over a copy because a listener may add or remove listeners; one removed during the
    // round is still called in it.
    const auto snapshot = listeners_;
    for (const auto& l : snapshot) l.call(*static_cast<Self*>(this));
  }
  std::vector<Listener> listeners_;
};

using GesturePointerList = std::vector<GesturePointerPtr>;

}  // namespace plenora
