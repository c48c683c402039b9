/*
 * Stores input actions by frame number and replays them into an InputState. The building methods
 * all lead to Add and return the script, so calls can be chained; compound ones such as TouchDrag
 * and KeyPress spread their parts over later frames. Apply looks up one frame and forwards its
 * actions. Replay removes nothing, so applying the same frame again repeats its input.
 */
#include "engine/headless/InputScript.h"

#include <algorithm>
#include <cmath>

namespace plenora::engine {

// A frame that Apply has already passed is accepted, but its action is not played unless Apply
// gets that number again.
InputScript& InputScript::Add(int frame, Action action) {
  byFrame_[frame].push_back(action);
  return *this;
}

InputScript& InputScript::TouchDown(int frame, int fingerId, Vec2 position) {
  return Add(frame, {Kind::TouchDown, fingerId, position});
}
InputScript& InputScript::TouchMove(int frame, int fingerId, Vec2 position) {
  return Add(frame, {Kind::TouchMove, fingerId, position});
}
InputScript& InputScript::TouchUp(int frame, int fingerId, Vec2 position) {
  return Add(frame, {Kind::TouchUp, fingerId, position});
}
InputScript& InputScript::TouchCancel(int frame, int fingerId, Vec2 position) {
  return Add(frame, {Kind::TouchCancel, fingerId, position});
}

InputScript& InputScript::TouchDrag(int frame, int fingerId, Vec2 from, Vec2 to, int frames) {
  // At least one step, so the division below has no zero divisor and the finger reaches `to`
  // before it lifts.
  frames = std::max(1, frames);
  TouchDown(frame, fingerId, from);
  // With frames = 4, from x = 0 to x = 100, starting at frame 10: the moves go to 25, 50, 75 and
  // 100 on frames 11 to 14, and the lift comes on frame 15.
  for (int i = 1; i <= frames; ++i) TouchMove(frame + i, fingerId, from + (to - from) * (static_cast<float>(i) / frames));
  return TouchUp(frame + frames + 1, fingerId, to);
}

InputScript& InputScript::Tap(int frame, int fingerId, Vec2 position) {
  TouchDown(frame, fingerId, position);
  return TouchUp(frame + 1, fingerId, position);
}

InputScript& InputScript::MouseMove(int frame, Vec2 position) { return Add(frame, {Kind::MouseMove, 0, position}); }
// The button travels in the action's id and is cast back in Apply; keys do the same.
InputScript& InputScript::MouseDown(int frame, MouseButton button, Vec2 position) {
  return Add(frame, {Kind::MouseDown, static_cast<int>(button), position});
}
InputScript& InputScript::MouseUp(int frame, MouseButton button, Vec2 position) {
  return Add(frame, {Kind::MouseUp, static_cast<int>(button), position});
}

InputScript& InputScript::MouseDrag(int frame, MouseButton button, Vec2 from, Vec2 to, int frames) {
  frames = std::max(1, frames);
  MouseDown(frame, button, from);
  for (int i = 1; i <= frames; ++i) MouseMove(frame + i, from + (to - from) * (static_cast<float>(i) / frames));
  return MouseUp(frame + frames + 1, button, to);
}

// Down and up fall on separate frames, so GetMouseButton reads true during the first; both in one
// frame would leave it false.
InputScript& InputScript::Click(int frame, MouseButton button, Vec2 position) {
  MouseDown(frame, button, position);
  return MouseUp(frame + 1, button, position);
}

InputScript& InputScript::Wheel(int frame, Vec2 position, float steps) {
  return Add(frame, {Kind::Wheel, 0, position, steps});
}

InputScript& InputScript::KeyDown(int frame, Key key) { return Add(frame, {Kind::KeyDown, static_cast<int>(key), Vec2{}}); }
InputScript& InputScript::KeyUp(int frame, Key key) { return Add(frame, {Kind::KeyUp, static_cast<int>(key), Vec2{}}); }
InputScript& InputScript::KeyPress(int frame, Key key) {
  KeyDown(frame, key);
  return KeyUp(frame + 1, key);
}

InputScript& InputScript::Focus(int frame, bool focused) { return Add(frame, {Kind::Focus, focused ? 1 : 0, Vec2{}}); }
InputScript& InputScript::Minimise(int frame, bool minimised) {
  return Add(frame, {Kind::Minimise, minimised ? 1 : 0, Vec2{}});
}

int InputScript::FrameAt(double seconds, double frameTime) {
  // Keeps a zero step out of the division; a step that is not positive maps to the first frame.
  if (frameTime <= 0) return 1;
  // Rounds to the nearest frame, then adds 1 because frames count from 1: 0.5 s at 1/60 s gives 30
  // + 1 = 31, and 0 s gives 1. Negative times are raised to 1.
  return std::max(1, static_cast<int>(std::lround(seconds / frameTime)) + 1);
}

// The map is sorted by frame, so its last key is the latest frame with an action.
int InputScript::LastFrame() const { return byFrame_.empty() ? 0 : byFrame_.rbegin()->first; }

void InputScript::Apply(int frame, InputState& state) const {
  const auto it = byFrame_.find(frame);
  if (it == byFrame_.end()) return;
  for (const Action& a : it->second) {
    switch (a.kind) {
      case Kind::TouchDown: state.TouchDown(a.id, a.position); break;
      case Kind::TouchMove: state.TouchMove(a.id, a.position); break;
      case Kind::TouchUp: state.TouchUp(a.id, a.position); break;
      // The third argument ends the touch as Canceled instead of Ended.
      case Kind::TouchCancel: state.TouchUp(a.id, a.position, true); break;
      case Kind::MouseMove:
      case Kind::MouseDown:
      case Kind::MouseUp:
      case Kind::Wheel:
        state.SetMousePresent(true);  // a scripted mouse makes the run a desktop run from here on
        // Every mouse action carries a position, so a click or wheel step needs no MouseMove of
        // its own.
        state.MouseMove(a.position);
        if (a.kind == Kind::MouseDown || a.kind == Kind::MouseUp)
          state.MouseButtonEvent(static_cast<MouseButton>(a.id), a.kind == Kind::MouseDown);
        // Scripted scrolling is vertical; several wheel actions in one frame add up.
        if (a.kind == Kind::Wheel) state.MouseWheelEvent(Vec2{0, a.amount});
        break;
      case Kind::KeyDown: state.KeyEvent(static_cast<Key>(a.id), true); break;
      case Kind::KeyUp: state.KeyEvent(static_cast<Key>(a.id), false); break;
      case Kind::Focus: state.SetFocus(a.id != 0); break;
      case Kind::Minimise: state.SetMinimised(a.id != 0); break;
    }
  }
}

}  // namespace plenora::engine
