#include "engine/input/InputState.h"

#include <algorithm>

namespace plenora::engine {

InputState& Input::State() {
  static InputState state;
  return state;
}

const Touch* InputState::FindTouch(int fingerId) const {
  for (const Touch& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

// The pointer holds only until touches_ next grows or shrinks.
Touch* InputState::Find(int fingerId) { return const_cast<Touch*>(FindTouch(fingerId)); }

bool InputState::IsWithheld(int fingerId) const {
  return std::find(withheldFingers_.begin(), withheldFingers_.end(), fingerId) != withheldFingers_.end();
}

void InputState::BeginFrame() {
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vec2{};
  }
  // A touch that began and ended in one frame is seen as Began first, then ends now.
  for (const Touch& end : endsNextFrame_) {
    if (Touch* t = Find(end.fingerId)) {
      t->deltaPosition = end.position - t->position;
      t->position = end.position;
      t->phase = end.phase;
    }
  }
  endsNextFrame_.clear();
  for (ButtonState& b : mouse_) b.down = b.up = false;
  for (ButtonState& k : keys_) k.down = k.up = false;
  wheel_ = Vec2{};
  focusChanged_ = minimisedChanged_ = false;
}

void InputState::TouchDown(int fingerId, Vec2 position) {
  if (Find(fingerId) != nullptr) {
    TouchMove(fingerId, position);
    return;
  }
  // Without multi-touch a second finger is not seen at all while the first is down.
  if (!multiTouchEnabled_ && std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) {
        return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
      }))
    return;
  touches_.push_back(Touch{fingerId, TouchPhase::Began, position, Vec2{}});
}

void InputState::TouchMove(int fingerId, Vec2 position) {
  Touch* t = Find(fingerId);
  if (t == nullptr) {
    if (IsWithheld(fingerId)) return;
    TouchDown(fingerId, position);
    return;
  }
  if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return;
  t->deltaPosition = t->deltaPosition + (position - t->position);
  t->position = position;
  if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
}

void InputState::TouchUp(int fingerId, Vec2 position, bool canceled) {
  Touch* t = Find(fingerId);
  if (t == nullptr) std::erase(withheldFingers_, fingerId);
  if (t == nullptr || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return;
  const TouchPhase end = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
  if (t->phase == TouchPhase::Began) {
    std::erase_if(endsNextFrame_, [&](const Touch& e) { return e.fingerId == fingerId; });
    endsNextFrame_.push_back(Touch{fingerId, end, position, Vec2{}});
    return;
  }
  t->deltaPosition = t->deltaPosition + (position - t->position);
  t->position = position;
  t->phase = end;
}

void InputState::CancelAllTouches() {
  // TouchUp changes entries but not the size of touches_, so the indexes stay valid.
  for (std::size_t i = 0; i < touches_.size(); ++i) TouchUp(touches_[i].fingerId, touches_[i].position, true);
}

void InputState::MouseMove(Vec2 position) { mousePosition_ = position; }

void InputState::Press(ButtonState& s, bool down) {
  // Only a real change sets a flag, so a repeated key event does not report down again. A press
  // and release in one frame leave both down and up set.
  if (down && !s.held) {
    s.down = true;
    s.held = true;
  } else if (!down && s.held) {
    s.up = true;
    s.held = false;
  }
}

void InputState::MouseButtonEvent(MouseButton button, bool down) { Press(mouse_[Index(button)], down); }

void InputState::KeyEvent(Key key, bool down) {
  // Count is the size of keys_, so using it as an index would fall past the end.
  if (key == Key::Unknown || key == Key::Count) return;
  Press(keys_[Index(key)], down);
}

void InputState::SetScreen(PixelSize size, float dpi, PixelRect safeArea) {
  screenSize_ = size;
  dpi_ = dpi > 0 ? dpi : 0;
  safeArea_ = safeArea.IsEmpty() ? PixelRect{0, 0, size.width, size.height} : safeArea;
}

void InputState::SetFocus(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  // Losing and regaining focus within one frame leaves this true although IsFocused is back at its
  // old value.
  focusChanged_ = true;
  if (!focused) {
    for (ButtonState& k : keys_) Press(k, false);
    for (ButtonState& b : mouse_) Press(b, false);
  }
}

void InputState::Withhold(bool pointer, bool keys) {
  auto withheld = [this](int id) { return IsWithheld(id); };
  if (pointer) {
    for (const Touch& t : touches_)
      if (t.phase == TouchPhase::Began && !withheld(t.fingerId)) withheldFingers_.push_back(t.fingerId);
    for (ButtonState& b : mouse_)
      if (b.down) b = ButtonState{};
    wheel_ = Vec2{};
  }
  if (!withheldFingers_.empty()) {
    // A finger stays withheld until its end has been taken away too.
    std::vector<int> ended;
    std::erase_if(touches_, [&](const Touch& t) {
      if (!withheld(t.fingerId)) return false;
      if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) ended.push_back(t.fingerId);
      return true;
    });
    std::erase_if(endsNextFrame_, [&](const Touch& t) {
      if (!withheld(t.fingerId)) return false;
      ended.push_back(t.fingerId);
      return true;
    });
    std::erase_if(withheldFingers_, [&](int id) { return std::find(ended.begin(), ended.end(), id) != ended.end(); });
  }
  if (keys)
    for (ButtonState& k : keys_)
      if (k.down) k = ButtonState{};
}

void InputState::SetMinimised(bool minimised) {
  if (minimised == minimised_) return;
  minimised_ = minimised;
  minimisedChanged_ = true;
}

}  // namespace plenora::engine
