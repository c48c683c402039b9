/*
 * Reads the screen and safe area from the input state as one comparable value, and converts pixels
 * to canvas units through the scale factor of the node's canvas.
 */
#include "frame/ui/safearea/ScreenSafeArea.h"

#include "engine/core/Node.h"
#include "engine/input/InputState.h"
#include "engine/ui/Canvas.h"

namespace plenora {

ScreenSafeArea ScreenSafeArea::Current() {
  const engine::InputState& input = engine::Input::Current();
  const engine::PixelSize size = input.ScreenSize();
  const engine::PixelRect safe = input.SafeArea();
  ScreenSafeArea result;
  result.screen = {static_cast<float>(size.width), static_cast<float>(size.height)};
  // With no safe rectangle reported the whole screen counts as safe, so the margins are zero.
  if (safe.IsEmpty()) {
    result.area = {0, 0, result.screen.x, result.screen.y};
  } else {
    // The input measures y down from the top: on a screen 2000 high, y 150 and height 1800 leave
    // 50 at the bottom.
    const float bottom = static_cast<float>(size.height - (safe.y + safe.height));
    result.area = {static_cast<float>(safe.x), bottom, static_cast<float>(safe.width), static_cast<float>(safe.height)};
  }
  return result;
}

float ScreenSafeArea::UnitsPerPixel(const engine::Node* node) {
  const engine::Canvas* canvas = node ? node->GetComponentInParent<engine::Canvas>() : nullptr;
  const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
  return scale > 0.0f ? 1.0f / scale : 1.0f;
}

}  // namespace plenora
