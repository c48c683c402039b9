/*
 * Drives the box through Showing, Shown, Opening and Open. Show and Open start a clip, and the
 * animator's events finish the step; without the clip the step finishes at once, so waiting code
 * is not left hanging.
 */
#include "meta/biggift/BigGift.h"

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/task/Awaitables.h"
#include "engine/ui/Particles.h"
#include "engine/ui/Text.h"

namespace plenora {

void BigGift::Awake() {
  if (!animator) animator = GetComponent<engine::Animator>();
}

void BigGift::Show() {
  state_ = BigGiftState::Showing;
  if (animator && animator->HasClip("Show")) {
    animator->SetTrigger("Show");
  } else {
    state_ = BigGiftState::Shown;
  }
}

void BigGift::SetReward(RewardType rewardType, std::int32_t amount) {
  rewardType_ = rewardType;
  rewardAmount_ = amount;
  const std::string text = std::to_string(amount);
  // Only the label matching the type is written; the reward roots are switched later, in Opened.
  if (rewardType == RewardType::Gems && gemsRewardLabel) gemsRewardLabel->SetText(text);
  if (rewardType == RewardType::Hints && hintsRewardLabel) hintsRewardLabel->SetText(text);
}

void BigGift::Open(RewardType rewardType, std::int32_t amount) {
  state_ = BigGiftState::Opening;
  SetReward(rewardType, amount);
  if (animator && animator->HasClip("Open")) {
    animator->SetTrigger("Open");
  } else {
    Opened();  // nothing to wait for
  }
}

void BigGift::OnAnimatorEvent(const std::string& name) {
  // Each event counts only in the state that expects it, so a late "Animator_OnShown" cannot pull
  // an opening box back to Shown.
  if (name == "Animator_OnShown" && state_ == BigGiftState::Showing) state_ = BigGiftState::Shown;
  if (name == kOpenedEvent && state_ == BigGiftState::Opening) Opened();
}

void BigGift::Opened() {
  for (engine::Particles* effect : openEffects) {
    if (!effect) continue;
    effect->Burst(60);
  }
  if (gemsRewardRoot) gemsRewardRoot->SetActive(rewardType_ == RewardType::Gems);
  if (hintsRewardRoot) hintsRewardRoot->SetActive(rewardType_ == RewardType::Hints);
  state_ = BigGiftState::Open;
}

// Returns at once if the state already matches, else checks once a frame for an exact match; a
// state entered and left between two checks goes unnoticed. The lifetime token ties the wait to
// this component.
engine::Task<void> BigGift::AwaitState(BigGiftState state) {
  const auto life = LifetimeToken();
  while (state_ != state) co_await engine::NextFrame(life);
}

engine::Task<void> BigGift::AwaitOpen() { return AwaitState(BigGiftState::Open); }

}  // namespace plenora
