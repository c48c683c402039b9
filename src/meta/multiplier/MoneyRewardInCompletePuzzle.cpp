/*
 * Runs one round of the reward panel, from opening it to the callback that ends it. ShowReward
 * resets the round's flags, starts the arrow and brings in the buttons, while Update keeps the
 * button labels on the current multiple. A watched video and the free button go through
 * PayMultipliedReward, which scales rewardSize; the cancel button skips that and pays it as it is.
 * These paths meet in EmitTransferMoney, where transferStarted_ lets one payment through per
 * round. StopArrow fixes takenMultiplier_ at the first press, and the labels and the payment then
 * use that value.
 */
#include "meta/multiplier/MoneyRewardInCompletePuzzle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ClampedInt.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "frame/director/Director.h"
#include "frame/ui/UIManager.h"
#include "meta/counters/CompositeFormat.h"
#include "meta/counters/MoneyDefaultCounter.h"
#include "meta/counters/MoneyRewardCounter.h"
#include "meta/multiplier/MoneyMultiplierComponent.h"
#include "progress/Inventory.h"
#include "services/advertising/UIAdvertisingInfoScreen.h"
#include "services/channel/KivAdsManager.h"

namespace plenora {
namespace {
constexpr float kVideoDelay = 0.5f;
constexpr float kCountSeconds = 0.5f;
constexpr float kCancelFadeSeconds = 1.0f;
// The panel lingers this long after the gem flight, then fades for kFadeOutSeconds, so the caller
// hears back about 1.5 s after the flight ends.
constexpr float kFadeOutDelay = 1.0f;
constexpr float kFadeOutSeconds = 0.5f;

void SetActive(engine::CanvasGroup* group, bool active) {
  if (group) group->GetNode()->SetActive(active);
}

}  // namespace

// The small margin keeps float noise (2.2 x 10 = 22.0000005) from paying one more gem. Remote
// multipliers can be any float: the result stays within what a gem count can hold.
int MoneyRewardInCompletePuzzle::RoundedUp(double value) {
  // The margin comes off before rounding up: 2.5 x 15 = 37.5 becomes 37.4999 and pays 38, while a
  // product less than 0.0001 above a whole number pays that number.
  return std::max(0, engine::ClampedInt(std::ceil(value - 1e-4)));  // never a negative payment
}

bool MoneyRewardInCompletePuzzle::IsFirstTimeOpenScreen() {
  return engine::Platform::Store().GetInt(kFirstTimeOpenScreenKey, 0) == 0;
}

void MoneyRewardInCompletePuzzle::IsFirstTimeOpenScreen(bool value) {
  auto& store = engine::Platform::Store();
  store.SetInt(kFirstTimeOpenScreenKey, value ? 0 : 1);
  store.Save();
}

// One gem per unit up to 20, then fixed steps: 21 flies 20, 51 flies 35, 101 flies 50. A step
// never exceeds its reward, so each gem carries at least one unit; zero or a negative reward flies
// none.
int MoneyRewardInCompletePuzzle::FlyingGemsCount(int reward) {
  if (reward <= 20) return std::max(reward, 0);
  if (reward <= 50) return 20;
  if (reward <= 100) return 35;
  return 50;
}

void MoneyRewardInCompletePuzzle::Awake() {
  if (auto* b = ButtonOf(multiplyButton)) b->OnClick().AddListener(this, &MoneyRewardInCompletePuzzle::OnClickMultiplyButton);
  if (auto* b = ButtonOf(freeButton)) b->OnClick().AddListener(this, &MoneyRewardInCompletePuzzle::OnClickFreeButton);
  if (auto* b = ButtonOf(cancelButton)) b->OnClick().AddListener(this, &MoneyRewardInCompletePuzzle::OnClickCancelButton);
}

void MoneyRewardInCompletePuzzle::OnDestroy() {
  if (auto* b = ButtonOf(multiplyButton)) b->OnClick().RemoveListener(this, &MoneyRewardInCompletePuzzle::OnClickMultiplyButton);
  if (auto* b = ButtonOf(freeButton)) b->OnClick().RemoveListener(this, &MoneyRewardInCompletePuzzle::OnClickFreeButton);
  if (auto* b = ButtonOf(cancelButton)) b->OnClick().RemoveListener(this, &MoneyRewardInCompletePuzzle::OnClickCancelButton);
  // The fades and timers here are owned by this panel and their callbacks hold a plain this, so
  // they have to go with it.
  engine::Tweens::Kill(this);
}

engine::Button* MoneyRewardInCompletePuzzle::ButtonOf(engine::CanvasGroup* group) const {
  return group ? group->GetComponent<engine::Button>() : nullptr;
}

void MoneyRewardInCompletePuzzle::SetButtonInteractable(engine::CanvasGroup* group, bool interactable) {
  if (auto* b = ButtonOf(group)) b->SetInteractable(interactable);
}

engine::TweenPtr MoneyRewardInCompletePuzzle::Fade(engine::CanvasGroup* group, float to, float duration) {
  // A missing group still gets a timer of the same length, so whatever the caller chains with
  // OnComplete runs at the usual moment.
  if (!group) return engine::Tweens::DelayedCall(duration, [] {})->SetOwner(this);
  auto tween = engine::Tweens::To<float>([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to,
                                         duration);
  tween->SetOwner(this)->SetLink(*group->GetNode());
  return tween;
}

void MoneyRewardInCompletePuzzle::ShowReward(int reward, const std::vector<float>& multipliers,
                                             std::function<void()> onCompletedRewardView) {
  this->onCompletedRewardView = std::move(onCompletedRewardView);
  rewardSize = reward;
  // Flags left from an earlier round would do harm: an old takenMultiplier_ would freeze the
  // labels, and an old transferStarted_ would block the payment.
  isAnyButtonTouched = false;
  transferStarted_ = false;
  freeTaken_ = false;
  takenMultiplier_ = 0.0f;

  if (multiplier) {
    multiplier->SetUp(multipliers);
    multiplier->PlayArrowAnimation();
  }
  if (rewardCounter) rewardCounter->SetValue(rewardSize, false);
  if (moneyCounter) {
    const auto* inventory = Director::Inventory();
    moneyCounter->CurrentAmount(static_cast<float>(inventory ? inventory->Money() : 0));
  }

  for (auto* group : {multiplyButton, cancelButton}) {
    if (group) group->alpha = 0.0f;
    SetButtonInteractable(group, false);
  }
  Fade(multiplyButton, 1.0f, durationFadeIn)->OnComplete([this] { SetButtonInteractable(multiplyButton, true); });
  // With the default delay, declining becomes possible 3 s after opening: 2 s of waiting and 1 s
  // of fade.
  Fade(cancelButton, 1.0f, kCancelFadeSeconds)->SetDelay(delayShowCancelButton)->OnComplete([this] {
    // Once the free reward is on its way there is nothing left to decline.
    if (freeTaken_ || transferStarted_) {
      SetActive(cancelButton, false);
      return;
    }
    SetButtonInteractable(cancelButton, true);
  });

  if (root) {
    root->alpha = 1.0f;
    root->GetNode()->SetActive(true);
  }
  KivAdsManager::showInterstitial(KivAdsManager::level_win);

  // The first panel offers the multiple free, in place of the video button. The flag is cleared on
  // showing, not on pressing, so declining uses up the offer too.
  if (IsFirstTimeOpenScreen()) {
    SetActive(freeButton, true);
    SetButtonInteractable(freeButton, true);
    SetActive(multiplyButton, false);
    IsFirstTimeOpenScreen(false);
  } else {
    SetActive(freeButton, false);
    const bool available = KivAdsManager::isRewardedAvailable(KivAdsManager::double_mfzs);
    SetActive(multiplyButton, available);
    if (available) KivAdsManager::OnShowRewardedVideoBtn(KivAdsManager::double_mfzs);
  }
  KivAdsManager::hideOriginAds();
  // Fills the labels now instead of leaving the old text until the next frame.
  Update(0.0f);
}

void MoneyRewardInCompletePuzzle::Update(float) {
  if (!multiplier) return;
  // Once taken, the buttons keep showing what is paid.
  const float value = takenMultiplier_ > 0.0f ? takenMultiplier_ : multiplier->GetMultiplyValue();
  const std::string label = CompositeFormat(multiplyLabelFormat, std::to_string(RoundedUp(value)));
  if (multiplyButtonLabel) multiplyButtonLabel->SetText(label);
  if (freeButtonLabel) freeButtonLabel->SetText(label);
}

void MoneyRewardInCompletePuzzle::OnClickMultiplyButton() {
  if (isAnyButtonTouched) return;
  isAnyButtonTouched = true;
  StopArrow();
  // The video's callback can come after the panel is gone, so it goes through a handle rather than
  // a plain this.
  engine::Handle<MoneyRewardInCompletePuzzle> self(this);
  engine::Tweens::DelayedCall(kVideoDelay, [self] {
    KivAdsManager::showRewarded(KivAdsManager::double_mfzs, [self](bool success) {
      if (self) self->OnMultiplyVideoClosed(success);
    });
  })->SetOwner(this);
}

void MoneyRewardInCompletePuzzle::OnMultiplyVideoClosed(bool success) {
  if (success) {
    PayMultipliedReward();
    for (auto* group : {cancelButton, multiplyButton}) {
      SetButtonInteractable(group, false);
      Fade(group, 0.0f, durationFadeIn * 0.5f)->OnComplete([group] { SetActive(group, false); });
    }
    return;
  }
  engine::Handle<MoneyRewardInCompletePuzzle> self(this);
  // Handed to the info screen, so the buttons take presses again when that screen calls back. If
  // no screen opens it runs at once, or they would stay locked.
  auto release = [self] {
    if (self) self->isAnyButtonTouched = false;
  };
  auto* ui = Director::UI();
  auto* info = ui ? ui->Screens().CreateScreen<UIAdvertisingInfoScreen>() : nullptr;
  if (!info) {
    engine::Log::Error("[MoneyRewardInCompletePuzzle] the advertising info screen did not open; the buttons are free again");
    release();
    return;
  }
  info->Show(UIAdvertisingInfoScreenType::RewardedVideoNotLoaded, release);
}

void MoneyRewardInCompletePuzzle::StopArrow() {
  // The first stop wins: pressing multiply again after a failed video keeps the multiple already
  // taken. The value is read before the swing is broken off.
  if (takenMultiplier_ > 0.0f) return;
  takenMultiplier_ = multiplier ? multiplier->GetMultiplyValue() : 1.0f;
  if (multiplier) multiplier->BreakArrowAnimation();
}

void MoneyRewardInCompletePuzzle::OnClickFreeButton() {
  // The free reward pays once; the button would otherwise pay again on every press, and the
  // cancel button would be left offering to decline what is already paid. The arrow stops where
  // it was pressed, so the player sees the multiple that is paid.
  if (freeTaken_) return;
  // The count-up puts off transferStarted_, and this flag covers the gap: a cancel fade that ends
  // meanwhile sees it and hides the button instead of enabling it.
  freeTaken_ = true;
  StopArrow();
  SetButtonInteractable(freeButton, false);
  SetButtonInteractable(cancelButton, false);
  PayMultipliedReward();
}

void MoneyRewardInCompletePuzzle::OnClickCancelButton() {
  if (isAnyButtonTouched) return;
  isAnyButtonTouched = true;
  SetButtonInteractable(cancelButton, false);  // the plain reward is on its way
  StopArrow();
  StartTask([this] { return EmitTransferMoney(); }, "gem transfer");
}

// Scales rewardSize in place, so a second run would multiply again: 10 at x3 becomes 30, then 90.
// The transfer waits until the reward label has finished counting up.
void MoneyRewardInCompletePuzzle::PayMultipliedReward() {
  if (transferStarted_) return;
  StopArrow();
  const float value = takenMultiplier_;
  rewardSize = RoundedUp(static_cast<double>(value) * rewardSize);
  auto transfer = [this] { StartTask([this] { return EmitTransferMoney(); }, "gem transfer"); };
  // An inactive label keeps only its target and does not count, so the transfer must not wait for
  // its callback.
  if (!rewardCounter || !rewardCounter->GetNode()->ActiveInHierarchy()) {
    if (rewardCounter) rewardCounter->SetValue(rewardSize, false);
    transfer();
    return;
  }
  rewardCounter->SetValue(rewardSize, kCountSeconds, 0.0f, transfer);
}

engine::Task<void> MoneyRewardInCompletePuzzle::EmitTransferMoney() {
  // Every way into the transfer pays once, whatever else the player presses meanwhile.
  if (transferStarted_) co_return;
  transferStarted_ = true;
  const int gems = FlyingGemsCount(rewardSize);
  // Credited before the flight, so the gems are the player's even if the animation is cut short.
  if (auto* inventory = Director::Inventory()) inventory->Money(inventory->Money() + rewardSize);
  if (moneyCounter && rewardCounter) {
    const engine::Vec2 from = rewardCounter->Transform().WorldPosition();
    const int amount = rewardSize;
    // The radii are in the counter's own units: at its default of 192 canvas units each, gems
    // scatter between 67.2 and 278.4 units from the label.
    co_await moneyCounter->AnimateExplosion(from, 0.35f, 1.45f, 0.5f, amount, gems);
  }
  Fade(root, 0.0f, kFadeOutSeconds)->SetDelay(kFadeOutDelay)->OnComplete([this] {
    auto callback = std::move(onCompletedRewardView);
    onCompletedRewardView = nullptr;
    if (callback) callback();
    if (root) root->GetNode()->SetActive(false);
  });
}

}  // namespace plenora
