/*
 * Loads the host's settings record on first request, turns it into an AppHostSettings and shares
 * that one object through a mutex-guarded slot. Instance fills an empty slot by way of Load and
 * FromJson, and Use overwrites it. Parsing is lenient: a field of the wrong type keeps its
 * default. Initializer wraps the parsed list in a new pipeline on each call.
 */
#include "frame/host/AppHostSettings.h"

#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/json/CheckedJson.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "frame/host/InitializationPipeline.h"
#include "frame/host/InitializerRegistry.h"

namespace plenora {
namespace {
struct Slot {
  std::mutex lock;
  std::shared_ptr<const AppHostSettings> settings;
};
Slot& SettingsSlot() {
  static Slot slot;
  return slot;
}

std::shared_ptr<const AppHostSettings> Load() {
  nlohmann::json record;
  if (!engine::Platform::Assets().TryLoadSettings(AppHostSettings::AssetName, record)) {
    engine::Log::Error("[AppHostSettings] settings asset missing or unreadable: no initializers, logging off");
    // Instance stores this fallback as well, so a failed load is not tried again.
    return std::make_shared<AppHostSettings>();
  }
  return std::make_shared<AppHostSettings>(AppHostSettings::FromJson(record));
}
}  // namespace

std::shared_ptr<const AppHostSettings> AppHostSettings::Instance() {
  auto& slot = SettingsSlot();
  {
    std::lock_guard guard(slot.lock);
    if (slot.settings) return slot.settings;
  }
  // Loaded outside the lock: building an initializer may log, which asks for the settings.
  auto loaded = Load();
  std::lock_guard guard(slot.lock);
  // While the lock was free, another thread may have finished loading or Use may have stored
  // settings; what is already there wins and this result is dropped.
  if (!slot.settings) slot.settings = std::move(loaded);
  return slot.settings;
}

void AppHostSettings::Use(std::shared_ptr<const AppHostSettings> settings) {
  auto& slot = SettingsSlot();
  std::lock_guard guard(slot.lock);
  // Null empties the slot, so the next Instance loads the asset again.
  slot.settings = std::move(settings);
}

AppHostSettings AppHostSettings::FromJson(const nlohmann::json& record) {
  AppHostSettings settings;
  if (!record.is_object()) {
    engine::Log::Error("[AppHostSettings] settings must be a JSON object: no initializers, logging off");
    return settings;
  }
  if (auto it = record.find("debugLoggingMask"); it != record.end()) {
    if (engine::checked_json::FitsInteger<std::int32_t>(*it)) {
      settings.debugLoggingMask = it->get<std::int32_t>();
    } else {
      engine::Log::Error("[AppHostSettings] debugLoggingMask must be a 32-bit integer: logging off");
    }
  }
  // Unlike the mask, a value that is not a boolean is ignored without a log line and the default
  // of true stays.
  if (auto it = record.find("isBuildBackupEnabled"); it != record.end() && it->is_boolean())
    settings.isBuildBackupEnabled = it->get<bool>();
  if (auto it = record.find("initializers"); it != record.end()) {
    if (!it->is_array()) {
      engine::Log::Error("[AppHostSettings] initializers must be a JSON array: no initializers");
      return settings;
    }
    for (const auto& entry : *it) {
      std::string error;
      // A failed entry is skipped on its own; the others keep their order from the array.
      if (auto initializer = InitializerRegistry::TryBuild(entry, error)) {
        settings.initializers.push_back(std::move(initializer));
      } else {
        engine::Log::Error("[AppHostSettings] initializer left out: " + error);
      }
    }
  }
  return settings;
}

std::shared_ptr<InitializationPipeline> AppHostSettings::Initializer() const {
  // The range constructor converts each pointer to its IInitializer base; the list is copied, but
  // the initializers themselves are shared by all pipelines built here.
  return std::make_shared<InitializationPipeline>(
      std::vector<std::shared_ptr<IInitializer>>(initializers.begin(), initializers.end()));
}

}  // namespace plenora
