// The gem multiplier cells ("reward_multipliers") arrive from remote configuration: any value
// converts or is refused, and every cell gives a payable number of gems and a label.
#include "meta/multiplier/MoneyRewardInCompletePuzzle.h"
#include "puzzle/content/RewardMultipliers.h"
#include "services/remoteconfig/RemoteValueConversion.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace plenora;
  fuzz::Quiet();
  nlohmann::ordered_json token = nlohmann::ordered_json::parse(data, data + size, nullptr, false);
  if (token.is_discarded()) token = std::string(fuzz::Text(data, size));
  RewardMultipliers multipliers;
  if (!TryConvertValue(token, RemoteValueTarget::Of(multipliers))) return 0;
  for (int cell = -1; cell <= multipliers.MultipliersCount(); ++cell) {
    const float multiplier = multipliers.GetMultiplier(cell);
    MoneyRewardInCompletePuzzle::RoundedUp(multiplier);
    for (const int reward : {0, 10, 2'000'000'000}) {
      if (MoneyRewardInCompletePuzzle::RoundedUp(static_cast<double>(multiplier) * reward) < 0) std::abort();
    }
  }
  return 0;
}
