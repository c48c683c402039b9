#pragma once
// The preview of the room's best reward, above the chests.
#include <cstdint>

#include "engine/core/Component.h"
#include "meta/complete/RewardType.h"

namespace plenora {

namespace engine {
class Node;
class Text;
}  // namespace engine

class UIChestsRoomBestRewardView : public engine::Component {
 public:
  engine::Node* hintsReward = nullptr;
  engine::Text* hintsLabel = nullptr;
  engine::Node* gemsReward = nullptr;
  engine::Text* gemsLabel = nullptr;

  RewardType GetRewardType() const { return rewardType_; }
  std::int32_t RewardCount() const { return rewardCount_; }
  // Gems or hints show their root and amount; any other type leaves the view as it was.
  void SetReward(RewardType type, std::int32_t count);

 private:
  RewardType rewardType_ = RewardType::None;
  std::int32_t rewardCount_ = 0;
};

}  // namespace plenora
