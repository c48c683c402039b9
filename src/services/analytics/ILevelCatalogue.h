#pragma once
// What the analytics catalogue needs to know of the levels: their number in the progression and
// the day a challenge level belongs to. The content manager gives it; the composition binds it
// into the Director's slot (Director::LevelCatalogue()), so that services need no content.
#include <string>

#include "progress/ChallengeDate.h"

namespace plenora {

class ILevelCatalogue {
 public:
  virtual ~ILevelCatalogue() = default;
  // The level's number in the progression (0 for an unknown level).
  virtual int LevelNumberOf(const std::string& levelID) = 0;
  virtual DateTime FindChallengeBeginDateForLevel(const std::string& levelID) const = 0;
};

}  // namespace plenora
