/*
 * Loads the multiplier row from JSON and looks up single cells with a bounds check: with the
 * built-in five, index 4 gives 2 and index 5 gives 1.
 */
#include "puzzle/content/RewardMultipliers.h"

#include "puzzle/content/JsonFields.h"

namespace plenora {

float RewardMultipliers::GetMultiplier(int index) const {
  if (index < 0 || index >= MultipliersCount()) return 1.0f;
  return multipliers[static_cast<std::size_t>(index)];
}

void from_json(const nlohmann::json& json, RewardMultipliers& multipliers) {
  content_json::RequireObject(json, "reward multipliers");
  content_json::ReadOptional(json, "multipliers", multipliers.multipliers);
}

}  // namespace plenora
