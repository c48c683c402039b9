#include "frame/ui/safearea/SafeAreaHelper.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "frame/ui/safearea/ScreenSafeArea.h"

namespace plenora {
namespace {

std::string Describe(const engine::Rect& r) {
  return "(x:" + std::to_string(static_cast<int>(r.x)) + ", y:" + std::to_string(static_cast<int>(r.y)) +
         ", width:" + std::to_string(static_cast<int>(r.width)) + ", height:" + std::to_string(static_cast<int>(r.height)) +
         ")";
}

}  // namespace

void SafeAreaHelper::Awake() {
  if (!target) target = &Transform();
  if (invokeWhenCreated) Apply();
}

// The unsafe margins are counted once per side (left + right, bottom + top) and turned from
// pixels into canvas units.
void SafeAreaHelper::Apply() {
  if (!target) target = &Transform();
  const ScreenSafeArea safe = ScreenSafeArea::Current();
  engine::Log::Info("Safe area rect: " + Describe(safe.area));
  const float units = ScreenSafeArea::UnitsPerPixel(GetNode());
  const engine::Vec2 margins{safe.screen.x - safe.area.width, safe.screen.y - safe.area.height};
  target->SetSizeDelta(-margins * units);
}

}  // namespace plenora
