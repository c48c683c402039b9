#pragma once
// The screen between a finished picture and the level map: it shows the
// picture shrinking into its frame, announces the rewards and, on the next button, pays the gems
// and runs one road (the big gift, the chest room, or the gem multiplier and the rank progress)
// before the map comes back. Created fresh for each completed level; Show is its only entry point.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Vec2.h"
#include "engine/task/Task.h"
#include "engine/tween/AnimationCurve.h"
#include "frame/ui/UIScreen.h"
#include "meta/complete/LevelCompleteRules.h"
#include "meta/complete/LevelCompletion.h"
#include "puzzle/content/LevelPreset.h"
#include "puzzle/content/LevelType.h"
#include "services/advertising/AdvertisingTypes.h"

namespace plenora {

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class Node;
class Text;
}  // namespace engine

class MoneyDefaultCounter;
class MoneyRewardInCompletePuzzle;
class PuzzleView;
struct LevelConfig;
class RewardsViewComponent;
class UILevelCompleteScreenModelController;
class UpdatedUserRankView;
struct BannerStatusEvent;
struct PuzzleDestroyedEvent;

class UILevelCompleteScreen : public UIScreen {
 public:
  engine::Node* puzzleRoot = nullptr;
  engine::Text* levelLabel = nullptr;
  engine::Button* nextLevelButton = nullptr;
  engine::Text* nextLevelButtonLabel = nullptr;
  engine::Animator* animator = nullptr;
  UILevelCompleteScreenModelController* modelController = nullptr;
  UpdatedUserRankView* updateUserRankView = nullptr;
  MoneyRewardInCompletePuzzle* moneyReward = nullptr;
  std::vector<engine::CanvasGroup*> canvasGroupsMainElements;
  MoneyDefaultCounter* moneyCounter = nullptr;
  RewardsViewComponent* rewardsView = nullptr;
  std::vector<engine::Node*> particles;
  float zoomOutDuration = 0.5f;
  engine::AnimationCurve zoomOutCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  std::string previouslyCompletedLevelButtonText;

  // `completion` was recorded before the screen was made (LevelCompletion::Record).
  void Show(const LevelPreset& levelPreset, plenora::LevelType levelType, const LevelCompletion& completion);
  void Hide();

  const LevelPreset& Level() const { return level_; }
  plenora::LevelType LevelType() const { return levelType_; }
  bool IsCompletedBefore() const { return isCompletedBefore_; }
  bool IsGetGift() const { return isGetGift_; }
  bool IsRankWasUpped() const { return isRankWasUpped_; }
  int UpdatedExperience() const { return updatedExperience_; }
  float PreviousRankPercent() const { return previousRankPercent_; }
  float UpdatedRankPercent() const { return updatedRankPercent_; }
  // The text put before "关" on the title: the level's number, empty outside the progression.
  const std::string& LevelNumberText() const { return levelNumberText_; }

  void NextLevelButton_OnClick();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnClipEnded(const std::string& eventName) override;

 private:
  // Opening.
  void ShowRewards(const LevelConfig* config);
  engine::Task<void> OpenAfterFrame();
  void TransferPuzzle();
  void ShowPicture();
  void KeepPictureOf(PuzzleView& view);
  void OnPuzzleDestroyed(const PuzzleDestroyedEvent&);
  void OnBannerStatus(const BannerStatusEvent&);
  void ApplyBannerOffset();

  // After the next button.
  engine::Task<void> GiftSequence();
  template <class TScreen>
  engine::Task<void> RunChildScreen(const char* what);
  void HideUnderChild();
  void ShowAgain();
  engine::Task<void> RewardsAndRanksSequence();
  engine::Task<void> AcquireGemsReward();
  void TryShowRanks();
  void StoreUpdatedExperience();
  void FadeOutMainElements(bool isDisableAfter, std::function<void()> onCompleted);
  void DisableMainElements();
  void NextLevelFlow();
  void OnCollectionEntered(bool entered);
  static void OnInterstitialResult(InterstitialResult result);

  LevelPreset level_;
  plenora::LevelType levelType_ = plenora::LevelType::Default;
  LevelCompleteTuning tuning_;
  bool isCompletedBefore_ = false;
  bool isGetGift_ = false;
  bool isRankWasUpped_ = false;
  int updatedExperience_ = 0;
  float previousRankPercent_ = 0.0f;
  float updatedRankPercent_ = 0.0f;
  std::string levelNumberText_;

  engine::Handle<PuzzleView> puzzleView_;
  bool subscribedPuzzle_ = false;
  bool subscribedBanner_ = false;
  bool nextPressed_ = false;
  bool leaving_ = false;
  bool hasButtonPosition_ = false;
  engine::Vec2 buttonPosition_;
};

}  // namespace plenora
