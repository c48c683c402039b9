/*
 * Shows a short message chosen by type and tells the caller when the player dismisses it. Show
 * fills the labels and plays the entry clip; Hide answers the callback and plays the exit clip,
 * whose end event closes the screen through HideInternal.
 */
#include "services/advertising/UIAdvertisingInfoScreen.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"

namespace plenora {

void UIAdvertisingInfoScreen::Awake() {
  if (!animator) animator = GetComponent<engine::Animator>();
}

void UIAdvertisingInfoScreen::Show(UIAdvertisingInfoScreenType type, std::function<void()> onHide) {
  ShowInternal();
  const UIAdvertisingInfoScreenData* found = nullptr;
  for (const auto& entry : data) {
    // The first entry of a type wins, so later duplicates in data have no effect.
    if (entry.Type == type) {
      found = &entry;
      break;
    }
  }
  if (headerLabel) headerLabel->SetText(found ? found->HeaderText : std::string());
  if (textLabel) textLabel->SetText(found ? found->Text : std::string());
  this->onHide = std::move(onHide);
  Play(animator, "Show", "Animator_OnShown");
}

void UIAdvertisingInfoScreen::Hide() {
  // A second tap while the card fades out must not answer the caller twice.
  if (hiding_) return;
  hiding_ = true;
  // The callback is moved out first, so the member is already empty while it runs.
  auto callback = std::move(onHide);
  onHide = nullptr;
  if (callback) callback();
  Play(animator, "Hide", "Animator_OnHidden");
}

void UIAdvertisingInfoScreen::OnClipEnded(const std::string& eventName) {
  if (eventName == "Animator_OnHidden") HideInternal();
}

}  // namespace plenora
