#pragma once
// The content settings asset (assets/settings/ContentSettings.json): every level of the build,
// the tutorial versions of levels, the daily-challenge months and the tutorial templates.
#include <memory>
#include <string>
#include <vector>

#include "puzzle/content/DailyChallenge.h"
#include "puzzle/content/LevelPreset.h"

namespace plenora {

namespace engine {
class AssetLoader;
}

struct ContentSettings {
  std::string tutorialGameplayMessageTemplate;
  std::string tutorialHandTemplate;
  std::string hardTutorialBackground;
  std::vector<LevelPreset> tutorialLevels;  // the first is the onboarding level
  std::vector<LevelPreset> availableLevels;
  std::vector<DailyChallenge> dailyChallenges;
  std::string dailyChallengeTutorialLevelId;

  // Reads the asset by name through the asset folder. In the file, level lists hold the
  // addresses of level files ("levels/cat/level.json"). A level file that is missing or broken
  // is logged with its address and left out; an unreadable asset gives empty settings.
  static std::shared_ptr<ContentSettings> Load(const engine::AssetLoader& assets,
                                               const std::string& name = "ContentSettings");
};

}  // namespace plenora
