/*
 * Turns the settings asset into a list of playground and scene names and looks entries up by name.
 * Bad input never throws here by design of the checks: it is logged and leaves out an entry or the
 * whole list. Load therefore returns an object in every case, possibly an empty one.
 */
#include "frame/playgrounds/PlaygroundsSettings.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"

namespace plenora {

// The pointer leads into availablePlaygrounds and holds only until that vector changes or is
// destroyed.
const PlaygroundSettings* PlaygroundsSettings::GetSettings(const std::string& name) const {
  for (const auto& s : availablePlaygrounds)
    if (s.playgroundName == name) return &s;
  return nullptr;
}

PlaygroundsSettings PlaygroundsSettings::FromJson(const nlohmann::json& json) {
  PlaygroundsSettings settings;
  const auto list = json.find("availablePlaygrounds");
  if (list == json.end() || !list->is_array()) {
    engine::Log::Error("[PlaygroundsSettings] 'availablePlaygrounds' is missing or not a list");
    return settings;
  }
  for (const auto& entry : *list) {
    // value() throws on anything but an object, so is_object() must come first. A missing key
    // yields a null value, which fails is_string() just as a number would.
    if (!entry.is_object() || !entry.value("playgroundName", nlohmann::json()).is_string() ||
        !entry.value("sceneName", nlohmann::json()).is_string()) {
      engine::Log::Error("[PlaygroundsSettings] skipping an entry without text 'playgroundName' and 'sceneName': " + entry.dump());
      continue;
    }
    settings.availablePlaygrounds.push_back({entry["playgroundName"].get<std::string>(), entry["sceneName"].get<std::string>()});
  }
  return settings;
}

std::shared_ptr<PlaygroundsSettings> PlaygroundsSettings::Load(const std::string& name) {
  nlohmann::json json;
  if (!engine::Platform::Assets().TryLoadSettings(name, json)) {
    engine::Log::Error("[PlaygroundsSettings] settings asset '" + name + "' not found");
    return std::make_shared<PlaygroundsSettings>();
  }
  return std::make_shared<PlaygroundsSettings>(FromJson(json));
}

}  // namespace plenora
