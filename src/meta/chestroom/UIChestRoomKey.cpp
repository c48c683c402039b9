/*
 * Keeps whether one key icon is lit and shows it with a clip, or with the golden image when that
 * clip is missing.
 */
#include "meta/chestroom/UIChestRoomKey.h"

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"

namespace plenora {

void UIChestRoomKey::Show() {
  // Set before Trigger, whose fallback reads it.
  isActive_ = true;
  Trigger("Show");
}

void UIChestRoomKey::Hide() {
  isActive_ = false;
  Trigger("Hide");
}

void UIChestRoomKey::Trigger(const char* name) {
  if (animator && animator->HasClip(name)) {
    animator->SetTrigger(name);
  } else if (goldenImage) {
    goldenImage->SetActive(isActive_);  // no clip: switch the gold at once
  }
}

}  // namespace plenora
