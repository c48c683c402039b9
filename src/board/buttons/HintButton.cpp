#include "board/buttons/HintButton.h"

#include <string>

#include "board/buttons/GameplayService.h"
#include "board/controller/PuzzleController.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "frame/events/EventBusExtension.h"
#include "progress/HintsCountChangedEvent.h"
#include "progress/Inventory.h"
#include "services/analytics/AnalyticsHelper.h"

namespace plenora {

namespace {
int HintsOwned() {
  auto* inventory = Director::Inventory();
  return inventory ? inventory->HintsCount() : 0;
}
}  // namespace

void HintButton::Awake() {
  if (hintsCounter) hintsCounter->SetText(std::to_string(HintsOwned()));
  UpdateAvailability();
  GameplayService::Register(this);
}

void HintButton::OnDestroy() {
  StopBreatheAnim();
  GameplayService::Unregister(this);
}

void HintButton::OnEnable() {
  if (auto* bus = Director::EventBus()) EventBusExtension::SubscribeAssignable(*bus, this, &HintButton::OnHintsCountChanged);
  if (auto* b = GetButton()) b->OnClick().AddListener(this, &HintButton::Click);
  useHintTimes() = 0;
  engine::Handle<HintButton> self(this);
  breatheStart = engine::Tweens::DelayedCall(breatheDelay, [self] {
    if (self) self->StartBreatheAnim();
  });
  breatheStart->SetLink(*GetNode());
}

void HintButton::OnDisable() {
  if (auto* bus = Director::EventBus()) EventBusExtension::UnsubscribeAssignable(*bus, this, &HintButton::OnHintsCountChanged);
  if (auto* b = GetButton()) b->OnClick().RemoveListener(this, &HintButton::Click);
  // Without this kill, a pending call could start the pulse on a disabled button.
  if (breatheStart) breatheStart->Kill();
  breatheStart.reset();
  StopBreatheAnim();
}

engine::Button* HintButton::GetButton() {
  // Looked up on first use and kept, so it works in any call order; it can be null, and callers
  // check.
  if (!button) button = GetComponent<engine::Button>();
  return button;
}

engine::Animator* HintButton::GetAnimator() {
  if (!animator) animator = GetComponent<engine::Animator>();
  return animator;
}

bool HintButton::IsInteractable() { return GetButton() && GetButton()->Interactable(); }

void HintButton::IsInteractable(bool value) {
  if (auto* b = GetButton()) b->SetInteractable(value);
}

void HintButton::Show() {
  if (auto* a = GetAnimator()) a->SetTrigger("Show");
}

void HintButton::UpdateAvailability() {
  const bool available = HintsOwned() > 0;
  if (availableRoot) availableRoot->SetActive(available);
  if (unavailableRoot) unavailableRoot->SetActive(!available);
  // Logged on each update that finds no hints, not just on the change from some to none.
  if (!available) AnalyticsHelper::LogRewardedOffer("ad_rewarded_hints_popup");
}

void HintButton::OnHintsCountChanged(const HintsCountChangedEvent& e) {
  if (hintsCounter) hintsCounter->SetText(std::to_string(e.CurrentHintsCount));
  UpdateAvailability();
  // Only a gain is announced: a delta of 3 shows "+3", while spending a hint just updates the
  // counter.
  if (e.DeltaCount() > 0) {
    if (hintsIncreaseLabel) hintsIncreaseLabel->SetText("+" + std::to_string(e.DeltaCount()));
    if (counterAnimator && counterAnimator->HasClip("HighlightIncrease")) counterAnimator->SetTrigger("HighlightIncrease");
  }
}

void HintButton::Click() {
  if (HintsOwned() <= 0) {
    shopRequested.Invoke();
  } else if (auto* puzzle = GameplayService::Find<PuzzleController>(); puzzle && puzzle->TryUseHint()) {
    ++useHintTimes();
    if (auto* inventory = Director::Inventory()) inventory->HintsCount(inventory->HintsCount() - 1);
    AnalyticsHelper::LogUseHint(puzzle->LevelID());
  }
  if (breatheStart) breatheStart->Kill();
  StopBreatheAnim();
}

void HintButton::StartBreatheAnim() {
  // Drops a running pulse first, so two tweens never fight over the scale.
  StopBreatheAnim();
  GetNode()->Transform().SetLocalScale(engine::Vec2::One());
  tweener = engine::Tweens::Scale(*GetNode(), {1.2f, 1.2f}, 0.5f);
  // Yoyo with -1 loops runs until killed: half a second up to 1.2, half a second back to 1.
  tweener->SetEase(engine::Ease::InOutSine)->SetLoops(-1, engine::LoopType::Yoyo);
}

void HintButton::StopBreatheAnim() {
  if (tweener) tweener->Kill();
  tweener.reset();
  // A killed tween leaves the scale wherever it was, say 1.1, so it is put back to 1.
  if (GetNode()) GetNode()->Transform().SetLocalScale(engine::Vec2::One());
}

}  // namespace plenora
