#pragma once
// One chest of the chest room. A tap asks the grid; once the grid gives it a reward it pays at
// once, plays "Open", bursts its particles at the clip's "explosion" and, at "opened", shows
// what it held and tells the grid.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/anim/IAnimatorEventListener.h"
#include "engine/core/Component.h"
#include "meta/complete/RewardType.h"

namespace plenora {

namespace engine {
class Animator;
class Button;
class Node;
class Particles;
class Text;
}  // namespace engine

class UIChestRoomRewardCell : public engine::Component, public engine::IAnimatorEventListener {
 public:
  static constexpr const char* kOpenedEvent = "opened";
  static constexpr const char* kExplosionEvent = "explosion";

  engine::Node* hintsReward = nullptr;
  engine::Text* hintsLabel = nullptr;
  engine::Node* gemsReward = nullptr;
  engine::Text* gemsLabel = nullptr;
  engine::Particles* openParticles = nullptr;
  engine::Animator* animator = nullptr;  // on the cell's node: triggers "Idle", "Open"
  engine::Button* button = nullptr;      // starts non-interactable
  engine::Node* bestMark = nullptr;      // shown with the reward of the room's best chest

  std::function<void(UIChestRoomRewardCell&)> OnClick;
  std::function<void(UIChestRoomRewardCell&)> OnOpened;

  RewardType GetRewardType() const { return rewardType_; }
  std::int32_t RewardCount() const { return rewardCount_; }
  bool IsOpened() const { return isOpened_; }

  void SetReward(RewardType type, std::int32_t count);
  // This chest holds the room's best reward.
  void MarkBest() { isBest_ = true; }
  // Pays the reward into the save file, marks the chest opened and opens it.
  void ReceiveReward();
  void ShowReward();
  // Ready for taps: interactable, idling.
  void Idle();

  void OnAnimatorEvent(const std::string& name) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Clicked();
  void SetInteractable(bool interactable);

  RewardType rewardType_ = RewardType::None;
  std::int32_t rewardCount_ = 0;
  bool isOpened_ = false;
  bool isBest_ = false;
  bool subscribed_ = false;
};

}  // namespace plenora
