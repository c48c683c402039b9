#pragma once
// The chest room, opened after a first completion that leaves the player with three keys: each
// key opens one chest, which pays at once; when the keys are spent a video gives three more, or
// the player leaves. The room completes when the player declines or every chest is open; the
// level-complete screen then takes the player back to the map and hides the room.
#include <string>

#include "engine/task/Task.h"
#include "frame/ui/UIScreen.h"
#include "meta/chestroom/UIChestsRoomScreenState.h"
#include "services/advertising/AdvertisingTypes.h"

namespace plenora {

namespace engine {
class Animator;
}

class MoneyDefaultCounter;
class NoThanksButton;
class RewardedButton;
class UIChestRoomGrid;
class UIChestRoomKeys;
class UIChestRoomRewardCell;
class UIChestsRoomBestRewardView;

class UIChestRoomScreen : public UIScreen {
 public:
  // The show clip's moment to invite the player to tap the chests.
  static constexpr const char* kTapHintEvent = "ChestRoom_OnShowTapHint";
  static constexpr float kNoThanksDelay = 4.0f;

  UIChestsRoomBestRewardView* bestRewardView = nullptr;
  MoneyDefaultCounter* moneyCounter = nullptr;  // follows no money notifications: the gems fly in
  UIChestRoomKeys* keys = nullptr;
  UIChestRoomGrid* grid = nullptr;
  RewardedButton* keysRewardedButton = nullptr;
  NoThanksButton* noThanksButton = nullptr;
  engine::Animator* tapOnChestsAnimator = nullptr;  // "Show", "Hide"
  engine::Animator* animator = nullptr;             // "Show", "Hide"
  bool isTapOnChestsShown = false;

  UIChestsRoomScreenState State() const { return state_; }

  void Show();
  void Hide();
  engine::Task<void> AwaitShow();
  engine::Task<void> AwaitCompletion();
  engine::Task<void> AwaitHide();

  // Gems flying out of a gem chest of `amount`.
  static int FlyingGemsCount(int amount);

 protected:
  void Awake() override;
  void Update(float deltaTime) override;
  void OnClipEnded(const std::string& eventName) override;
  void OnDestroy() override;

 private:
  engine::Task<void> AwaitState(UIChestsRoomScreenState state);
  void OnShown();
  void OnCellOpened(UIChestRoomRewardCell& cell);
  void OfferMoreKeys();
  void OnKeysVideo(RewardedVideoResult result);
  void OnNoThanks();
  void Complete();
  void Subscribe(bool subscribe);

  UIChestsRoomScreenState state_ = UIChestsRoomScreenState::Hidden;
  bool subscribed_ = false;
  bool offeringKeys_ = false;
  bool noThanksOffered_ = false;
  bool completing_ = false;
  float completeIn_ = 0.0f;
};

}  // namespace plenora
