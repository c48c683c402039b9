#pragma once
// Creates the web configuration source from its settings, loads its cache, starts its download
// in the background and registers it (bound to IRemoteConfigService and its own class). It
// completes at once: start-up never waits for the network.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "frame/host/IInitializer.h"
#include "frame/host/SimpleAddressProvider.h"
#include "services/remoteconfig/WebRemoteConfigSettings.h"

namespace plenora {

class WebRemoteConfigService;

class WebRemoteConfigInitializer final : public ScriptableInitializer {
 public:
  static constexpr const char* TypeName = "WebRemoteConfigInitializer";

  engine::Task<void> Initialize() override;
  // Reads "addressProvider" (baseAddress, appID, version, isDebug) and "settings".
  static std::shared_ptr<ScriptableInitializer> FromJson(const nlohmann::json& entry);

  // Replaces the configured base address of every web source that starts from now on
  // (--remote-config-url); an empty text goes back to the settings.
  static void OverrideBaseAddress(std::string baseAddress);

  SimpleAddressProvider addressProvider;
  WebRemoteConfigSettings settings;

  std::shared_ptr<WebRemoteConfigService> Service() const { return service_; }

 private:
  static std::string& BaseAddressOverride();
  std::shared_ptr<WebRemoteConfigService> service_;
};

}  // namespace plenora
