/*
 * Takes one chest from closed to opened. The button is off until Idle, a tap only calls OnClick,
 * and the owner answers with SetReward followed by ReceiveReward, which pays and starts the clip.
 * The clip's events then drive the particles, the display of the reward and OnOpened.
 */
#include "meta/chestroom/UIChestRoomRewardCell.h"

#include <exception>

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Particles.h"
#include "engine/ui/Text.h"
#include "frame/director/Director.h"
#include "meta/complete/RemoteRewards.h"
#include "progress/Inventory.h"

namespace plenora {

void UIChestRoomRewardCell::Awake() {
  if (!animator) animator = GetComponent<engine::Animator>();
  if (!button) button = GetComponent<engine::Button>();
  if (!isOpened_) SetInteractable(false);
}

void UIChestRoomRewardCell::OnEnable() {
  // The flag keeps enable and disable paired, so a repeated enable cannot register the click
  // twice.
  if (button && !subscribed_) {
    button->OnClick().AddListener(this, &UIChestRoomRewardCell::Clicked);
    subscribed_ = true;
  }
}

void UIChestRoomRewardCell::OnDisable() {
  if (button && subscribed_) button->OnClick().RemoveListener(this, &UIChestRoomRewardCell::Clicked);
  subscribed_ = false;
}

void UIChestRoomRewardCell::Clicked() {
  if (OnClick) OnClick(*this);
}

void UIChestRoomRewardCell::SetInteractable(bool interactable) {
  if (button) button->SetInteractable(interactable);
}

void UIChestRoomRewardCell::SetReward(RewardType type, std::int32_t count) {
  rewardType_ = type;
  rewardCount_ = count;
}

// Must follow SetReward and has no guard against a second call, which would pay again; the caller
// checks IsOpened first.
void UIChestRoomRewardCell::ReceiveReward() {
  if (Inventory* inventory = Director::Inventory()) {
    try {
      if (rewardType_ == RewardType::Gems) inventory->Money(AddReward(inventory->Money(), rewardCount_));
      if (rewardType_ == RewardType::Hints) inventory->HintsCount(AddReward(inventory->HintsCount(), rewardCount_));
    } catch (const std::exception& e) {
      // A failed save is logged and the chest still opens, so OnOpened still arrives and the room
      // can go on.
      engine::Log::Error(std::string("[UIChestRoomRewardCell] the chest's reward could not be saved: ") + e.what());
    }
  }
  isOpened_ = true;
  SetInteractable(false);
  if (animator && animator->HasClip("Open")) {
    animator->SetTrigger("Open");
  } else {
    // Here OnOpened runs before ReceiveReward returns, so the caller's own state must be up to
    // date before the call.
    OnAnimatorEvent(kOpenedEvent);  // nothing to wait for
  }
}

void UIChestRoomRewardCell::ShowReward() {
  const bool gems = rewardType_ == RewardType::Gems;
  const bool hints = rewardType_ == RewardType::Hints;
  // Both roots are set each time, so a type that is neither gems nor hints leaves both dark.
  if (gemsReward) gemsReward->SetActive(gems);
  if (hintsReward) hintsReward->SetActive(hints);
  if (gems && gemsLabel) gemsLabel->SetText(std::to_string(rewardCount_));
  if (hints && hintsLabel) hintsLabel->SetText(std::to_string(rewardCount_));
  if (bestMark) bestMark->SetActive(isBest_);
}

void UIChestRoomRewardCell::Idle() {
  // The wake-up call is delayed, and an opened chest must not become tappable again.
  if (isOpened_) return;
  SetInteractable(true);
  if (animator && animator->HasClip("Idle")) animator->SetTrigger("Idle");
}

void UIChestRoomRewardCell::OnAnimatorEvent(const std::string& name) {
  if (name == kExplosionEvent) {
    if (openParticles) openParticles->Burst(40);
  } else if (name == kOpenedEvent) {
    ShowReward();
    if (OnOpened) OnOpened(*this);
  }
}

}  // namespace plenora
