#include "meta/complete/Rewards.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "engine/random/Random.h"

namespace plenora {

std::optional<RewardEntry> Rewards::GetWeightedReward(const std::vector<WeightedRewardEntry>& entries) {
  return GetWeightedReward(entries, [](float total) {
    // Weights that are all zero draw 0, and the first entry wins.
    if (!(total > 0.0f)) return 0.0f;
    // The upper end is part of the range.
    const float upper = std::nextafter(total, std::numeric_limits<float>::max());
    return std::min(total, std::uniform_real_distribution<float>(0.0f, upper)(engine::Random::Engine()));
  });
}

std::optional<RewardEntry> Rewards::GetWeightedReward(const std::vector<WeightedRewardEntry>& entries,
                                                      const std::function<float(float total)>& draw) {
  // Summed in double: remote weights near the float limit must not add up to infinity.
  double total = 0.0;
  for (const auto& entry : entries) total += entry.weight;
  const double r = draw(static_cast<float>(std::min(total, static_cast<double>(std::numeric_limits<float>::max()))));
  double running = 0.0;
  for (const auto& entry : entries) {
    running += entry.weight;
    if (r <= running) return static_cast<const RewardEntry&>(entry);
  }
  if (entries.empty()) return std::nullopt;
  return static_cast<const RewardEntry&>(entries.back());  // a draw past the total by rounding
}

}  // namespace plenora
