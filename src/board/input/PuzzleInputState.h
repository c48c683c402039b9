#pragma once
#include <cstdint>

namespace plenora {

enum class PuzzleInputState : std::int32_t { None = 0, Blocked = 1, Selecting = 2, Connecting = 3, Zooming = 4, Moving = 5 };

// The kinds of input that can be switched off by counted block requests.
enum class PuzzleInputType : std::int32_t { Connection = 0, DoubleTap = 1, Zoom = 2, Movement = 3 };

}  // namespace plenora
