#pragma once
// One frame of input as the game reads it. Backends write it between frames (BeginFrame, then the
// frame's events); everyone else reads Input::Current(). Positions are screen pixels, top-left
// origin, in the renderer's output resolution (high-DPI windows report pixels, not points).
#include <array>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/input/Key.h"
#include "engine/render/RenderTypes.h"

namespace plenora::engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 deltaPosition;  // since the previous frame
};

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

class InputState {
 public:
  // Read side.
  const std::vector<Touch>& Touches() const { return touches_; }
  const Touch* FindTouch(int fingerId) const;
  bool MousePresent() const { return mousePresent_; }
  bool GetMouseButtonDown(MouseButton b) const { return mouse_[Index(b)].down; }
  bool GetMouseButton(MouseButton b) const { return mouse_[Index(b)].held; }
  bool GetMouseButtonUp(MouseButton b) const { return mouse_[Index(b)].up; }
  Vec2 MousePosition() const { return mousePosition_; }
  Vec2 MouseWheel() const { return wheel_; }  // steps this frame; y > 0 scrolls away from the user
  bool GetKeyDown(Key k) const { return keys_[Index(k)].down; }
  bool GetKey(Key k) const { return keys_[Index(k)].held; }
  bool GetKeyUp(Key k) const { return keys_[Index(k)].up; }
  bool IsControlHeld() const { return GetKey(Key::LeftControl) || GetKey(Key::RightControl); }
  bool IsBackPressed() const { return GetKeyDown(Key::Escape) || GetKeyDown(Key::Back); }
  float Dpi() const { return dpi_; }  // 0 when the platform does not know
  PixelSize ScreenSize() const { return screenSize_; }
  PixelRect SafeArea() const { return safeArea_; }
  bool IsFocused() const { return focused_; }
  bool IsMinimised() const { return minimised_; }
  bool FocusChanged() const { return focusChanged_; }
  bool MinimisedChanged() const { return minimisedChanged_; }
  bool QuitRequested() const { return quitRequested_; }

  // Write side (backends and tests).
  void BeginFrame();
  void TouchDown(int fingerId, Vec2 position);
  void TouchMove(int fingerId, Vec2 position);
  void TouchUp(int fingerId, Vec2 position, bool canceled = false);
  void CancelAllTouches();
  void MouseMove(Vec2 position);
  void MouseButtonEvent(MouseButton button, bool down);
  void MouseWheelEvent(Vec2 steps) { wheel_ = wheel_ + steps; }
  void KeyEvent(Key key, bool down);
  void SetMousePresent(bool present) { mousePresent_ = present; }
  bool MultiTouchEnabled() const { return multiTouchEnabled_; }
  void SetMultiTouchEnabled(bool enabled) { multiTouchEnabled_ = enabled; }
  void SetScreen(PixelSize size, float dpi, PixelRect safeArea);
  void SetFocus(bool focused);  // losing focus releases keys and buttons: their ups never come
  void SetMinimised(bool minimised);
  void RequestQuit() { quitRequested_ = true; }
  // Takes this frame's presses away from the game while an overlay (the developer panel) holds
  // the pointer or the keyboard: a press withheld here is never seen held or released, and a
  // touch that began here stays hidden until it ends. Call after the frame's events.
  void Withhold(bool pointer, bool keys);

 private:
  struct ButtonState {
    bool down = false, held = false, up = false;
  };
  static void Press(ButtonState& s, bool down);
  static int Index(MouseButton b) { return static_cast<int>(b); }
  static int Index(Key k) { return static_cast<int>(k); }
  Touch* Find(int fingerId);
  bool IsWithheld(int fingerId) const;

  std::vector<Touch> touches_;
  std::vector<Touch> endsNextFrame_;  // touches that began and ended within one frame
  std::vector<int> withheldFingers_;  // touches that began under an overlay
  std::array<ButtonState, 3> mouse_{};
  std::array<ButtonState, static_cast<int>(Key::Count)> keys_{};
  Vec2 mousePosition_;
  Vec2 wheel_;
  bool mousePresent_ = false;
  bool multiTouchEnabled_ = true;
  float dpi_ = 0;
  PixelSize screenSize_;
  PixelRect safeArea_;
  bool focused_ = true, minimised_ = false, focusChanged_ = false, minimisedChanged_ = false;
  bool quitRequested_ = false;
};

// The current frame's input.
struct Input {
  static const InputState& Current() { return State(); }
  static InputState& Write() { return State(); }  // for backends and tests

 private:
  static InputState& State();
};

}  // namespace plenora::engine
