#pragma once
// Rewards as the gift screens read them from remote JSON: {"type": "Gems", "amount": 30,
// "weight": 2}. Weights are relative and need not add up to anything.
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "meta/complete/RewardType.h"

namespace plenora {

struct RewardEntry {
  RewardEntry() = default;
  RewardEntry(RewardType type, std::int32_t amount) : type(type), amount(amount) {}

  RewardType type = RewardType::None;
  std::int32_t amount = 0;

  bool operator==(const RewardEntry&) const = default;
};

struct WeightedRewardEntry : RewardEntry {
  WeightedRewardEntry() = default;
  WeightedRewardEntry(RewardType type, std::int32_t amount, float weight) : RewardEntry(type, amount), weight(weight) {}

  float weight = 0.0f;
};

// "type" and "amount" are required; a missing "weight" counts as 0.
void from_json(const nlohmann::json& json, RewardEntry& entry);
void from_json(const nlohmann::json& json, WeightedRewardEntry& entry);

}  // namespace plenora
