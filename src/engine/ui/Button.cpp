/*
 * Turns pointer events into clicks and keeps the target's tint in line with the button's state.
 * ApplyLook runs on each state change and again every LateUpdate, which picks up changes made in a
 * canvas group above.
 */
#include "engine/ui/Button.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace plenora::engine {

void Button::Awake() {
  if (!target_) target_ = GetComponent<Graphic>();
  ApplyLook();
}

void Button::SetInteractable(bool interactable) {
  interactable_ = interactable;
  // Otherwise the pressed tint could return when the button is enabled again.
  if (!interactable) pressed_ = false;
  ApplyLook();
}

bool Button::IsInteractable() const {
  return interactable_ && GetNode() != nullptr && CanvasGroup::EffectOn(GetNode()).interactable;
}

void Button::Press() {
  // Real clicks come through here too, so both obey the same checks.
  if (IsActiveAndEnabled() && IsInteractable()) onClick_.Invoke();
}

void Button::OnPointerDown(const PointerEventData&) {
  pressed_ = IsInteractable();
  ApplyLook();
}

void Button::OnPointerUp(const PointerEventData&) {
  pressed_ = false;
  ApplyLook();
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::OnDisable() {
  pressed_ = false;
  ApplyLook();
}

void Button::ApplyLook() {
  if (!target_) target_ = GetComponent<Graphic>();  // the image may be added after the button
  Graphic* target = target_.Get();
  if (target == nullptr) return;
  // Disabled wins over pressed.
  target->SetTint(!IsInteractable() ? disabledTint : pressed_ ? pressedTint : normalTint);
}

}  // namespace plenora::engine
