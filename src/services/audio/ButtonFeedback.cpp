/*
 * Listens to a button's click while enabled and answers with a sound and a haptic. Awake finds the
 * button, and OnEnable and OnDisable add and remove the same listener in pairs.
 */
#include "services/audio/ButtonFeedback.h"

#include "engine/ui/Button.h"
#include "frame/director/Director.h"
#include "services/audio/SoundsManager.h"
#include "services/audio/VibrationManager.h"

namespace plenora {

void ButtonFeedback::Awake() {
  // A button given through SetButton before this point is kept.
  if (!button_) button_ = GetComponent<engine::Button>();
}

void ButtonFeedback::OnEnable() {
  if (button_) button_->OnClick().AddListener(this, &ButtonFeedback::OnClick);
}

void ButtonFeedback::OnDisable() {
  if (button_) button_->OnClick().RemoveListener(this, &ButtonFeedback::OnClick);
}

void ButtonFeedback::OnClick() {
  if (auto* sounds = Director::Sounds()) sounds->PlaySound("click");
  VibrationManager::Play(VibrationType::Light);
}

}  // namespace plenora
