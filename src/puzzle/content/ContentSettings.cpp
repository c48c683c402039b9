/*
 * Builds the content settings from one JSON document: a few optional fields, two lists of levels
 * that each live in a file of their own, and the daily-challenge months. Trouble is logged and
 * kept as small as possible, so a bad level or month is left out while its neighbours stay. If the
 * document itself cannot be loaded or its plain fields do not read, the caller gets default
 * settings, not a null pointer.
 */
#include "puzzle/content/ContentSettings.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/platform/assets/AssetLoader.h"
#include "puzzle/content/JsonFields.h"

namespace plenora {
namespace {

// Each entry is the address of a level file; a bad entry costs that level only.
std::vector<LevelPreset> ReadLevels(const engine::AssetLoader& assets, const nlohmann::json& settings, const char* key) {
  std::vector<LevelPreset> levels;
  const auto list = settings.find(key);
  // An absent or null key counts as an empty list and is not logged; only a value of another kind
  // is.
  if (list == settings.end() || list->is_null()) return levels;
  if (!list->is_array()) {
    engine::Log::Error(std::string("[Content] '") + key + "' must be a list of level addresses");
    return levels;
  }
  for (const auto& entry : *list) {
    if (!entry.is_string()) {
      engine::Log::Error(std::string("[Content] '") + key + "' holds " + entry.dump() + ", not a level address");
      continue;
    }
    const auto& address = entry.get_ref<const std::string&>();
    nlohmann::json level;
    if (!assets.TryLoadJson(address, level)) continue;  // the loader logged why
    try {
      auto preset = level.get<LevelPreset>();
      // Lookups by id take the first: a second level of that id could never be played.
      const auto same = std::find_if(levels.begin(), levels.end(), [&](const LevelPreset& p) { return p.ID() == preset.ID(); });
      // Only the list being built is searched, so the same id may still stand in both the tutorial
      // and the available levels.
      if (same != levels.end()) {
        engine::Log::Error("[Content] level '" + address + "' is left out: '" + key + "' already holds a level with id '" +
                           preset.ID() + "'");
        continue;
      }
      levels.push_back(std::move(preset));
    } catch (const nlohmann::json::exception& e) {
      engine::Log::Error("[Content] level '" + address + "' is unreadable: " + e.what());
    }
  }
  return levels;
}

// A month that does not read is left out; the other months and the levels stay.
std::vector<DailyChallenge> ReadChallenges(const nlohmann::json& settings) {
  std::vector<DailyChallenge> challenges;
  const auto list = settings.find("dailyChallenges");
  if (list == settings.end() || list->is_null()) return challenges;
  if (!list->is_array()) {
    engine::Log::Error("[Content] 'dailyChallenges' must be a list");
    return challenges;
  }
  // The log names a month by its position, counted from 0, because one that failed to read has no
  // object to take a name from.
  for (std::size_t i = 0; i < list->size(); ++i) {
    try {
      challenges.push_back((*list)[i].get<DailyChallenge>());
    } catch (const nlohmann::json::exception& e) {
      engine::Log::Error("[Content] daily challenge " + std::to_string(i) + " is unreadable: " + e.what());
    }
  }
  return challenges;
}

}  // namespace

std::shared_ptr<ContentSettings> ContentSettings::Load(const engine::AssetLoader& assets, const std::string& name) {
  auto settings = std::make_shared<ContentSettings>();
  nlohmann::json json;
  if (!assets.TryLoadSettings(name, json)) return settings;  // the loader logged why
  try {
    content_json::RequireObject(json, name);
    content_json::ReadOptional(json, "tutorialGameplayMessageTemplate", settings->tutorialGameplayMessageTemplate);
    content_json::ReadOptional(json, "tutorialHandTemplate", settings->tutorialHandTemplate);
    content_json::ReadOptional(json, "hardTutorialBackground", settings->hardTutorialBackground);
    content_json::ReadOptional(json, "dailyChallengeTutorialLevelId", settings->dailyChallengeTutorialLevelId);
  } catch (const nlohmann::json::exception& e) {
    engine::Log::Error("[Content] settings '" + name + "' are unreadable: " + e.what());
    // Returns a new object, since fields read before the failure may already be set in the first
    // one.
    return std::make_shared<ContentSettings>();
  }
  // The lists are read after the try block because their readers catch unreadable entries
  // themselves; caught above, one bad level would cost all the settings.
  settings->tutorialLevels = ReadLevels(assets, json, "tutorialLevels");
  settings->availableLevels = ReadLevels(assets, json, "availableLevels");
  settings->dailyChallenges = ReadChallenges(json);
  return settings;
}

}  // namespace plenora
