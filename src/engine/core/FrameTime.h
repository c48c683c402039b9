#pragma once
#include <cstdint>

namespace plenora::engine {

// The clocks of the current frame.
struct FrameTime {
  float deltaTime = 0.0f;          // scaled by timeScale
  float unscaledDeltaTime = 0.0f;
  float timeScale = 1.0f;
  double time = 0.0;               // scaled seconds since the engine started
  double unscaledTime = 0.0;
  std::int64_t frameCount = 0;     // frames started; 1 during the first Step
};

}  // namespace plenora::engine
