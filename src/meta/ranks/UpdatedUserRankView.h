#pragma once
// The rank step of the level-complete screen: the old badge fills toward the next rank, a new
// rank takes its place with particles, and a rewarded video may add a share of the step.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace plenora {

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Particles;
class Text;
}  // namespace engine

class UserRankView;

class UpdatedUserRankView : public engine::Component {
 public:
  UserRankView* previousRank = nullptr;
  UserRankView* updatedUserRank = nullptr;
  engine::Button* nextButton = nullptr;
  engine::Button* rewardAdButton = nullptr;
  engine::Button* skipAdButton = nullptr;
  engine::Image* updatedIconTint = nullptr;
  std::string rankWasUppedMessage;
  std::string rankChangedMessage;
  engine::Text* messageLabel = nullptr;
  engine::Particles* particles = nullptr;
  int particlesBurst = 80;

  engine::CanvasGroup* updatedIconCanvasGroup = nullptr;
  engine::CanvasGroup* updatedNameCanvasGroup = nullptr;
  engine::CanvasGroup* updatedProgressLabelCanvasGroup = nullptr;
  engine::CanvasGroup* updatedProgressBarCanvasGroup = nullptr;
  engine::CanvasGroup* nextButtonCanvasGroup = nullptr;
  engine::CanvasGroup* mainCanvasGroup = nullptr;
  engine::CanvasGroup* rewardAdButtonCanvasGroup = nullptr;
  engine::CanvasGroup* skipAdButtonCanvasGroup = nullptr;

  float durationFadeInPreviousRank = 0.5f;
  float durationFillPercent = 0.5f;
  float durationFadeInElements = 0.5f;
  float mainDurationFadeOut = 0.2f;
  float durationFadeInRewardAdButton = 0.3f;
  float durationFadeInSkipAdButton = 0.3f;
  float delayFadeInSkipAdButton = 0.5f;

  std::function<void()> onClickNext;

  // No new rank: the bar fills from `percentFrom` to `percentTo`; then `onCompletedAnimation`
  // (the caller stores the experience) and the video offer.
  void BeginAnimationFillProgressBar(float percentFrom, float percentTo, std::function<void()> onCompletedAnimation,
                                     std::function<void()> onClickNext, bool isRankWasUpped);
  // A new rank: the bar fills up; then `onCompletedPreviousView` and the new badge.
  void BeginAnimationNewRank(float percent, std::function<void()> onCompletedPreviousView,
                             std::function<void()> onClickNext, bool isRankWasUpped);

  void NextButton_OnClick();
  void RewardAdButton_OnClick();
  void SkipAdButton_OnClick();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void PrepareMessage(bool isRankWasUpped, std::function<void()> onClickNext);
  void PrepareUpdatedElements();
  void FillPreviousRank(float from, float to, std::function<void()> onFilled);
  void BeginSecondPhaseAnimation(bool isRankWasUpped);
  void ShowNextButton();
  void ShowRewardVideoButtons();
  void ApplyReward();
  void RefreshUpdatedRank(bool isRankWasUpped);
  void FadeOutAndLeave();
  engine::TweenPtr Fade(engine::CanvasGroup* group, float to, float duration, bool linear = true);
  void After(float seconds, std::function<void()> action);
};

}  // namespace plenora
