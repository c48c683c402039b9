#pragma once
// The weighted draw among reward entries.
#include <functional>
#include <optional>
#include <vector>

#include "meta/complete/RewardEntry.h"

namespace plenora {

class Rewards {
 public:
  Rewards() = delete;

  // r is drawn uniformly in [0, total weight], both ends included, and the first entry whose
  // running total reaches r wins; so a weight-0 entry at the head wins only on a draw of exactly 0.
  // Nothing for an empty list.
  static std::optional<RewardEntry> GetWeightedReward(const std::vector<WeightedRewardEntry>& entries);
  // The same with the draw given: `draw(total)` answers r in [0, total].
  static std::optional<RewardEntry> GetWeightedReward(const std::vector<WeightedRewardEntry>& entries,
                                                      const std::function<float(float total)>& draw);
};

}  // namespace plenora
