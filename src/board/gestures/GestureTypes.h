/*
 * Keeps two life cycles apart: what a pointer does, and how far a gesture has got.
 */
#pragma once
#include <cstdint>

namespace plenora {

enum class GesturePointerState : std::int32_t { Unknown = 0, Began = 1, Moved = 2, Stationary = 3, Ended = 4, Canceled = 5 };

enum class GestureState : std::int32_t { Possible = 0, Began = 1, Executing = 2, Ended = 3, Canceled = 4, Failed = 5 };

}  // namespace plenora
