#include "frame/ui/screens/UIInfoPopup.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"

namespace plenora {

void UIInfoPopup::Awake() {
  if (!animator) animator = GetComponent<engine::Animator>();
}

void UIInfoPopup::Show(const std::string& message, std::function<void()> onHidden) {
  ShowInternal();
  if (label) label->SetText(message);
  Play(animator, "Show", "Animator_OnShown");
  this->onHidden = std::move(onHidden);
}

void UIInfoPopup::Hide() { Play(animator, "Hide", "Animator_OnHidded"); }

void UIInfoPopup::OnClipEnded(const std::string& eventName) {
  if (eventName != "Animator_OnHidded") return;
  // HideInternal only marks the node for destruction, so the callback still finds us whole.
  auto callback = std::move(onHidden);
  onHidden = nullptr;
  HideInternal();
  if (callback) callback();
}

}  // namespace plenora
