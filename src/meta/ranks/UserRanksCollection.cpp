/*
 * Answers which rank an experience total reaches and how far it is through a step, by scanning a
 * list of thresholds. The list comes from built-in defaults, a JSON settings record or remote
 * tuning. Load starts from the defaults and ends with either a fully parsed record or the
 * defaults, so its result holds at least one rank. Lookups scan from the last rank down, so they
 * depend on thresholds that rise with the index.
 */
#include "meta/ranks/UserRanksCollection.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "puzzle/content/JsonFields.h"
#include "puzzle/content/RanksSettings.h"

namespace plenora {

UserRanksCollection::UserRanksCollection()
    : ranks{{"Beginner", 0, ""}, {"Apprentice", 2, ""}, {"Amateur", 3, ""},    {"Painter", 4, ""},
            {"Artist", 5, ""},   {"Creator", 6, ""},    {"Expert", 7, ""},     {"Master", 8, ""},
            {"Old master", 9, ""}, {"Demiurge", 10, ""}} {}

// With equal thresholds the later rank wins. In the default list a total of 1 gives index 0 and a
// total of 4 gives index 3.
int UserRanksCollection::GetRankIndexByExperience(int experience) const {
  for (int i = RanksCount() - 1; i >= 0; --i) {
    if (ranks[static_cast<std::size_t>(i)].experienceRequired <= experience) return i;
  }
  return 0;
}

// The result points into `ranks`, so replacing or resizing the vector invalidates it.
const UserRank* UserRanksCollection::GetRankByExperience(int experience) const {
  for (int i = RanksCount() - 1; i >= 0; --i) {
    if (ranks[static_cast<std::size_t>(i)].experienceRequired <= experience) return &ranks[static_cast<std::size_t>(i)];
  }
  return nullptr;
}

const UserRank& UserRanksCollection::GetRankByIndex(int index) const {
  static const UserRank kNoRank;
  // Must come before the clamp, whose upper bound would be -1 for an empty list.
  if (ranks.empty()) return kNoRank;
  return ranks[static_cast<std::size_t>(std::clamp(index, 0, RanksCount() - 1))];
}

// Thresholds come from remote tuning and may be anything: the differences are taken in 64 bits.
int UserRanksCollection::GetExperienceToRank(int rankIndex) const {
  // The first rank has no rank before it, so its own threshold is the whole step.
  if (rankIndex <= 0) return Required(rankIndex);
  const std::int64_t step = std::int64_t{Required(rankIndex)} - Required(rankIndex - 1);
  return static_cast<int>(std::clamp<std::int64_t>(step, INT32_MIN, INT32_MAX));
}

float UserRanksCollection::GetPercentToRank(int experience, int indexRank) const {
  const std::int64_t from = indexRank <= 0 ? 0 : Required(indexRank - 1);
  const std::int64_t span = Required(indexRank) - from;
  // An index past the last rank clamps both ends to that rank, so the span is 0 and the bar reads
  // full. In the default list a total of 1 toward index 1 is 1 / 2 = 0.5.
  if (span == 0) return 1.0f;
  return std::clamp(static_cast<float>(static_cast<double>(experience - from) / static_cast<double>(span)), 0.0f, 1.0f);
}

void from_json(const nlohmann::json& json, UserRank& rank) {
  content_json::RequireObject(json, "rank");
  content_json::ReadOptional(json, "name", rank.name);
  content_json::ReadOptional(json, "experienceRequired", rank.experienceRequired);
  if (rank.experienceRequired < 0) {
    throw nlohmann::json::type_error::create(302, "rank '" + rank.name + "' requires a negative experience", &json);
  }
  content_json::ReadOptional(json, "iconName", rank.iconName);
  std::string tint;
  content_json::ReadOptional(json, "iconTint", tint);
  if (!tint.empty() && !engine::Color::TryParseHex(tint, rank.iconTint))
    throw nlohmann::json::type_error::create(302, "iconTint '" + tint + "' is no #RRGGBB[AA] colour", &json);
}

void from_json(const nlohmann::json& json, UserRanksCollection& collection) {
  content_json::RequireObject(json, "ranks collection");
  // Parsed into a local list and moved over last, so a throw leaves the caller's ranks untouched.
  std::vector<UserRank> ranks;
  content_json::ReadOptional(json, "ranks", ranks);
  if (ranks.empty()) throw nlohmann::json::type_error::create(302, "a ranks collection needs at least one rank", &json);
  collection.ranks = std::move(ranks);
}

std::shared_ptr<UserRanksCollection> UserRanksCollection::Load(const std::string& settingsName) {
  auto collection = std::make_shared<UserRanksCollection>();
  nlohmann::json settings;
  if (!engine::Platform::Assets().TryLoadSettings(settingsName, settings) || !settings.is_object()) {
    engine::Log::Error("[Ranks] settings asset '" + settingsName + "' missing or unreadable; using the default ranks");
    return collection;
  }
  const auto record = settings.find("ranksCollection");
  if (record == settings.end()) {
    engine::Log::Warning("[Ranks] '" + settingsName + "' has no ranksCollection; using the default ranks");
    return collection;
  }
  try {
    record->get_to(*collection);
  } catch (const nlohmann::json::exception& e) {
    engine::Log::Error("[Ranks] ranksCollection of '" + settingsName + "' is unreadable (" + e.what() +
                       "); using the default ranks");
    *collection = UserRanksCollection();
  }
  return collection;
}

void ModifyRanksCollection(const RanksSettings& settings, UserRanksCollection& collection) {
  // Three tuned values against ten ranks change ranks 0 to 2 only; surplus values are ignored.
  const std::size_t count = std::min(settings.rankExperienceRequired.size(), collection.ranks.size());
  for (std::size_t i = 0; i < count; ++i) collection.ranks[i].SetExperienceRequired(settings.rankExperienceRequired[i]);
}

}  // namespace plenora
