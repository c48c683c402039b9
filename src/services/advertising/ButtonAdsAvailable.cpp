/*
 * Hides and disables a button until KivAdsManager reports a rewarded video for its place, then
 * reveals it and ends the polling. Awake sets the hidden state, Update polls, and SetInteractable
 * applies a change to the button and both canvas groups.
 */
#include "services/advertising/ButtonAdsAvailable.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "services/channel/KivAdsManager.h"

namespace plenora {
namespace {
engine::CanvasGroup* GroupOf(engine::Node& node) {
  auto* group = node.GetComponent<engine::CanvasGroup>();
  return group ? group : node.AddComponent<engine::CanvasGroup>();
}

void Apply(engine::CanvasGroup* group, bool on) {
  if (!group) return;
  group->SetAlpha(on ? 1.0f : 0.0f);
  group->interactable = on;
  group->blocksRaycasts = on;
}
}  // namespace

void ButtonAdsAvailable::Awake() {
  btn_ = GetComponent<engine::Button>();
  canvasGroup_ = GroupOf(*GetNode());
  if (connectInteractableRoot) connectGroup_ = GroupOf(*connectInteractableRoot);
  if (enableCheck) {
    Apply(canvasGroup_, false);
    Apply(connectGroup_, false);
    // Must match the hidden state just applied, or the first SetInteractable(true) would be taken
    // for no change and ignored.
    interactable_ = false;
    if (btn_) btn_->SetInteractable(false);
  }
}

void ButtonAdsAvailable::Update(float deltaTime) {
  if (!enableCheck || place.empty()) return;
  curTime += deltaTime;
  // curTime starts equal to targetTime, so the first update with a place checks at once instead of
  // after two seconds.
  if (curTime < targetTime) return;
  curTime = 0;
  SetInteractable(KivAdsManager::isRewardedAvailable(place));
}

void ButtonAdsAvailable::SetInteractable(bool interactable) {
  if (interactable == interactable_) return;
  interactable_ = interactable;
  Apply(canvasGroup_, interactable);
  Apply(connectGroup_, interactable);
  if (btn_) btn_->SetInteractable(interactable);
  if (interactable) {
    KivAdsManager::OnShowRewardedVideoBtn(place);
    enableCheck = false;
  }
}

}  // namespace plenora
