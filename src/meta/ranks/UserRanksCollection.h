#pragma once
// The ranks of the game, ordered by rising experienceRequired, and the arithmetic every rank view
// derives its numbers from. The rank itself is never stored: only the experience total is.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "meta/ranks/UserRank.h"

namespace plenora {

struct RanksSettings;

class UserRanksCollection {
 public:
  // A new collection: ten ranks from "Beginner" (0) to "Demiurge" (10), no icons.
  UserRanksCollection();
  explicit UserRanksCollection(std::vector<UserRank> ranks) : ranks(std::move(ranks)) {}

  std::vector<UserRank> ranks;

  int RanksCount() const { return static_cast<int>(ranks.size()); }
  // The last index whose threshold the total reaches; 0 when none does.
  int GetRankIndexByExperience(int experience) const;
  // Null when no rank qualifies.
  const UserRank* GetRankByExperience(int experience) const;
  // An index past the end gives the last rank, a negative one the first.
  const UserRank& GetRankByIndex(int index) const;
  // The experience of the step that ends at rankIndex.
  int GetExperienceToRank(int rankIndex) const;
  // How far the total has gone through the step that ends at indexRank, in [0, 1].
  float GetPercentToRank(int experience, int indexRank) const;

  // The "ranksCollection" record of the settings asset `settingsName`. A missing or unreadable
  // record (or an empty list) is logged and answers the new collection.
  static std::shared_ptr<UserRanksCollection> Load(const std::string& settingsName = "GlobalSettings");

 private:
  int Required(int index) const { return GetRankByIndex(index).experienceRequired; }
};

// Throws nlohmann::json exceptions on a record that is not a ranks collection.
void from_json(const nlohmann::json& json, UserRanksCollection& collection);

// The remote tuning of the thresholds: rank k takes rankExperienceRequired[k] for as many
// entries as both have.
void ModifyRanksCollection(const RanksSettings& settings, UserRanksCollection& collection);

}  // namespace plenora
