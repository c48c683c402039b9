/*
 * Keeps an on/off state, shows it through an animator trigger and reports clicks to listeners.
 */
#include "services/settings/SettingsToggle.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"

namespace plenora {

void SettingsToggle::Awake() {
  if (!animator) animator = GetComponent<engine::Animator>();
  if (!button) button = GetComponent<engine::Button>();
}

void SettingsToggle::OnEnable() {
  if (button) button->OnClick().AddListener(this, &SettingsToggle::OnClick);
}

void SettingsToggle::OnDisable() {
  if (button) button->OnClick().RemoveListener(this, &SettingsToggle::OnClick);
}

void SettingsToggle::Initialize(bool enabled) {
  isEnabled = enabled;
  ShowState();
}

void SettingsToggle::OnClick() {
  // The state is flipped and shown before the listeners run, so one that asks IsEnabled() already
  // gets the new value.
  isEnabled = !isEnabled;
  ShowState();
  OnStateChanged.Invoke(isEnabled);
}

void SettingsToggle::ShowState() {
  if (animator) animator->SetTrigger(isEnabled ? "Enabled" : "Disabled");
}

}  // namespace plenora
