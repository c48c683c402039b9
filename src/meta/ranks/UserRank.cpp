/*
 * Turns the player's stored experience into a rank index and reads what that rank earns from the
 * content's rank settings. Both rewards share one lookup, whose -1 is turned into a zero reward.
 */
#include "meta/ranks/UserRank.h"

#include "frame/director/Director.h"
#include "meta/ranks/UserRanksCollection.h"
#include "progress/Inventory.h"
#include "puzzle/content/ContentManager.h"

namespace plenora {
namespace {
// -1 when there is no game to ask.
int CurrentRankIndex() {
  const auto* settings = Director::GlobalSettings();
  const auto* ranks = settings ? settings->RanksCollection() : nullptr;
  const auto* inventory = Director::Inventory();
  // Content is tested here although this function does not use it, because both callers
  // dereference it once the index is not negative.
  if (!ranks || !inventory || !Director::Content()) return -1;
  return ranks->GetRankIndexByExperience(inventory->UserExperience());
}
}  // namespace

int UserRank::GetExperienceRewardForPuzzle() {
  const int index = CurrentRankIndex();
  return index < 0 ? 0 : Director::Content()->RanksSettings().GetRewardSizeByPuzzleOnRank(index);
}

float UserRank::GetExperiencePercentRewardForRewardAd() {
  const int index = CurrentRankIndex();
  return index < 0 ? 0.0f : Director::Content()->RanksSettings().GetRewardSizeByAdVideoOnRank(index);
}

}  // namespace plenora
