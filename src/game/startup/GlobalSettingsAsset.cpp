/*
 * Reads one JSON asset and uses the names in it to load the settings record of each subsystem.
 * Problems with the asset lead to default names instead of stopping the load.
 */
#include "game/startup/GlobalSettingsAsset.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "frame/playgrounds/PlaygroundsSettings.h"
#include "frame/ui/UISettings.h"
#include "puzzle/content/ContentSettings.h"
#include "services/audio/SoundsSettings.h"

namespace plenora::GlobalSettingsAsset {
namespace {
// A value of the wrong type counts as missing: a number under "uiSettings" logs a warning and
// yields "UISettings".
std::string AssetNameOf(const nlohmann::json& json, const char* field, const char* fallback) {
  const auto it = json.find(field);
  if (it != json.end() && it->is_string()) return it->get<std::string>();
  engine::Log::Warning(std::string("[GlobalSettings] no asset named for '") + field + "', using '" + fallback + "'");
  return fallback;
}
}  // namespace

GlobalSettings Load(const std::string& name) {
  auto& assets = engine::Platform::Assets();
  nlohmann::json json = nlohmann::json::object();
  if (!assets.TryLoadSettings(name, json) || !json.is_object()) {
    engine::Log::Error("[GlobalSettings] settings asset '" + name + "' missing or unreadable; using the default assets");
    // The asset may have parsed as something other than an object, such as an array. With a fresh
    // empty object the four name lookups below all miss and take their fallbacks.
    json = nlohmann::json::object();
  }
  GlobalSettings settings;
  settings.playgroundsSettings = PlaygroundsSettings::Load(AssetNameOf(json, "playgroundsSettings", "PlaygroundsSettings"));
  settings.uiSettings = UISettings::Load(assets, AssetNameOf(json, "uiSettings", "UISettings"));
  settings.contentSettings = ContentSettings::Load(assets, AssetNameOf(json, "contentSettings", "ContentSettings"));
  settings.soundsSettings = SoundsSettings::Load(AssetNameOf(json, "soundsSettings", "SoundsSettings"));
  // Anything but a JSON boolean, such as 1 or "true", is ignored without a log entry, and the
  // field keeps its initial value.
  if (const auto open = json.find("isContentOpen"); open != json.end() && open->is_boolean())
    settings.isContentOpen = open->get<bool>();
  return settings;
}

}  // namespace plenora::GlobalSettingsAsset
