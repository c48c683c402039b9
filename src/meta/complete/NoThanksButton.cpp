/*
 * Plays a button's entrance and exit, and unlocks it when the entrance is over. Show waits out the
 * delay and triggers the "Show" clip; the Animator_OnShown event, or the lack of such a clip, then
 * makes the button interactable. A press goes from the button's OnClick to OnInteractionComplete.
 */
#include "meta/complete/NoThanksButton.h"

#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace plenora {

engine::Button* NoThanksButton::Button() {
  if (!button_) button_ = GetComponent<engine::Button>();
  return button_;
}

engine::Animator* NoThanksButton::Animator() {
  if (!animator_) animator_ = GetComponent<engine::Animator>();
  return animator_;
}

bool NoThanksButton::IsInteractable() { return Button() && Button()->Interactable(); }

void NoThanksButton::IsInteractable(bool interactable) {
  if (Button()) Button()->SetInteractable(interactable);
}

void NoThanksButton::OnEnable() {
  // The flag keeps adding and removing the listener in pairs.
  if (Button() && !subscribed_) {
    Button()->OnClick().AddListener(this, &NoThanksButton::OnClick);
    subscribed_ = true;
  }
}

void NoThanksButton::OnDisable() {
  if (Button() && subscribed_) Button()->OnClick().RemoveListener(this, &NoThanksButton::OnClick);
  subscribed_ = false;
}

void NoThanksButton::OnDestroy() { engine::Tweens::Kill(this); }

void NoThanksButton::Show(float delay) {
  // Drops a call still pending, so a repeated Show starts the delay again.
  engine::Tweens::Kill(this);
  engine::Handle<NoThanksButton> self(this);
  engine::Tweens::DelayedCall(delay, [self] {
    if (NoThanksButton* button = self.Get()) button->Trigger("Show");
  })->SetOwner(this);
}

void NoThanksButton::Hide() {
  // A Show still waiting would otherwise bring the button back after it was hidden.
  engine::Tweens::Kill(this);
  IsInteractable(false);
  Trigger("Hide");
}

void NoThanksButton::Trigger(const char* name) {
  engine::Animator* animator = Animator();
  if (animator && animator->HasClip(name)) {
    animator->SetTrigger(name);
  } else if (std::string(name) == "Show") {
    IsInteractable(true);  // no clip to wait for
  }
}

void NoThanksButton::OnAnimatorEvent(const std::string& name) {
  if (name == "Animator_OnShown") IsInteractable(true);
}

void NoThanksButton::OnClick() { OnInteractionComplete.Invoke(); }

}  // namespace plenora
