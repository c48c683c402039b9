#pragma once
// The host's settings asset (assets/settings/AppHostSettings.json): which initializers run at
// start, in which order, and which foundation modules log.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "frame/host/IInitializer.h"
#include "frame/host/LoggingModules.h"

namespace plenora {

class InitializationPipeline;

class AppHostSettings {
 public:
  static constexpr std::string_view AssetName = "AppHostSettings";

  std::vector<std::shared_ptr<ScriptableInitializer>> initializers;
  std::int32_t debugLoggingMask = 0;
  bool isBuildBackupEnabled = true;  // for build tooling; the game does not read it

  // Loaded once from the assets and kept: the asset does not change while the game runs, and
  // every foundation log line asks for it. A missing or broken asset is logged and answers
  // settings with no initializers and logging off.
  static std::shared_ptr<const AppHostSettings> Instance();
  // Replaces the settings every later Instance() answers; nothing loads the asset again.
  static void Use(std::shared_ptr<const AppHostSettings> settings);

  // Entries whose type is unknown or whose fields are malformed are logged and left out.
  static AppHostSettings FromJson(const nlohmann::json& record);

  // A new pipeline over a copy of `initializers`.
  std::shared_ptr<InitializationPipeline> Initializer() const;
  bool IsModuleLoggingEnabled(LoggingModules module) const {
    return (static_cast<std::int32_t>(module) & debugLoggingMask) != 0;
  }
};

}  // namespace plenora
