/*
 * Turns a press of the button into an index event and draws the tab from its stored state. A click
 * leaves the tab's own state alone: the look changes when SetActive or UpdateView is called.
 */
#include "frame/ui/buttons/ToggleButton.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace plenora {

void ToggleButton::Awake() {
  if (!button) button = GetComponent<engine::Button>();
}

void ToggleButton::OnEnable() {
  // Paired with the removal in OnDisable, so a tab that is disabled and enabled again still
  // reports each press once.
  if (button) button->OnClick().AddListener(this, &ToggleButton::OnClick);
}

void ToggleButton::OnDisable() {
  if (button) button->OnClick().RemoveListener(this, &ToggleButton::OnClick);
}

void ToggleButton::OnClick() { OnButtonClicked.Invoke(index); }

void ToggleButton::SetActive(bool active) {
  isActive = active;
  UpdateView();
}

void ToggleButton::UpdateView() {
  const bool active = isActive;
  if (image) image->SetTexture(active ? activeSprite : inactiveSprite);
  if (label) {
    label->SetFontSize(active ? activeFont : inactiveFont);
    label->SetColor(active ? activeFontColor : inactiveFontColor);
  }
  if (dot) dot->SetActive(active);
}

}  // namespace plenora
