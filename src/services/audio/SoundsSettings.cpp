/*
 * Reads the list of sounds from a JSON settings asset and finds them by key. Bad data costs as
 * little as possible: a faulty entry is skipped and a missing list or asset gives an empty set,
 * each with a logged error.
 */
#include "services/audio/SoundsSettings.h"

#include <nlohmann/json.hpp>

#include "engine/json/CheckedJson.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"

namespace plenora {

// Searches from the end, so the last of several entries with the same key wins. The pointer refers
// into availableSounds and is valid only while that list is unchanged.
const SoundSettings* SoundsSettings::GetSound(const std::string& key) const {
  for (auto it = availableSounds.rbegin(); it != availableSounds.rend(); ++it)
    if (it->key == key) return &*it;
  return nullptr;
}

SoundsSettings SoundsSettings::FromJson(const nlohmann::json& json) {
  SoundsSettings settings;
  const auto sounds = json.find("availableSounds");
  if (sounds == json.end() || !sounds->is_array()) {
    engine::Log::Error("[SoundsSettings] 'availableSounds' is missing or not a list; no sounds will play");
    return settings;
  }
  for (const auto& entry : *sounds) {
    SoundSettings s;
    // The object test must come first because value() throws on other JSON types. A missing key
    // yields null, which fails is_string().
    if (!entry.is_object() || !entry.value("key", nlohmann::json()).is_string() ||
        !entry.value("audioClip", nlohmann::json()).is_string()) {
      engine::Log::Error("[SoundsSettings] skipping a sound without a text 'key' and 'audioClip': " + entry.dump());
      continue;
    }
    s.key = entry["key"].get<std::string>();
    s.audioClip = entry["audioClip"].get<std::string>();
    // A volume that is missing or not a number keeps the default without a log line.
    if (const auto v = entry.find("volume"); v != entry.end() && v->is_number()) {
      try {
        engine::checked_json::ReadValue(*v, s.volume);
      } catch (const nlohmann::json::exception&) {
        engine::Log::Error("[SoundsSettings] volume of '" + s.key + "' is out of range, keeping 1: " + v->dump());
      }
    }
    settings.availableSounds.push_back(std::move(s));
  }
  return settings;
}

// Never returns null.
std::shared_ptr<SoundsSettings> SoundsSettings::Load(const std::string& name) {
  nlohmann::json json;
  if (!engine::Platform::Assets().TryLoadSettings(name, json)) {
    engine::Log::Error("[SoundsSettings] settings asset '" + name + "' not found; no sounds will play");
    return std::make_shared<SoundsSettings>();
  }
  return std::make_shared<SoundsSettings>(FromJson(json));
}

}  // namespace plenora
