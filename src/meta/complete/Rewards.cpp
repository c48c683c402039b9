/*
 * Picks one entry by weight. The one-argument overload supplies a random draw; the other sums and
 * scans, so a fixed draw gives a repeatable pick.
 */
#include "meta/complete/Rewards.h"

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
  float total = 0.0f;
  for (const auto& entry : entries) total += entry.weight;
  const float r = draw(total);
  float running = 0.0f;
  for (const auto& entry : entries) {
    running += entry.weight;
    // Weights 2, 0 and 3 run to 2, 2 and 5: a draw of 2.5 takes the third.
    if (r <= running) return static_cast<const RewardEntry&>(entry);
  }
  return std::nullopt;
}

}  // namespace plenora
