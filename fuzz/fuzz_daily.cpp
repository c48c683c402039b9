// The months of the daily calendar ("dailyChallenges" of the content settings): any bytes give
// months the calendar can lay out, or months refused with a reason, never a crash.
#include <vector>

#include "meta/challenge/ChallengeCalendar.h"
#include "puzzle/content/DailyChallenge.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace plenora;
  fuzz::Quiet();
  const auto json = fuzz::ParseJson(data, size);
  std::vector<DailyChallenge> months;
  const auto read = [&](const nlohmann::json& entry) {
    try {
      months.push_back(entry.get<DailyChallenge>());
    } catch (const nlohmann::json::exception&) {
    }
  };
  if (json.is_array()) {
    for (const auto& entry : json) read(entry);
  } else {
    read(json);
  }
  const ChallengePayment payment{3, false, 10};
  for (const auto now : {DateTimeFromTicks(0), DateTimeFromTicks(638'400'000'000'000'000), MaxDateTime()}) {
    for (const DailyChallenge* month : AvailableChallenges(months, now)) {
      const ChallengeCalendar calendar(*month, now);
      for (const int day : calendar.ListedDays()) {
        calendar.CellState(day, {}, calendar.IsLockedByCurrency(day, {}, payment));
        calendar.IsTutorialDay(day, now);
      }
      month->GetDayIndex(month->Levels().empty() ? "" : month->Levels().back());
    }
    FindTodaysPicture(months, now, now, "tutorial");
  }
  return 0;
}
