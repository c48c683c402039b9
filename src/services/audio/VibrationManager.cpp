/*
 * Keeps the player's haptic choice in the inventory and the platform's haptics, and turns a
 * VibrationType into the platform's HapticKind. Reading prefers the inventory, while writing goes
 * to both and then reports the choice to analytics. Play does not look at the switch itself; it
 * only forwards the kind.
 */
#include "services/audio/VibrationManager.h"

#include "engine/haptics/HapticKind.h"
#include "engine/haptics/IHaptics.h"
#include "engine/platform/Platform.h"
#include "frame/director/Director.h"
#include "progress/Inventory.h"
#include "services/analytics/IAnalytics.h"
#include "services/host/AppHost.h"

namespace plenora {

bool VibrationManager::IsHapticEnabled() {
  const auto* inventory = Director::Inventory();
  return inventory ? inventory->IsHapticEnabled() : engine::Platform::Haptics().IsEnabled();
}

void VibrationManager::IsHapticEnabled(bool value) {
  if (auto* inventory = Director::Inventory()) inventory->IsHapticEnabled(value);
  engine::Platform::Haptics().SetEnabled(value);
  // AppHost::Analytics() throws until the host is configured, so the state is asked first; even
  // then the facade may be null.
  if (AppHost::State() != AppHostState::NotConfigured)
    if (auto* analytics = AppHost::Analytics()) analytics->SetUserProperty("vibro", value);
}

void VibrationManager::Play(VibrationType type) {
  using engine::HapticKind;
  auto& haptics = engine::Platform::Haptics();
  // There is no default branch: a number outside the enum, such as 12 cast to it, matches no case
  // and plays nothing.
  switch (type) {
    case VibrationType::None: return;
    case VibrationType::Default: haptics.Play(HapticKind::Default); return;
    case VibrationType::Warning: haptics.Play(HapticKind::Warning); return;
    case VibrationType::Vibrate: haptics.Play(HapticKind::Vibrate); return;
    case VibrationType::Selection: haptics.Play(HapticKind::Selection); return;
    case VibrationType::Failure: haptics.Play(HapticKind::Failure); return;
    case VibrationType::Success: haptics.Play(HapticKind::Success); return;
    // A light tap felt too faint on most phones, so it plays the medium impact.
    case VibrationType::Light:
    case VibrationType::Medium: haptics.Play(HapticKind::Medium); return;
    case VibrationType::Heavy: haptics.Play(HapticKind::Heavy); return;
  }
}

}  // namespace plenora
