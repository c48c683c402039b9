/*
 * Reads the platform's screen density and falls back to DefaultDPI when the reading is zero or
 * negative.
 */
#include "board/gestures/DeviceInputInfo.h"

#include "engine/input/InputState.h"

namespace plenora {

float DeviceInputInfo::PPI() {
  const float dpi = engine::Input::Current().Dpi();
  return dpi > 0.0f ? dpi : DefaultDPI;
}

}  // namespace plenora
