#pragma once
// One month of daily pictures: a level id per day, position = day index (0-based).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "progress/ChallengeDate.h"

namespace plenora {

struct DailyChallenge {
  int monthId = 0;
  int id = 0;
  std::vector<std::string> levelIds;
  std::int64_t beginDate = 0;
  std::int64_t endDate = 0;
  std::string monthIcon;             // image address
  std::array<std::string, 3> cups;  // cup image addresses for 10 stars, 20 stars, all stars

  int Id() const { return id; }
  const std::vector<std::string>& Levels() const { return levelIds; }
  int LevelsCount() const { return static_cast<int>(levelIds.size()); }
  std::int64_t BeginDateTicks() const { return beginDate; }
  std::int64_t EndDateTicks() const { return endDate; }
  DateTime BeginDate() const { return DateTimeFromTicks(beginDate); }
  DateTime EndDate() const { return DateTimeFromTicks(endDate); }
  const std::string& MonthIcon() const { return monthIcon; }
  const std::array<std::string, 3>& Cups() const { return cups; }

  // Position of the id in levelIds; 0 when absent.
  int GetDayIndex(const std::string& levelId) const;
  bool IsContainsId(const std::string& levelId) const;
};

// Dates outside year 1..9999 are an error: they cannot be shown as days.
void from_json(const nlohmann::json& json, DailyChallenge& challenge);

}  // namespace plenora
