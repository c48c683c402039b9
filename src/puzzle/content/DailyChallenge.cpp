/*
 * Reads one month of daily levels from JSON and answers which day a level id belongs to. A level's
 * day is simply its position in levelIds, so the order in the file is the calendar order.
 */
#include "puzzle/content/DailyChallenge.h"

#include <algorithm>

#include "puzzle/content/JsonFields.h"

namespace plenora {
namespace {

void ReadTicks(const nlohmann::json& json, const char* key, std::int64_t& ticks) {
  content_json::ReadOptional(json, key, ticks);
  // A missing date keeps the field's 0, which passes; a negative value or one above kMaxDateTicks
  // makes the whole month unreadable.
  if (ticks < 0 || ticks > kMaxDateTicks) {
    throw nlohmann::json::out_of_range::create(406, std::string(key) + " is outside the calendar", &json);
  }
}

}  // namespace

int DailyChallenge::GetDayIndex(const std::string& levelId) const {
  const auto it = std::find(levelIds.begin(), levelIds.end(), levelId);
  // The 0 for an absent id is also the answer for the month's first level, so only IsContainsId
  // tells the two apart.
  return it == levelIds.end() ? 0 : static_cast<int>(it - levelIds.begin());
}

bool DailyChallenge::IsContainsId(const std::string& levelId) const {
  return std::find(levelIds.begin(), levelIds.end(), levelId) != levelIds.end();
}

void from_json(const nlohmann::json& json, DailyChallenge& challenge) {
  content_json::RequireObject(json, "daily challenge");
  content_json::ReadOptional(json, "monthId", challenge.monthId);
  content_json::ReadOptional(json, "id", challenge.id);
  content_json::ReadOptional(json, "levelIds", challenge.levelIds);
  ReadTicks(json, "beginDate", challenge.beginDate);
  ReadTicks(json, "endDate", challenge.endDate);
  content_json::ReadOptional(json, "monthIcon", challenge.monthIcon);
  // Fewer than three cups leave empty slots; more are ignored.
  std::vector<std::string> cups;
  content_json::ReadOptional(json, "cups", cups);
  for (std::size_t i = 0; i < challenge.cups.size() && i < cups.size(); ++i) challenge.cups[i] = cups[i];
}

}  // namespace plenora
