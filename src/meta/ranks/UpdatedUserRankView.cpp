/*
 * Plays the rank screen as a chain of tweens, with later steps started from the OnComplete of
 * earlier ones. It has two entries: BeginAnimationFillProgressBar moves the bar and then offers a
 * video, while BeginAnimationNewRank fills the bar to the end and goes on to
 * BeginSecondPhaseAnimation, which reveals the updated badge. A watched video leads to
 * ApplyReward, which adds experience and then either shows the next button or joins that same
 * second phase. Next and skip both leave through FadeOutAndLeave, which calls the callback stored
 * by PrepareMessage.
 */
#include "meta/ranks/UpdatedUserRankView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ClampedInt.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Particles.h"
#include "engine/ui/Text.h"
#include "frame/director/Director.h"
#include "meta/ranks/UserRankView.h"
#include "meta/ranks/UserRanksCollection.h"
#include "progress/Inventory.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/channel/KivAdsManager.h"

namespace plenora {
namespace {
constexpr const char* kOfferPlace = "ad_rewarded_boost_upgrade_rank";

const UserRanksCollection* Ranks() {
  const auto* settings = Director::GlobalSettings();
  return settings ? settings->RanksCollection() : nullptr;
}

void SetGroupActive(engine::CanvasGroup* group, bool active) {
  if (group) group->GetNode()->SetActive(active);
}

void SetInteractable(engine::Button* button, bool interactable) {
  if (button) button->SetInteractable(interactable);
}

void Call(const std::function<void()>& action) {
  if (action) action();
}
}  // namespace

// Listeners follow enabling, so OnDisable has to remove the same three, or a re-enabled view would
// answer each press twice.
void UpdatedUserRankView::OnEnable() {
  if (nextButton) nextButton->OnClick().AddListener(this, &UpdatedUserRankView::NextButton_OnClick);
  if (rewardAdButton) rewardAdButton->OnClick().AddListener(this, &UpdatedUserRankView::RewardAdButton_OnClick);
  if (skipAdButton) skipAdButton->OnClick().AddListener(this, &UpdatedUserRankView::SkipAdButton_OnClick);
  if (KivAdsManager::instance()) KivAdsManager::instance()->showOriginAds();
}

void UpdatedUserRankView::OnDisable() {
  if (nextButton) nextButton->OnClick().RemoveListener(this, &UpdatedUserRankView::NextButton_OnClick);
  if (rewardAdButton) rewardAdButton->OnClick().RemoveListener(this, &UpdatedUserRankView::RewardAdButton_OnClick);
  if (skipAdButton) skipAdButton->OnClick().RemoveListener(this, &UpdatedUserRankView::SkipAdButton_OnClick);
  KivAdsManager::hideOriginAds();
}

// The callbacks hold a plain this or a bare badge pointer, so the tweens owned by the view are
// killed with it.
void UpdatedUserRankView::OnDestroy() { engine::Tweens::Kill(this); }

engine::TweenPtr UpdatedUserRankView::Fade(engine::CanvasGroup* group, float to, float duration, bool linear) {
  if (!group) return engine::Tweens::DelayedCall(duration, [] {})->SetOwner(this);
  auto tween = engine::Tweens::To<float>([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to,
                                         duration);
  tween->SetEase(linear ? engine::Ease::Linear : engine::Ease::OutQuad)->SetOwner(this)->SetLink(*group->GetNode());
  return tween;
}

void UpdatedUserRankView::After(float seconds, std::function<void()> action) {
  engine::Tweens::DelayedCall(seconds, std::move(action))->SetOwner(this);
}

void UpdatedUserRankView::PrepareMessage(bool isRankWasUpped, std::function<void()> onClickNext) {
  if (messageLabel) messageLabel->SetText(isRankWasUpped ? rankWasUppedMessage : rankChangedMessage);
  this->onClickNext = std::move(onClickNext);
}

// Sets the opening picture. The old badge is active but transparent, because it fades in first;
// mainCanvasGroup goes back to 1 because leaving fades it to 0.
void UpdatedUserRankView::PrepareUpdatedElements() {
  if (updatedUserRank) updatedUserRank->GetNode()->SetActive(false);
  if (previousRank) {
    previousRank->SetAlpha(0.0f);
    previousRank->GetNode()->SetActive(true);
  }
  for (auto* group : {updatedIconCanvasGroup, updatedNameCanvasGroup, updatedProgressBarCanvasGroup,
                      updatedProgressLabelCanvasGroup, nextButtonCanvasGroup}) {
    if (group) group->alpha = 0.0f;
  }
  SetInteractable(nextButton, false);
  if (mainCanvasGroup) mainCanvasGroup->alpha = 1.0f;
}

// The bar is set to its start value while the badge is still transparent, then the badge fades in,
// then the bar runs, and onFilled comes last. Without a badge both steps keep their length, so
// onFilled still comes at the same time.
void UpdatedUserRankView::FillPreviousRank(float from, float to, std::function<void()> onFilled) {
  UserRankView* badge = previousRank;
  if (badge) badge->SetProgressValue(from);
  Fade(badge ? badge->canvasGroup : nullptr, 1.0f, durationFadeInPreviousRank)->OnComplete([this, badge, from, to, onFilled] {
    engine::Tweens::Float(from, to, durationFillPercent, [badge](float v) {
      if (badge) badge->SetProgressValue(v);
    })->SetOwner(this)->OnComplete(onFilled);
  });
}

void UpdatedUserRankView::BeginAnimationFillProgressBar(float percentFrom, float percentTo,
                                                        std::function<void()> onCompletedAnimation,
                                                        std::function<void()> onClickNext, bool isRankWasUpped) {
  PrepareMessage(isRankWasUpped, std::move(onClickNext));
  // The offer stays hidden and locked until ShowRewardVideoButtons, one second after the bar has
  // stopped.
  SetGroupActive(rewardAdButtonCanvasGroup, false);
  SetGroupActive(skipAdButtonCanvasGroup, false);
  SetInteractable(rewardAdButton, false);
  SetInteractable(skipAdButton, false);
  PrepareUpdatedElements();
  FillPreviousRank(percentFrom, percentTo, [this, onCompletedAnimation, isRankWasUpped] {
    // The caller's callback goes first, so any rank data it changes is in place when
    // RefreshUpdatedRank reads the current rank.
    Call(onCompletedAnimation);
    RefreshUpdatedRank(isRankWasUpped);
    After(1.0f, [this] { ShowRewardVideoButtons(); });
  });
}

void UpdatedUserRankView::BeginAnimationNewRank(float percent, std::function<void()> onCompletedPreviousView,
                                                std::function<void()> onClickNext, bool isRankWasUpped) {
  PrepareMessage(isRankWasUpped, std::move(onClickNext));
  PrepareUpdatedElements();
  FillPreviousRank(percent, 1.0f, [this, onCompletedPreviousView, isRankWasUpped] {
    Call(onCompletedPreviousView);
    BeginSecondPhaseAnimation(isRankWasUpped);
    // Counted from the end of the fill, alongside the second phase rather than after it, so
    // changed fade lengths move the reveal but not this ad.
    After(3.1f, [] { KivAdsManager::showInterstitial(KivAdsManager::level_up); });
  });
}

void UpdatedUserRankView::RefreshUpdatedRank(bool isRankWasUpped) {
  if (updatedUserRank) updatedUserRank->UpdateIcon();
  // Without a current rank the tint stays as it was; the burst is kept for a rise in rank.
  const UserRank* rank = UserRankView::CurrentRank();
  if (updatedIconTint && rank) updatedIconTint->SetColor(rank->iconTint);
  if (isRankWasUpped && particles) particles->Burst(particlesBurst);
}

// After a pause of 1 s the old badge fades out in half its fade-in time, then come the icon, the
// name, and last the progress label and bar together. Those two take the same time, so the bar
// alone carries the step to the next button.
void UpdatedUserRankView::BeginSecondPhaseAnimation(bool isRankWasUpped) {
  RefreshUpdatedRank(isRankWasUpped);
  After(1.0f, [this] {
    Fade(previousRank ? previousRank->canvasGroup : nullptr, 0.0f, durationFadeInPreviousRank * 0.5f)->OnComplete([this] {
      if (updatedUserRank) {
        updatedUserRank->GetNode()->SetActive(true);
        updatedUserRank->OnUpdatedRank();  // the badge may have woken before the experience was stored
      }
      Fade(updatedIconCanvasGroup, 1.0f, durationFadeInElements)->OnComplete([this] {
        Fade(updatedNameCanvasGroup, 1.0f, durationFadeInElements)->OnComplete([this] {
          Fade(updatedProgressLabelCanvasGroup, 1.0f, durationFadeInElements, false);
          Fade(updatedProgressBarCanvasGroup, 1.0f, durationFadeInElements, false)->OnComplete([this] { ShowNextButton(); });
        });
      });
    });
  });
}

void UpdatedUserRankView::ShowNextButton() {
  SetGroupActive(nextButtonCanvasGroup, true);
  Fade(nextButtonCanvasGroup, 1.0f, durationFadeInElements, false)->OnComplete([this] { SetInteractable(nextButton, true); });
}

void UpdatedUserRankView::ShowRewardVideoButtons() {
  const bool available = KivAdsManager::isRewardedAvailable(KivAdsManager::fast_mfzs);
  if (available) KivAdsManager::OnShowRewardedVideoBtn(KivAdsManager::fast_mfzs);
  SetGroupActive(rewardAdButtonCanvasGroup, available);
  if (rewardAdButtonCanvasGroup) rewardAdButtonCanvasGroup->alpha = 0.0f;
  Fade(rewardAdButtonCanvasGroup, 1.0f, durationFadeInRewardAdButton, false)->OnComplete([this] {
    AnalyticsHelper::LogRewardedOffer(kOfferPlace);
    SetInteractable(rewardAdButton, true);
    SetGroupActive(skipAdButtonCanvasGroup, true);
    if (skipAdButtonCanvasGroup) skipAdButtonCanvasGroup->alpha = 0.0f;
    Fade(skipAdButtonCanvasGroup, 1.0f, durationFadeInSkipAdButton, false)
        ->SetDelay(delayFadeInSkipAdButton)
        ->OnComplete([this] { SetInteractable(skipAdButton, true); });
    // Runs from the same moment as the skip button's delay, not after its fade.
    After(0.1f, [] { KivAdsManager::showInterstitial(KivAdsManager::level_up); });
  });
}

void UpdatedUserRankView::NextButton_OnClick() { FadeOutAndLeave(); }
void UpdatedUserRankView::SkipAdButton_OnClick() { FadeOutAndLeave(); }

// The reward button is locked too, so no video can be started while the screen fades; onClickNext
// waits for the end of the fade.
void UpdatedUserRankView::FadeOutAndLeave() {
  // Next and skip both lead on; the second press of either would leave twice.
  SetInteractable(nextButton, false);
  SetInteractable(skipAdButton, false);
  SetInteractable(rewardAdButton, false);
  Fade(mainCanvasGroup, 0.0f, mainDurationFadeOut, false)->OnComplete([this] { Call(onClickNext); });
}

void UpdatedUserRankView::RewardAdButton_OnClick() {
  // The video can close after the view is gone, hence the handle. A failed video changes nothing
  // here, so the offer stays open.
  engine::Handle<UpdatedUserRankView> self(this);
  KivAdsManager::showRewarded(KivAdsManager::fast_mfzs, [self](bool success) {
    if (success && self) self->ApplyReward();
  });
}

// Pays a share of the experience figure for the next rank, rounded up. With a share of 0.1 and a
// figure of 125, 12.5 rounds to 13, and 200 points become 213. The rank index is taken before and
// after the bonus to tell whether the player rose.
void UpdatedUserRankView::ApplyReward() {
  auto* inventory = Director::Inventory();
  const auto* ranks = Ranks();
  if (!inventory || !ranks) return;
  const float share = UserRank::GetExperiencePercentRewardForRewardAd();
  const int before = inventory->UserExperience();
  const int index = ranks->GetRankIndexByExperience(before);
  // The small margin keeps float noise (0.1 x 10 = 1.0000001) from paying one more point.
  const int bonus =
      std::max(0, engine::ClampedInt(std::ceil(static_cast<double>(share) * ranks->GetExperienceToRank(index + 1) - 1e-4)));
  // Summed as double, since an int addition could overflow near the top of the range before the
  // clamp saw it.
  const int total = engine::ClampedInt(static_cast<double>(before) + bonus);
  // Stored before the animation starts, so closing the view midway does not cost the player the
  // points.
  inventory->UserExperience(total);
  const int newIndex = ranks->GetRankIndexByExperience(total);
  const bool upped = newIndex > index;

  for (auto* button : {rewardAdButton, skipAdButton}) SetInteractable(button, false);
  for (auto* group : {rewardAdButtonCanvasGroup, skipAdButtonCanvasGroup}) {
    Fade(group, 0.0f, durationFadeInRewardAdButton * 0.5f, false)->OnComplete([group] { SetGroupActive(group, false); });
  }

  UserRankView* badge = previousRank;
  const float from = badge ? badge->GetProgressPercent() : 0.0f;
  // A rise fills the bar to its end once, however far the total overshoots; otherwise the total is
  // measured against the same next rank the bonus was based on.
  const float to = upped ? 1.0f : ranks->GetPercentToRank(total, index + 1);
  engine::Tweens::Float(from, to, durationFillPercent, [badge](float v) {
    if (badge) badge->SetProgressValue(v);
  })->SetOwner(this)->OnComplete([this, upped, newIndex] {
    if (!upped) {
      ShowNextButton();
      return;
    }
    if (messageLabel) messageLabel->SetText(rankWasUppedMessage);
    BeginSecondPhaseAnimation(true);
    KivAdsManager::OnRankUpgrade(std::to_string(newIndex));
  });
}

}  // namespace plenora
