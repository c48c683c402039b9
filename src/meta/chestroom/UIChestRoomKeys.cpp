/*
 * Keeps the lit icons in step with the saved key count. Counts change at once while the icons
 * follow through delayed calls, so callers can rely on ActiveKeysCount without waiting for the
 * animation.
 */
#include "meta/chestroom/UIChestRoomKeys.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Handle.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "frame/director/Director.h"
#include "meta/chestroom/UIChestRoomKey.h"
#include "progress/Inventory.h"

namespace plenora {
namespace {
int SavedKeys() { return Director::Inventory() ? Director::Inventory()->Keys() : 0; }

void SaveKeys(int keys) {
  Inventory* inventory = Director::Inventory();
  if (!inventory) return;
  try {
    inventory->Keys(keys);
  } catch (const std::exception& e) {
    // The count stays in memory and goes to disk with the next save that succeeds.
    engine::Log::Error(std::string("[UIChestRoomKeys] the keys could not be saved: ") + e.what());
  }
}

// The handle lets the icon disappear before its turn, and the owner lets OnDestroy cancel what is
// still waiting.
void Later(const void* owner, float delay, UIChestRoomKey* key, void (UIChestRoomKey::*action)()) {
  engine::Handle<UIChestRoomKey> icon(key);
  engine::Tweens::DelayedCall(delay, [icon, action] {
    if (UIChestRoomKey* k = icon.Get()) (k->*action)();
  })->SetOwner(owner);
}
}  // namespace

void UIChestRoomKeys::Show() {
  const int n = std::min(static_cast<int>(keys.size()), SavedKeys());
  for (int i = activeKeysCount_; i < n; ++i)
    if (keys[i]) Later(this, i * animationOffset, keys[i], &UIChestRoomKey::Show);
  // Show only ever raises the count; going down is left to Add.
  activeKeysCount_ = std::max(activeKeysCount_, n);
}

void UIChestRoomKeys::Add(int count) {
  if (count > 0) {
    // With three icons, one lit and one key saved, Add(3) is cut to 2 and saves 3.
    SaveKeys(SavedKeys() + std::min(count, InactiveKeysCount()));
    Show();
    return;
  }
  if (count == 0) return;
  // A spend is limited by both the saved and the lit keys.
  const int n = std::min({SavedKeys(), activeKeysCount_, -count});
  if (n <= 0) return;
  SaveKeys(SavedKeys() - n);
  for (int k = 0; k < n; ++k) {
    // Keys go out from the last lit one backwards: with three lit, Add(-2) hides index 2, then 1.
    UIChestRoomKey* key = keys[activeKeysCount_ - 1 - k];
    if (key) Later(this, k * animationOffset, key, &UIChestRoomKey::Hide);
  }
  activeKeysCount_ -= n;
}

void UIChestRoomKeys::OnDestroy() { engine::Tweens::Kill(this); }

}  // namespace plenora
