#pragma once
// Builders of the reward pieces that screens place in their own layouts. Each builds under
// `parent` and answers the piece's component; position it through its node's transform.
#include "engine/core/Vec2.h"

namespace plenora {

namespace engine {
class Node;
}

class MoneyDefaultCounter;
class MoneyRewardInCompletePuzzle;
class UpdatedUserRankView;
class UserRankView;

namespace rewards_parts {

// A rank badge (icon, name, bar with percent) of `size`, anchored at the parent's centre; it
// shows the stored experience's rank as soon as it wakes.
UserRankView* BuildUserRankView(engine::Node& parent, engine::Vec2 size = {640, 200});

// The rank step, stretched over `parent` and built inactive: activate its node, then call one of
// BeginAnimationFillProgressBar / BeginAnimationNewRank. Buttons "NextButton", "RewardAdButton",
// "SkipAdButton".
UpdatedUserRankView* BuildUpdatedUserRankView(engine::Node& parent);

// A gem counter pill (gem icon and number), 300 x 110, anchored at the parent's centre.
// `subscribeUpdates` off for screens that fly already credited payments into it.
MoneyDefaultCounter* BuildMoneyCounter(engine::Node& parent, bool subscribeUpdates);

// The gem multiplier panel, stretched over `parent` and hidden until ShowReward. Its flights go
// into `moneyCounter` (a counter with subscribeUpdates off); when both share `parent` the panel
// is put just below the counter, so the flying gems pass over the card. Buttons
// "MultiplyButton", "FreeButton", "CancelButton".
MoneyRewardInCompletePuzzle* BuildMultiplierPanel(engine::Node& parent, MoneyDefaultCounter* moneyCounter);

}  // namespace rewards_parts
}  // namespace plenora
