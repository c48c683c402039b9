#pragma once
// Answers every content lookup of the game (Director::Content()): levels of the build from the
// content settings, their order from the levels progression, and the daily-challenge months.
// Missing ids are not errors: lookups log a warning naming the id and answer nothing.
#include <memory>
#include <string>
#include <vector>

#include "progress/ChallengeDate.h"
#include "puzzle/content/ContentSettings.h"
#include "puzzle/content/LevelsProgression.h"
#include "puzzle/content/RanksSettings.h"
#include "puzzle/content/RewardMultipliers.h"
#include "services/analytics/ILevelCatalogue.h"

namespace plenora {

class IRemoteConfig;

class ContentManager : public ILevelCatalogue {
 public:
  // Reads "levels_progression", "ranks_settings" and "reward_multipliers" once; later remote
  // updates do not change them. A value no source answers readably is logged and left at its
  // default (an empty progression, the default ranks and multipliers).
  ContentManager(std::shared_ptr<ContentSettings> settings, IRemoteConfig& remoteConfig);

  ContentSettings& Settings() const { return *settings_; }
  plenora::LevelsProgression& LevelsProgression() { return progression_; }
  const plenora::RanksSettings& RanksSettings() const { return ranks_; }
  const plenora::RewardMultipliers& RewardMultipliers() const { return multipliers_; }
  const std::vector<LevelPreset>& TutorialLevels() const { return settings_->tutorialLevels; }
  int LevelsCount() const { return progression_.LevelsCount(); }

  // levelNumber is the 1-based number in the whole progression, 0 when absent.
  LevelConfig* GetLevelConfig(const std::string& id, int& levelNumber);
  LevelConfig* GetLevelConfig(const std::string& id);
  // The level at a 0-based position over all blocks in order.
  LevelConfig* GetLevelConfig(int levelIndex);
  const LevelPreset* GetLevelPreset(const std::string& id) const;

  const DailyChallenge* FindChallengeForLevel(const std::string& levelID) const;
  // The level's day: the month's begin plus its day index in days; MaxDateTime() when no
  // month lists the level. The end is that day's begin plus 24 hours.
  DateTime FindChallengeBeginDateForLevel(const std::string& levelID) const override;
  int LevelNumberOf(const std::string& levelID) override {
    int number = 0;
    GetLevelConfig(levelID, number);
    return number;
  }
  DateTime FindChallengeEndDateForLevel(const std::string& levelID) const;

 private:
  std::shared_ptr<ContentSettings> settings_;
  plenora::LevelsProgression progression_;
  plenora::RanksSettings ranks_;
  plenora::RewardMultipliers multipliers_;
};

}  // namespace plenora
