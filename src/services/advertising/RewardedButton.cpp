/*
 * Runs a rewarded button from its appearance to the reported result. Show stores the placement and
 * either plays the clip, whose end event enables the button, or enables it at once. A click asks
 * KivAdsManager for a video with that placement, and OnInteractionComplete is called only if the
 * reward is granted.
 */
#include "services/advertising/RewardedButton.h"

#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/IAnalyticsEventBuilder.h"
#include "services/channel/KivAdsManager.h"
#include "services/host/AppHost.h"

namespace plenora {

void RewardedButton::Awake() {
  if (!animator_) animator_ = GetComponent<engine::Animator>();
  if (!button_) button_ = GetComponent<engine::Button>();
}

void RewardedButton::OnEnable() {
  if (button_) button_->OnClick().AddListener(this, &RewardedButton::OnClick);
}

void RewardedButton::OnDisable() {
  if (button_) button_->OnClick().RemoveListener(this, &RewardedButton::OnClick);
}

void RewardedButton::Show(const std::string& placement) {
  placement_ = placement;
  if (animator_ && animator_->HasClip("Show")) {
    animator_->SetTrigger("Show");
  } else {
    SetInteractable(true);
  }
}

void RewardedButton::Hide() {
  // Comes before the clip, so the button takes no clicks while it animates away.
  SetInteractable(false);
  if (animator_ && animator_->HasClip("Hide")) animator_->SetTrigger("Hide");
}

void RewardedButton::OnAnimatorEvent(const std::string& name) {
  if (name == "Animator_OnShown") SetInteractable(true);
}

void RewardedButton::SetInteractable(bool interactable) {
  if (button_) button_->SetInteractable(interactable);
}

void RewardedButton::OnClick() {
  // The answer may come after this component is gone, so the callback holds a handle and checks it
  // instead of keeping `this`.
  engine::Handle<RewardedButton> self(this);
  KivAdsManager::showRewarded(placement_, [self](bool granted) {
    auto* button = self.Get();
    if (!granted || !button) return;
    if (AppHost::State() != AppHostState::NotConfigured)
      if (auto* analytics = AppHost::Analytics()) {
        analytics->CreateEvent("watch_ad")->AddParameter("type", "rewarded").AddParameter("source", button->placement_).Send();
        analytics->AddUserProperty("watch_ad_reward", 1);
      }
    // Stands outside the analytics check, so the reward is reported even when the host is not
    // configured.
    if (button->OnInteractionComplete) button->OnInteractionComplete(RewardedVideoResult::Succeeded);
  });
}

}  // namespace plenora
