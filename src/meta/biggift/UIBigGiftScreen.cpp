/*
 * Drives the gift screen through its states, Showing, Shown, Complete, Hiding and Hidden, mostly
 * from clip events that reach OnClipEnded, while the Await methods poll state_ frame by frame.
 * Show wires the buttons and starts the clip, whose events bring in the box and then the buttons.
 * A finished video goes through OnVideo to OpenGift, which draws the reward, opens the box,
 * credits the inventory and only then offers got-it. Both leave buttons end in Complete, which
 * marks the state but does not close the screen: Hide is a separate call.
 */
#include "meta/biggift/UIBigGiftScreen.h"

#include <exception>

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "engine/task/Awaitables.h"
#include "engine/tween/Tweens.h"
#include "frame/director/Director.h"
#include "frame/ui/buttons/SimpleAnimatedButton.h"
#include "meta/biggift/BigGift.h"
#include "meta/complete/NoThanksButton.h"
#include "meta/complete/RemoteRewards.h"
#include "meta/complete/Rewards.h"
#include "meta/counters/MoneyDefaultCounter.h"
#include "progress/Inventory.h"
#include "services/advertising/RewardedButton.h"
#include "services/channel/KivAdsManager.h"

namespace plenora {
namespace {
// Waits between crediting the reward and showing got-it. The gem flight is started just before its
// wait and runs alongside it.
constexpr float kHintsPaidDelay = 0.5f;
constexpr float kGemsPaidDelay = 2.0f;
}  // namespace

RewardEntry UIBigGiftScreen::GetReward() {
  return Rewards::GetWeightedReward(ReadRemoteRewards(kRewardsKey, "UIBigGiftScreen"))
      .value_or(RewardEntry{RewardType::Gems, 100});
}

// Bounds are inclusive: 125 gives 20, 126 and 175 give 40, 176 gives 50. This sets only how many
// gems fly, not how much is paid.
int UIBigGiftScreen::FlyingGemsCount(int amount) {
  if (amount <= 125) return 20;
  if (amount <= 175) return 40;
  return 50;
}

void UIBigGiftScreen::Awake() {
  if (!animator) animator = GetComponent<engine::Animator>();
}

// The subscribed_ guard makes repeated calls harmless: Hide and OnDestroy both unsubscribe, and a
// second Show adds no second listener.
void UIBigGiftScreen::Subscribe(bool subscribe) {
  if (subscribe == subscribed_) return;
  subscribed_ = subscribe;
  if (rewardedButton)
    rewardedButton->OnInteractionComplete =
        subscribe ? [this](RewardedVideoResult result) { OnVideo(result); } : std::function<void(RewardedVideoResult)>();
  if (gotItButton) {
    if (subscribe) {
      gotItButton->OnInteractionComplete.AddListener(this, &UIBigGiftScreen::Complete);
    } else {
      gotItButton->OnInteractionComplete.RemoveListener(this, &UIBigGiftScreen::Complete);
    }
  }
  if (noThanksButton) {
    if (subscribe) {
      noThanksButton->OnInteractionComplete.AddListener(this, &UIBigGiftScreen::Complete);
    } else {
      noThanksButton->OnInteractionComplete.RemoveListener(this, &UIBigGiftScreen::Complete);
    }
  }
}

void UIBigGiftScreen::Show() {
  ShowInternal();
  Subscribe(true);
  // Set before any clip event arrives, because ShowButtons does nothing outside Showing and Shown.
  state_ = UIBigGiftScreenState::Showing;
  if (animator && animator->HasClip("Show")) {
    animator->SetTrigger("Show");
  } else {
    // No clip to report its moments: they all come now.
    OnClipEnded(kShowGiftEvent);
    OnClipEnded(kShowButtonsEvent);
    OnClipEnded("Animator_OnShown");
  }
  KivAdsManager::showInterstitial(KivAdsManager::activity_win);
}

void UIBigGiftScreen::OnClipEnded(const std::string& eventName) {
  if (eventName == kShowGiftEvent) {
    if (bigGift) bigGift->Show();
  } else if (eventName == kShowButtonsEvent) {
    ShowButtons();
  } else if (eventName == "Animator_OnShown") {
    // Moves on from Showing only, so a late event cannot undo a Complete or Hiding reached while
    // the clip was still playing.
    if (state_ == UIBigGiftScreenState::Showing) state_ = UIBigGiftScreenState::Shown;
  } else if (eventName == "Animator_OnHidden") {
    state_ = UIBigGiftScreenState::Hidden;
    HideInternal();
  }
}

void UIBigGiftScreen::ShowButtons() {
  // Once the box is opening, a late clip event must not bring the hidden buttons back.
  if (opening_ || (state_ != UIBigGiftScreenState::Showing && state_ != UIBigGiftScreenState::Shown)) return;
  if (rewardedButton) {
    const bool available = KivAdsManager::isRewardedAvailable(KivAdsManager::gift_mfzs);
    rewardedButton->GetNode()->SetActive(available);
    if (available) {
      rewardedButton->Show(KivAdsManager::gift_mfzs);
      KivAdsManager::OnShowRewardedVideoBtn(KivAdsManager::gift_mfzs);
    }
  }
  // Offered whether or not a video is available, so the player can leave without one.
  if (noThanksButton) {
    noThanksButton->GetNode()->SetActive(true);
    noThanksButton->Show(kNoThanksDelay);
  }
}

void UIBigGiftScreen::OnVideo(RewardedVideoResult result) {
  if (result != RewardedVideoResult::Succeeded || opening_) return;
  if (state_ != UIBigGiftScreenState::Showing && state_ != UIBigGiftScreenState::Shown) return;
  // Raised before the task starts, so a second success result cannot draw and pay a second reward.
  opening_ = true;
  StartTask([this] { return OpenGift(); }, "big gift: opening");
}

engine::Task<void> UIBigGiftScreen::OpenGift() {
  // Drawn once and kept: another GetReward call could give a different reward from the one the box
  // shows.
  const RewardEntry reward = GetReward();
  if (bigGift) bigGift->Open(reward.type, reward.amount);
  if (rewardedButton) rewardedButton->Hide();
  if (noThanksButton) noThanksButton->Hide();
  if (animator && animator->HasClip("Open")) animator->SetTrigger("Open");
  if (bigGift) co_await bigGift->AwaitOpen();

  float delay = 0.0f;
  Inventory* inventory = Director::Inventory();
  // A failed save is logged and the method goes on, so got-it still appears. The delay is assigned
  // after the credit, so a throw leaves it at 0 and got-it comes without a wait.
  try {
    if (reward.type == RewardType::Hints) {
      if (inventory) inventory->HintsCount(AddReward(inventory->HintsCount(), reward.amount));
      delay = kHintsPaidDelay;
    } else if (reward.type == RewardType::Gems) {
      if (inventory) inventory->Money(AddReward(inventory->Money(), reward.amount));
      delay = kGemsPaidDelay;
    }
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[UIBigGiftScreen] the gift could not be saved: ") + e.what());
  }
  if (reward.type == RewardType::Gems && reward.amount > 0 && moneyCounter && bigGift) {
    // Runs on by itself; the counter's life ends it.
    moneyCounter->AnimateExplosion(bigGift->Transform().WorldPosition(), 0.35f, 1.25f, 0.5f, reward.amount,
                                   FlyingGemsCount(reward.amount));
  }
  if (delay > 0.0f) co_await engine::Delay(delay, LifetimeToken());
  if (gotItButton) {
    gotItButton->GetNode()->SetActive(true);
    gotItButton->Show();
  }
}

// Shared by got-it and no-thanks. It pays nothing, as OpenGift has already credited the reward,
// and a second press finds the state changed and returns.
void UIBigGiftScreen::Complete() {
  if (state_ != UIBigGiftScreenState::Showing && state_ != UIBigGiftScreenState::Shown) return;
  if (rewardedButton) rewardedButton->Hide();
  if (gotItButton) gotItButton->IsInteractable(false);
  if (noThanksButton) noThanksButton->IsInteractable(false);
  state_ = UIBigGiftScreenState::Complete;
}

void UIBigGiftScreen::Hide() {
  if (state_ == UIBigGiftScreenState::Hiding || state_ == UIBigGiftScreenState::Hidden) return;
  Subscribe(false);
  if (rewardedButton) rewardedButton->Hide();
  if (gotItButton) gotItButton->IsInteractable(false);
  if (noThanksButton) noThanksButton->IsInteractable(false);
  // Written before Play: if Animator_OnHidden came at once, a later write here would replace
  // Hidden with Hiding.
  state_ = UIBigGiftScreenState::Hiding;
  Play(animator, "Hide", "Animator_OnHidden");
}

engine::Task<void> UIBigGiftScreen::AwaitState(UIBigGiftScreenState state) {
  // Returns without waiting a frame if the state already matches; otherwise it compares again on
  // each frame.
  const auto life = LifetimeToken();
  while (state_ != state) co_await engine::NextFrame(life);
}

engine::Task<void> UIBigGiftScreen::AwaitShow() { return AwaitState(UIBigGiftScreenState::Shown); }
engine::Task<void> UIBigGiftScreen::AwaitCompletion() { return AwaitState(UIBigGiftScreenState::Complete); }
engine::Task<void> UIBigGiftScreen::AwaitHide() { return AwaitState(UIBigGiftScreenState::Hidden); }

void UIBigGiftScreen::OnDestroy() {
  engine::Tweens::Kill(this);
  // Covers a screen destroyed without Hide, whose buttons would still hold callbacks to it.
  Subscribe(false);
  UIScreen::OnDestroy();
}

}  // namespace plenora
