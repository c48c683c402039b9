/*
 * Ties a button's pressable state to its animator. Show starts a clip whose end event enables the
 * button, Hide disables it at once, and clicks are forwarded to OnInteractionComplete while the
 * component is enabled.
 */
#include "frame/ui/buttons/SimpleAnimatedButton.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"

namespace plenora {

void SimpleAnimatedButton::Awake() {
  if (!animator) animator = GetComponent<engine::Animator>();
  if (!button) button = GetComponent<engine::Button>();
}

void SimpleAnimatedButton::OnEnable() {
  if (button) button->OnClick().AddListener(this, &SimpleAnimatedButton::OnClick);
}

// Mirrors OnEnable, so that repeated enabling does not stack up listeners and one click is
// forwarded once.
void SimpleAnimatedButton::OnDisable() {
  if (button) button->OnClick().RemoveListener(this, &SimpleAnimatedButton::OnClick);
}

void SimpleAnimatedButton::OnClick() { OnInteractionComplete.Invoke(); }

bool SimpleAnimatedButton::IsInteractable() const { return button && button->Interactable(); }

void SimpleAnimatedButton::IsInteractable(bool interactable) {
  if (button) button->SetInteractable(interactable);
}

void SimpleAnimatedButton::Show(float /*delay*/) {
  if (animator && animator->HasClip("Show")) {
    animator->SetTrigger("Show");
  } else {
    IsInteractable(true);  // nothing to wait for
  }
}

void SimpleAnimatedButton::Hide() {
  // Comes before the clip, so the button cannot be pressed while it disappears.
  IsInteractable(false);
  if (animator && animator->HasClip("Hide")) animator->SetTrigger("Hide");
}

void SimpleAnimatedButton::OnAnimatorEvent(const std::string& name) {
  // Must match the event name in the "Show" clip, or the button is not enabled here.
  if (name == "Animator_OnShown") IsInteractable(true);
}

}  // namespace plenora
