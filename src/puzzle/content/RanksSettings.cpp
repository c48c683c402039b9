/*
 * Fills the rank tables from JSON, rejecting negative entries, and answers reward lookups by
 * holding the rank index inside the table.
 */
#include "puzzle/content/RanksSettings.h"

#include <algorithm>

#include "puzzle/content/JsonFields.h"

namespace plenora {
namespace {

template <typename T>
T AtRank(const std::vector<T>& table, int indexRank) {
  // Has to come before the clamp: an empty table would make last -1, and std::clamp is undefined
  // when the upper bound is below the lower.
  if (table.empty()) return T{};
  const auto last = static_cast<int>(table.size()) - 1;
  // With three entries last is 2, so rank 5 reads entry 2 and rank -1 reads entry 0.
  return table[static_cast<std::size_t>(std::clamp(indexRank, 0, last))];
}

}  // namespace

int RanksSettings::GetRewardSizeByPuzzleOnRank(int indexRank) const { return AtRank(rewardForPuzzleOnRank, indexRank); }

float RanksSettings::GetRewardSizeByAdVideoOnRank(int indexRank) const {
  return AtRank(rewardForAdVideoOnRank, indexRank);
}

void from_json(const nlohmann::json& json, RanksSettings& settings) {
  content_json::RequireObject(json, "ranks settings");
  content_json::ReadOptional(json, "rewardForPuzzleOnRank", settings.rewardForPuzzleOnRank);
  content_json::ReadOptional(json, "rewardForAdVideoOnRank", settings.rewardForAdVideoOnRank);
  content_json::ReadOptional(json, "rankExperienceRequired", settings.rankExperienceRequired);
  const auto negative = [](const auto& table) { return std::any_of(table.begin(), table.end(), [](auto v) { return v < 0; }); };
  // The tables are already assigned here, so after a throw settings still holds the rejected
  // values.
  if (negative(settings.rewardForPuzzleOnRank) || negative(settings.rewardForAdVideoOnRank) ||
      negative(settings.rankExperienceRequired)) {
    throw nlohmann::json::type_error::create(302, "ranks settings hold a negative experience", &json);
  }
}

}  // namespace plenora
