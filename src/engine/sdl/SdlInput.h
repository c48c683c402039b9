#pragma once
// Turns SDL events into the game's per-frame input. Positions become renderer pixels: mouse
// coordinates arrive in window points and touches in 0..1, and high-DPI windows differ from both.
#include <SDL.h>

#include <cstdint>
#include <map>

#include "engine/input/InputState.h"

namespace plenora::engine {

class SdlInput {
 public:
  // Feeds one event; `pixelsPerPoint` is renderer output width / window width.
  void Handle(const SDL_Event& event, InputState& state, PixelSize output, float pixelsPerPoint);
  static Key MapKey(SDL_Keycode code);

 private:
  int FingerId(SDL_FingerID finger);
  std::map<SDL_FingerID, int> fingers_;  // SDL's 64-bit ids -> small ids, stable while down
  int nextFinger_ = 0;
};

}  // namespace plenora::engine
