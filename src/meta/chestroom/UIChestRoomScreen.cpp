/*
 * Leads the chest room through its states, from the show clip to the hide clip. Chest openings
 * reported by the grid decide what follows: with every chest open a countdown ends the room, and
 * with no keys left the video and the decline button are offered. Complete only sets the state;
 * the screen stays up until Hide is called. Callers follow along through the Await methods, which
 * poll state_, and most handlers check state_ first so that late callbacks do nothing.
 */
#include "meta/chestroom/UIChestRoomScreen.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/task/Awaitables.h"
#include "engine/tween/Tweens.h"
#include "meta/chestroom/UIChestRoomGrid.h"
#include "meta/chestroom/UIChestRoomKeys.h"
#include "meta/chestroom/UIChestRoomRewardCell.h"
#include "meta/chestroom/UIChestsRoomBestRewardView.h"
#include "meta/complete/NoThanksButton.h"
#include "meta/counters/MoneyDefaultCounter.h"
#include "services/advertising/RewardedButton.h"
#include "services/channel/KivAdsManager.h"

namespace plenora {
namespace {
// Seconds between the last chest's opening and the end of the room; gem chests get longer because
// their gems fly to the counter.
constexpr float kOpenedDelay = 1.0f;
constexpr float kGemsOpenedDelay = 2.3f;
}  // namespace

// The amount sets a step, not an exact number of gems: 30 gives 15, 50 gives 30, 71 gives 50.
int UIChestRoomScreen::FlyingGemsCount(int amount) {
  if (amount <= 30) return 15;
  if (amount <= 70) return 30;
  return 50;
}

void UIChestRoomScreen::Awake() {
  if (!animator) animator = GetComponent<engine::Animator>();
}

void UIChestRoomScreen::Show() {
  ShowInternal();
  state_ = UIChestsRoomScreenState::Showing;
  // Connected before the clip starts, so nothing it leads to is missed.
  Subscribe(true);
  if (bestRewardView && grid) {
    const RewardEntry& best = grid->BestReward();
    bestRewardView->SetReward(best.type, best.amount);
  }
  Play(animator, "Show", "Animator_OnShown");
  KivAdsManager::showInterstitial(KivAdsManager::activity_fail);
}

void UIChestRoomScreen::Subscribe(bool subscribe) {
  // Makes repeats harmless: Hide and OnDestroy both unsubscribe, and only the first has an effect.
  if (subscribe == subscribed_) return;
  subscribed_ = subscribe;
  if (grid) grid->OnCellOpened = subscribe ? [this](UIChestRoomRewardCell& cell) { OnCellOpened(cell); }
                                           : std::function<void(UIChestRoomRewardCell&)>();
  if (keysRewardedButton)
    keysRewardedButton->OnInteractionComplete =
        subscribe ? [this](RewardedVideoResult result) { OnKeysVideo(result); } : std::function<void(RewardedVideoResult)>();
  if (noThanksButton) {
    if (subscribe) {
      noThanksButton->OnInteractionComplete.AddListener(this, &UIChestRoomScreen::OnNoThanks);
    } else {
      noThanksButton->OnInteractionComplete.RemoveListener(this, &UIChestRoomScreen::OnNoThanks);
    }
  }
}

void UIChestRoomScreen::OnClipEnded(const std::string& eventName) {
  if (eventName == "Animator_OnShown") {
    OnShown();
  } else if (eventName == kTapHintEvent) {
    if (tapOnChestsAnimator && tapOnChestsAnimator->HasClip("Show")) tapOnChestsAnimator->SetTrigger("Show");
    isTapOnChestsShown = true;
  } else if (eventName == "Animator_OnHidden") {
    state_ = UIChestsRoomScreenState::Hidden;
    HideInternal();
  }
}

void UIChestRoomScreen::OnShown() {
  // If Hide was called while the show clip ran, the state is already Hiding and the chests must
  // not wake up.
  if (state_ != UIChestsRoomScreenState::Showing) return;
  // The keys are lit before the chests become tappable, because the grid refuses taps while the
  // active count is zero.
  if (keys) keys->Show();
  if (grid) grid->Idle();
  state_ = UIChestsRoomScreenState::Shown;
}

void UIChestRoomScreen::OnCellOpened(UIChestRoomRewardCell& cell) {
  // The longer delay applies to gem chests even when there is no counter to fly to.
  float delay = kOpenedDelay;
  if (cell.GetRewardType() == RewardType::Gems && cell.RewardCount() > 0) {
    if (moneyCounter) {
      const engine::Vec2 from = cell.Transform().WorldPosition();
      // Runs on by itself; the counter's life ends it.
      moneyCounter->AnimateExplosion(from, 0.35f, 1.25f, 0.35f, cell.RewardCount(), FlyingGemsCount(cell.RewardCount()));
    }
    delay = kGemsOpenedDelay;
  }
  // Checked before the keys: once every chest is open, more keys would be of no use, so no video
  // is offered even with none left.
  if (grid && grid->IsAllChestsOpened()) {
    // The last chests may open together: the room waits for the longest of their flights.
    completeIn_ = completing_ ? std::max(completeIn_, delay) : delay;
    completing_ = true;
  } else if (keys && keys->ActiveKeysCount() == 0) {
    OfferMoreKeys();
  }
  // The hint goes away with the first chest that opens after it appeared.
  if (isTapOnChestsShown) {
    isTapOnChestsShown = false;
    if (tapOnChestsAnimator && tapOnChestsAnimator->HasClip("Hide")) tapOnChestsAnimator->SetTrigger("Hide");
  }
}

// The countdown runs on frame time. If the player has declined or the room is hiding by the time
// it ends, Complete finds another state and does nothing.
void UIChestRoomScreen::Update(float deltaTime) {
  if (!completing_) return;
  completeIn_ -= deltaTime;
  if (completeIn_ > 0.0f) return;
  completing_ = false;
  Complete();
}

void UIChestRoomScreen::OfferMoreKeys() {
  if (state_ != UIChestsRoomScreenState::Shown) return;
  // Several chests can report with no keys left; the flag keeps the offer from being started again
  // for each of them.
  if (keysRewardedButton && !offeringKeys_) {
    offeringKeys_ = true;
    const bool available = KivAdsManager::isRewardedAvailable(KivAdsManager::box_mfzs);
    keysRewardedButton->GetNode()->SetActive(available);
    if (available) {
      keysRewardedButton->Show(KivAdsManager::box_mfzs);
      KivAdsManager::OnShowRewardedVideoBtn(KivAdsManager::box_mfzs);
    }
  }
  // Offered once and never reset, so after a video the decline button stays as it is and its delay
  // does not start over.
  if (noThanksButton && !noThanksOffered_) {
    noThanksOffered_ = true;
    noThanksButton->GetNode()->SetActive(true);
    noThanksButton->Show(kNoThanksDelay);
  }
}

void UIChestRoomScreen::OnKeysVideo(RewardedVideoResult result) {
  // Anything but a finished video leaves the offer standing. A result that comes after the room
  // completed adds no keys.
  if (result != RewardedVideoResult::Succeeded || state_ != UIChestsRoomScreenState::Shown) return;
  // Three more keys; the best chest stays where the first pack left it.
  if (keys) keys->Add(3);
  // Cleared so that spending the new keys brings the offer back.
  offeringKeys_ = false;
  if (keysRewardedButton) keysRewardedButton->Hide();
}

void UIChestRoomScreen::OnNoThanks() {
  if (state_ == UIChestsRoomScreenState::Shown) Complete();
}

void UIChestRoomScreen::Complete() {
  // Declining and the countdown can both arrive here; the first one wins.
  if (state_ != UIChestsRoomScreenState::Shown) return;
  if (keysRewardedButton) keysRewardedButton->Hide();
  if (noThanksButton) noThanksButton->IsInteractable(false);
  state_ = UIChestsRoomScreenState::Complete;
}

void UIChestRoomScreen::Hide() {
  if (state_ == UIChestsRoomScreenState::Hiding || state_ == UIChestsRoomScreenState::Hidden) return;
  state_ = UIChestsRoomScreenState::Hiding;
  // Chests still opening no longer reach the screen from here on, so they cannot start an offer
  // while it hides.
  Subscribe(false);
  if (keysRewardedButton) keysRewardedButton->Hide();
  if (noThanksButton) noThanksButton->IsInteractable(false);
  Play(animator, "Hide", "Animator_OnHidden");
}

// Checks once per frame for exactly this state; a later one does not count. It returns at once
// when the state already matches, so AwaitHide before Show does not wait, the initial state being
// Hidden.
engine::Task<void> UIChestRoomScreen::AwaitState(UIChestsRoomScreenState state) {
  // Ties the wait to the screen's lifetime, as the loop reads state_ on each pass.
  const auto life = LifetimeToken();
  while (state_ != state) co_await engine::NextFrame(life);
}

engine::Task<void> UIChestRoomScreen::AwaitShow() { return AwaitState(UIChestsRoomScreenState::Shown); }
engine::Task<void> UIChestRoomScreen::AwaitCompletion() { return AwaitState(UIChestsRoomScreenState::Complete); }
engine::Task<void> UIChestRoomScreen::AwaitHide() { return AwaitState(UIChestsRoomScreenState::Hidden); }

void UIChestRoomScreen::OnDestroy() {
  engine::Tweens::Kill(this);
  // Covers a screen destroyed without Hide: the callbacks held by the grid and the video button
  // capture this.
  Subscribe(false);
  UIScreen::OnDestroy();
}

}  // namespace plenora
