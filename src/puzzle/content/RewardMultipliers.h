#pragma once
// The cells of the gem multiplier panel ("reward_multipliers"), read once by the content manager.
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace plenora {

struct RewardMultipliers {
  std::vector<float> multipliers{2, 3, 4, 3, 2};

  int MultipliersCount() const { return static_cast<int>(multipliers.size()); }
  // 1 (the plain reward) for an index outside the row.
  float GetMultiplier(int index) const;
  const std::vector<float>& GetMultipliers() const { return multipliers; }
};

void from_json(const nlohmann::json& json, RewardMultipliers& multipliers);

}  // namespace plenora
