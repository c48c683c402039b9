/*
 * Turns a remote JSON table into reward entries and adds rewards to a running total without
 * overflow. Trouble with the whole table, such as no configuration, a failed read or a value that
 * is no array, gives an empty list, while trouble with one entry drops that entry alone. Each
 * element is converted by the from_json overload for WeightedRewardEntry, whose exceptions are
 * caught per entry.
 */
#include "meta/complete/RemoteRewards.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "services/host/AppHost.h"
#include "services/remoteconfig/IRemoteConfig.h"

namespace plenora {
namespace {

std::vector<WeightedRewardEntry> ReadFrom(IRemoteConfig* remote, const std::string& key, const std::string& owner) {
  std::vector<WeightedRewardEntry> entries;
  if (!remote) return entries;
  nlohmann::json table;
  try {
    if (!remote->TryGetValue(key, table)) return entries;
  } catch (const std::exception& e) {
    engine::Log::Error("[" + owner + "] \"" + key + "\" could not be read: " + e.what());
    return entries;
  }
  if (!table.is_array()) {
    engine::Log::Warning("[" + owner + "] \"" + key + "\" is no array of rewards; using the default reward");
    return entries;
  }
  for (size_t i = 0; i < table.size(); ++i) {
    try {
      WeightedRewardEntry entry = table[i].get<WeightedRewardEntry>();
      // NaN compares false with everything, so `weight < 0` alone would let it through; isfinite
      // stops it along with infinity, before either can spoil a sum of weights.
      if (entry.amount < 0 || !std::isfinite(entry.weight) || entry.weight < 0.0f) {
        engine::Log::Warning("[" + owner + "] \"" + key + "\" entry " + std::to_string(i) +
                             " has a negative amount or weight; left out");
        continue;
      }
      entries.push_back(entry);
    } catch (const std::exception& e) {
      engine::Log::Warning("[" + owner + "] \"" + key + "\" entry " + std::to_string(i) + " is unreadable (" + e.what() +
                           "); left out");
    }
  }
  return entries;
}

}  // namespace

std::vector<WeightedRewardEntry> ReadRemoteRewards(const std::string& key, const std::string& owner) {
  // The host is asked for its configuration only once it is configured; until then a null pointer
  // leads to the empty list.
  IRemoteConfig* remote = AppHost::State() != AppHostState::NotConfigured ? AppHost::RemoteConfig() : nullptr;
  return ReadFrom(remote, key, owner);
}

int AddReward(int total, int amount) {
  // Added in 64 bits and then capped: 2147483600 plus 100 gives 2147483647 instead of wrapping to
  // a negative total.
  const long long sum = static_cast<long long>(total) + amount;
  return static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
}

}  // namespace plenora
