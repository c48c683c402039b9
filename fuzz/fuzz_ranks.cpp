// The ranks tuning ("ranks_settings") arrives from remote configuration and retunes the ranks
// collection: any value converts or is refused, and the ranks read from it stay in order.
#include <limits>

#include "meta/ranks/UserRanksCollection.h"
#include "puzzle/content/RanksSettings.h"
#include "services/remoteconfig/RemoteValueConversion.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace plenora;
  fuzz::Quiet();
  nlohmann::ordered_json token = nlohmann::ordered_json::parse(data, data + size, nullptr, false);
  if (token.is_discarded()) token = std::string(fuzz::Text(data, size));
  RanksSettings settings;
  if (!TryConvertValue(token, RemoteValueTarget::Of(settings))) return 0;
  UserRanksCollection ranks;
  ModifyRanksCollection(settings, ranks);
  for (int rank = -1; rank <= ranks.RanksCount() + 1; ++rank) {
    settings.GetRewardSizeByPuzzleOnRank(rank);
    settings.GetRewardSizeByAdVideoOnRank(rank);
    ranks.GetExperienceToRank(rank);
    for (const int experience : {std::numeric_limits<int>::min(), -1, 0, 1, 150, std::numeric_limits<int>::max()}) {
      const float percent = ranks.GetPercentToRank(experience, rank);
      if (!(percent >= 0.0f && percent <= 1.0f)) std::abort();
      ranks.GetRankIndexByExperience(experience);
    }
  }
  return 0;
}
