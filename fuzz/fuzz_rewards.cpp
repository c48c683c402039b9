// Reward entries ({"type", "amount", "weight"}) arrive from remote configuration: any value
// converts or is refused, and a draw among the entries answers one of them.
#include <vector>

#include "meta/complete/RewardEntry.h"
#include "meta/complete/Rewards.h"
#include "services/remoteconfig/RemoteValueConversion.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace plenora;
  fuzz::Quiet();
  nlohmann::ordered_json token = nlohmann::ordered_json::parse(data, data + size, nullptr, false);
  if (token.is_discarded()) token = std::string(fuzz::Text(data, size));
  RewardEntry single;
  TryConvertValue(token, RemoteValueTarget::Of(single));
  std::vector<WeightedRewardEntry> entries;
  if (!TryConvertValue(token, RemoteValueTarget::Of(entries))) return 0;
  for (const float share : {0.0f, 0.5f, 1.0f}) {
    const auto reward = Rewards::GetWeightedReward(entries, [share](float total) { return total * share; });
    if (entries.empty() != !reward.has_value()) std::abort();
  }
  Rewards::GetWeightedReward(entries);
  return 0;
}
