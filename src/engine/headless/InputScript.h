#pragma once
// A timeline of scripted input for headless runs: touches, mouse, wheel and keys at given frames.
// Frame numbers count the frames the backend has stepped (the first frame is 1); with the fixed
// frame time a time in seconds maps to a frame through FrameAt. Actions may be added while the run
// goes on (for a frame not yet played), so a test can aim at a button after it has been laid out.
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/input/InputState.h"

namespace plenora::engine {

class InputScript {
 public:
  InputScript& TouchDown(int frame, int fingerId, Vec2 position);
  InputScript& TouchMove(int frame, int fingerId, Vec2 position);
  InputScript& TouchUp(int frame, int fingerId, Vec2 position);
  InputScript& TouchCancel(int frame, int fingerId, Vec2 position);
  // Down at `frame` on `from`, moves evenly over the next `frames` frames to `to`, up on the frame
  // after that (so the last position is seen as a move before the lift).
  InputScript& TouchDrag(int frame, int fingerId, Vec2 from, Vec2 to, int frames);
  InputScript& Tap(int frame, int fingerId, Vec2 position);  // down, then up on the next frame

  InputScript& MouseMove(int frame, Vec2 position);
  InputScript& MouseDown(int frame, MouseButton button, Vec2 position);
  InputScript& MouseUp(int frame, MouseButton button, Vec2 position);
  InputScript& MouseDrag(int frame, MouseButton button, Vec2 from, Vec2 to, int frames);
  InputScript& Click(int frame, MouseButton button, Vec2 position);
  InputScript& Wheel(int frame, Vec2 position, float steps);

  InputScript& KeyDown(int frame, Key key);
  InputScript& KeyUp(int frame, Key key);
  InputScript& KeyPress(int frame, Key key);  // down, then up on the next frame

  InputScript& Focus(int frame, bool focused);
  InputScript& Minimise(int frame, bool minimised);

  static int FrameAt(double seconds, double frameTime);

  // Writes the actions of `frame` into `state` (after its BeginFrame), in the order they were added.
  void Apply(int frame, InputState& state) const;
  int LastFrame() const;  // 0 when empty

 private:
  enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, MouseDown, MouseUp, Wheel, KeyDown, KeyUp, Focus, Minimise };
  struct Action {
    Kind kind;
    int id = 0;  // finger, mouse button, key, or a flag
    Vec2 position;
    float amount = 0;
  };
  InputScript& Add(int frame, Action action);
  std::map<int, std::vector<Action>> byFrame_;
};

}  // namespace plenora::engine
