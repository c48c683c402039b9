#pragma once
// The gift box of the big gift screen: it appears, and opens on a reward, showing what it held
// and playing its effects once its "Open" clip reports opened.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/IAnimatorEventListener.h"
#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "meta/biggift/BigGiftState.h"
#include "meta/complete/RewardType.h"

namespace plenora {

namespace engine {
class Animator;
class Node;
class Particles;
class Text;
}  // namespace engine

class BigGift : public engine::Component, public engine::IAnimatorEventListener {
 public:
  static constexpr const char* kOpenedEvent = "Animator_OnOpened";

  std::vector<engine::Particles*> openEffects;
  engine::Node* gemsRewardRoot = nullptr;
  engine::Text* gemsRewardLabel = nullptr;
  engine::Node* hintsRewardRoot = nullptr;
  engine::Text* hintsRewardLabel = nullptr;
  engine::Animator* animator = nullptr;  // on the box's node: "Show", "Open"

  BigGiftState State() const { return state_; }
  RewardType GetRewardType() const { return rewardType_; }
  std::int32_t RewardAmount() const { return rewardAmount_; }

  void Show();
  void Open(RewardType rewardType, std::int32_t amount);
  void SetReward(RewardType rewardType, std::int32_t amount);
  engine::Task<void> AwaitOpen();
  engine::Task<void> AwaitState(BigGiftState state);

  void OnAnimatorEvent(const std::string& name) override;

 protected:
  void Awake() override;

 private:
  void Opened();

  BigGiftState state_ = BigGiftState::Hidden;
  RewardType rewardType_ = RewardType::None;
  std::int32_t rewardAmount_ = 0;
};

}  // namespace plenora
