/*
 * Answers lookups of levels, presets and daily challenges. The constructor reads the progression,
 * ranks and multipliers from the remote config once; presets and challenges come from the settings
 * passed in. Levels are numbered straight through the blocks in their order. A search that fails
 * logs a warning and gives null, or MaxDateTime for a date.
 */
#include "puzzle/content/ContentManager.h"

#include "engine/log/Log.h"
#include "services/remoteconfig/IRemoteConfig.h"

namespace plenora {
namespace {

template <typename T>
void ReadRemote(IRemoteConfig& remote, const char* key, T& value) {
  if (!remote.TryGetValue(key, value)) {
    engine::Log::Warning(std::string("Remote value '") + key + "' is missing or unreadable; using defaults");
    // Reset, so that a failed read cannot leave partly filled values behind.
    value = T{};
  }
}

}  // namespace

// Null settings are replaced by an empty object, so the lookups need no null check.
ContentManager::ContentManager(std::shared_ptr<ContentSettings> settings, IRemoteConfig& remoteConfig)
    : settings_(settings ? std::move(settings) : std::make_shared<ContentSettings>()) {
  engine::Log::Info("Requesting progression");
  if (!remoteConfig.TryGetValue("levels_progression", progression_)) {
    engine::Log::Error("Remote value 'levels_progression' is missing or unreadable; the map has no levels");
    progression_ = plenora::LevelsProgression{};
  }
  ReadRemote(remoteConfig, "ranks_settings", ranks_);
  ReadRemote(remoteConfig, "reward_multipliers", multipliers_);
}

// levelNumber counts from 1 across all blocks, with 0 for not found. With blocks of 3 and 5
// levels, index 1 in the second gives 3 + 1 + 1 = 5.
LevelConfig* ContentManager::GetLevelConfig(const std::string& id, int& levelNumber) {
  int before = 0;
  for (auto& block : progression_.blocks) {
    LevelConfig* level = nullptr;
    int index = 0;
    if (block.TryGetLevel(id, level, index)) {
      levelNumber = before + index + 1;
      return level;
    }
    before += static_cast<int>(block.levels.size());
  }
  engine::Log::Warning("Level config for id '" + id + "' not found");
  levelNumber = 0;
  return nullptr;
}

LevelConfig* ContentManager::GetLevelConfig(const std::string& id) {
  int levelNumber = 0;
  return GetLevelConfig(id, levelNumber);
}

// levelIndex counts from 0, one less than the level number. With blocks of 3 and 5 levels, index 4
// leaves 1 after the first block and picks the second level of the next.
LevelConfig* ContentManager::GetLevelConfig(int levelIndex) {
  if (levelIndex >= 0) {
    int remaining = levelIndex;
    for (auto& block : progression_.blocks) {
      const int count = static_cast<int>(block.levels.size());
      if (remaining < count) return &block.levels[static_cast<std::size_t>(remaining)];
      remaining -= count;
    }
  }
  engine::Log::Warning("Level config for index '" + std::to_string(levelIndex) + "' not found");
  return nullptr;
}

// The first preset with the id wins. The pointer refers into the settings, so it must not outlive
// them.
const LevelPreset* ContentManager::GetLevelPreset(const std::string& id) const {
  for (const auto& preset : settings_->availableLevels) {
    if (preset.ID() == id) return &preset;
  }
  engine::Log::Warning("Level preset for id '" + id + "' not found");
  return nullptr;
}

const DailyChallenge* ContentManager::FindChallengeForLevel(const std::string& levelID) const {
  for (const auto& challenge : settings_->dailyChallenges) {
    if (challenge.IsContainsId(levelID)) return &challenge;
  }
  engine::Log::Warning("Daily challenge for level id '" + levelID + "' not found");
  return nullptr;
}

DateTime ContentManager::FindChallengeBeginDateForLevel(const std::string& levelID) const {
  const DailyChallenge* challenge = FindChallengeForLevel(levelID);
  if (challenge == nullptr) return MaxDateTime();
  // Each level of a challenge has its own day, counted from the challenge's begin date.
  return challenge->BeginDate() + std::chrono::days(challenge->GetDayIndex(levelID));
}

DateTime ContentManager::FindChallengeEndDateForLevel(const std::string& levelID) const {
  const DateTime begin = FindChallengeBeginDateForLevel(levelID);
  // The "no such day" answer is passed on as it is; adding a day would move it past the last valid
  // date and callers could no longer recognise it.
  if (begin == MaxDateTime()) return begin;
  return begin + std::chrono::hours(24);
}

}  // namespace plenora
