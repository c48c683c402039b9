#pragma once
// What the save file needs to know of a daily-challenge level when it is completed, and what it
// tells when it records the level's star. The content gives the first (the composition binds it
// with Inventory::DailyChallenges); the analytics of the second are sent by the composition,
// which listens for DailyStarSavedEvent on the game's bus.
#include <optional>
#include <string>
#include <vector>

#include "progress/ChallengeDate.h"
#include "progress/UIChallengeCellStarType.h"

namespace plenora {

struct ChallengeDays {
  DateTime begin{};                 // the challenge's first day
  int dayIndex = 0;                 // of the level, from 0
  std::vector<std::string> levels;  // every level of the challenge
};

class IDailyChallenges {
 public:
  virtual ~IDailyChallenges() = default;
  virtual std::optional<ChallengeDays> FindChallengeDays(const std::string& levelID) const = 0;
};

struct DailyStarRecord {
  UIChallengeCellStarType star = UIChallengeCellStarType::None;
  int dayNumber = 0;              // 1 for the challenge's first day
  int month = 0;                  // of the level's day
  int cupMonth = 0;               // of the challenge's first day
  int gems = 0;                   // gem stars of the challenge so far
  std::vector<std::string> cups;  // "bronze", "silver", "gold" reached by this star
};

// Published on the game's bus once the star of a challenge level is recorded.
struct DailyStarSavedEvent {
  std::string levelID;
  DailyStarRecord record;
};

}  // namespace plenora
