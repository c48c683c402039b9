#pragma once
// A named title the player holds from an experience total on, with its icon and tint.
#include <string>

#include "engine/core/Color.h"

namespace plenora {

struct UserRank {
  std::string name;
  int experienceRequired = 0;  // the experience total from which this rank holds
  std::string iconName;        // the icon picture resource
  engine::Color iconTint = engine::Color::Clear();

  UserRank() = default;
  UserRank(std::string name, int experienceRequired, std::string iconName)
      : name(std::move(name)), experienceRequired(experienceRequired), iconName(std::move(iconName)) {}

  void SetExperienceRequired(int value) { experienceRequired = value; }

  // What the player's current rank earns: experience for a completed level, and the share of
  // the current step a rewarded video gives. 0 outside a running game.
  static int GetExperienceRewardForPuzzle();
  static float GetExperiencePercentRewardForRewardAd();
};

}  // namespace plenora
