/*
 * The chest room's stages in running order; a new screen starts Hidden.
 */
#pragma once
#include <cstdint>

namespace plenora {

enum class UIChestsRoomScreenState : std::int32_t { Showing = 0, Shown = 1, Complete = 2, Hiding = 3, Hidden = 4 };

}  // namespace plenora
