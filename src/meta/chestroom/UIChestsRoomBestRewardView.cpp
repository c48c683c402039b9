/*
 * Shows a reward as either gems or hints, switching one root on and the other off.
 */
#include "meta/chestroom/UIChestsRoomBestRewardView.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Text.h"

namespace plenora {

void UIChestsRoomBestRewardView::SetReward(RewardType type, std::int32_t count) {
  rewardType_ = type;
  rewardCount_ = count;
  // The getters already return the new values here, even though the display keeps the old ones.
  if (type != RewardType::Gems && type != RewardType::Hints) return;
  const bool gems = type == RewardType::Gems;
  if (gemsReward) gemsReward->SetActive(gems);
  if (hintsReward) hintsReward->SetActive(!gems);
  engine::Text* label = gems ? gemsLabel : hintsLabel;
  if (label) label->SetText(std::to_string(count));
}

}  // namespace plenora
