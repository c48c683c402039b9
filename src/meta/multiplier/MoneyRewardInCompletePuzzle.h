#pragma once
// The gem multiplier panel of the level-complete screen: stop the swinging arrow and watch a
// video to multiply the level's gems, or take them plain. It credits the gems, flies them into
// the counter and hands back once.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"

namespace plenora {

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

class MoneyDefaultCounter;
class MoneyMultiplierComponent;
class MoneyRewardCounter;

class MoneyRewardInCompletePuzzle : public engine::Component {
 public:
  static constexpr const char* kFirstTimeOpenScreenKey = "IsFirstTimeOpenScreen";

  MoneyDefaultCounter* moneyCounter = nullptr;
  MoneyRewardCounter* rewardCounter = nullptr;
  MoneyMultiplierComponent* multiplier = nullptr;
  std::string multiplyLabelFormat = "x{0}";
  engine::CanvasGroup* multiplyButton = nullptr;
  engine::CanvasGroup* freeButton = nullptr;
  engine::CanvasGroup* cancelButton = nullptr;
  engine::CanvasGroup* root = nullptr;
  engine::Text* multiplyButtonLabel = nullptr;
  engine::Text* freeButtonLabel = nullptr;
  float durationFadeIn = 0.5f;
  float delayShowCancelButton = 2.0f;

  int rewardSize = 0;
  std::function<void()> onCompletedRewardView;
  bool isAnyButtonTouched = false;

  // True until the first panel of the install has opened ("IsFirstTimeOpenScreen" is 0 or absent).
  static bool IsFirstTimeOpenScreen();
  // Stores the negation and flushes the store at once.
  static void IsFirstTimeOpenScreen(bool value);
  // How many gems fly for a transfer of `reward`: at most 50.
  static int FlyingGemsCount(int reward);
  // Whole gems for a multiplied value, rounded up.
  static int RoundedUp(double value);

  void ShowReward(int reward, const std::vector<float>& multipliers, std::function<void()> onCompletedRewardView);
  void OnClickMultiplyButton();
  void OnClickFreeButton();
  void OnClickCancelButton();

 protected:
  void Awake() override;
  void Update(float deltaTime) override;
  void OnDestroy() override;

 private:
  engine::Button* ButtonOf(engine::CanvasGroup* group) const;
  void SetButtonInteractable(engine::CanvasGroup* group, bool interactable);
  engine::TweenPtr Fade(engine::CanvasGroup* group, float to, float duration);
  void OnMultiplyVideoClosed(bool success);
  void PayMultipliedReward();
  engine::Task<void> EmitTransferMoney();
  void StopArrow();
  bool transferStarted_ = false;
  bool freeTaken_ = false;
  // The multiplier the player took, read when the arrow stopped; 0 while it still swings.
  float takenMultiplier_ = 0.0f;
};

}  // namespace plenora
