#pragma once
// The big gift, opened after the first completion of a gift level: a closed box that a video
// opens. It pays gems or hints drawn from "big_gift_rewards" once the box has opened; the player
// leaves with got-it, or declines with no-thanks before opening and gets nothing.
#include <string>

#include "engine/task/Task.h"
#include "frame/ui/UIScreen.h"
#include "meta/biggift/BigGiftState.h"
#include "meta/complete/RewardEntry.h"
#include "services/advertising/AdvertisingTypes.h"

namespace plenora {

namespace engine {
class Animator;
}

class BigGift;
class MoneyDefaultCounter;
class NoThanksButton;
class RewardedButton;
class SimpleAnimatedButton;

class UIBigGiftScreen : public UIScreen {
 public:
  static constexpr const char* kRewardsKey = "big_gift_rewards";
  // The show clip's moments to bring in the box and the buttons.
  static constexpr const char* kShowGiftEvent = "BigGift_OnShowGift";
  static constexpr const char* kShowButtonsEvent = "BigGift_OnShowButtons";
  static constexpr float kNoThanksDelay = 4.0f;

  MoneyDefaultCounter* moneyCounter = nullptr;  // follows no money notifications: the gems fly in
  BigGift* bigGift = nullptr;
  RewardedButton* rewardedButton = nullptr;
  SimpleAnimatedButton* gotItButton = nullptr;
  NoThanksButton* noThanksButton = nullptr;
  engine::Animator* animator = nullptr;  // "Show", "Hide", "Open"

  UIBigGiftScreenState State() const { return state_; }

  void Show();
  void Hide();
  void Complete();
  engine::Task<void> AwaitShow();
  engine::Task<void> AwaitCompletion();
  engine::Task<void> AwaitHide();
  engine::Task<void> AwaitState(UIBigGiftScreenState state);
  // Drawn from "big_gift_rewards", read anew at every draw; 100 gems when it yields nothing.
  static RewardEntry GetReward();
  // Gems flying out of the box for a reward of `amount`.
  static int FlyingGemsCount(int amount);

 protected:
  void Awake() override;
  void OnClipEnded(const std::string& eventName) override;
  void OnDestroy() override;

 private:
  void ShowButtons();
  void OnVideo(RewardedVideoResult result);
  engine::Task<void> OpenGift();
  void Subscribe(bool subscribe);

  UIBigGiftScreenState state_ = UIBigGiftScreenState::Hidden;
  bool subscribed_ = false;
  bool opening_ = false;
};

}  // namespace plenora
