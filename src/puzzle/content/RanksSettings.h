#pragma once
// Remote tuning of the player ranks ("ranks_settings"), read once by the content manager.
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace plenora {

struct RanksSettings {
  std::vector<int> rewardForPuzzleOnRank;     // experience per completed level, by rank index
  std::vector<float> rewardForAdVideoOnRank;  // share of the step given by a video, by rank index
  std::vector<int> rankExperienceRequired;    // replaces the ranks' thresholds from rank 0 on

  // The last entry serves every higher rank; an empty table gives 0.
  int GetRewardSizeByPuzzleOnRank(int indexRank) const;
  float GetRewardSizeByAdVideoOnRank(int indexRank) const;
};

void from_json(const nlohmann::json& json, RanksSettings& settings);

}  // namespace plenora
