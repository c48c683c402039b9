#pragma once
// Registers the publisher's back ends in the host's container: its remote configuration (bound to
// IRemoteConfigService and its own class) and its analytics service (its own class).
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "frame/host/IInitializer.h"

namespace plenora {

class PelluxRemoteConfigService;
class PelluxAnalyticsService;

class PelluxServicesInitializer final : public ScriptableInitializer {
 public:
  static constexpr const char* TypeName = "PelluxServicesInitializer";

  engine::Task<void> Initialize() override;
  static std::shared_ptr<ScriptableInitializer> FromJson(const nlohmann::json& entry);

  // Kept for the settings' sake: the publisher's own configuration is always used, and
  // registration does not depend on the analytics switch.
  bool isCustomConfig = false;
  bool isAnalyticsEnabled = true;

 private:
  std::shared_ptr<PelluxRemoteConfigService> remoteConfig_;
  std::shared_ptr<PelluxAnalyticsService> analytics_;
};

}  // namespace plenora
