#include "services/remoteconfig/WebRemoteConfigInitializer.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "frame/host/SettingsFields.h"
#include "frame/services/ServiceDescriptor.h"
#include "services/host/AppHost.h"
#include "services/remoteconfig/WebRemoteConfigService.h"

namespace plenora {

// A function-local static is created on first use, so the override can be set at any point of
// start-up.
std::string& WebRemoteConfigInitializer::BaseAddressOverride() {
  static std::string address;
  return address;
}

void WebRemoteConfigInitializer::OverrideBaseAddress(std::string baseAddress) {
  BaseAddressOverride() = std::move(baseAddress);
}

engine::Task<void> WebRemoteConfigInitializer::Initialize() {
  // Works on a copy, so the override never changes the configured address.
  SimpleAddressProvider provider = addressProvider;
  if (!BaseAddressOverride().empty()) provider.baseAddress = BaseAddressOverride();
  // No base address: the source answers from its cache and defaults only.
  std::string url = provider.baseAddress.empty() ? std::string() : provider.Address();
  service_ = std::make_shared<WebRemoteConfigService>(std::move(url), settings);
  // Runs before registration, so the cache is already loaded when readers can find the source in
  // the container.
  service_->Initialize();
  using ServiceContainerExtension::CreateServiceDescriptor;
  CreateServiceDescriptor(AppHost::ServiceContainer(), service_.get())
      .BindTo<IRemoteConfigService>()
      .BindTo<WebRemoteConfigService>()
      .Add();
  return engine::Task<void>::Completed();
}

std::shared_ptr<ScriptableInitializer> WebRemoteConfigInitializer::FromJson(const nlohmann::json& entry) {
  auto initializer = std::make_shared<WebRemoteConfigInitializer>();
  // A missing or null entry keeps the provider's defaults; any other non-object is refused with an
  // exception.
  if (auto it = entry.find("addressProvider"); it != entry.end() && !it->is_null()) {
    if (!it->is_object()) throw std::invalid_argument("addressProvider must be a JSON object");
    auto& provider = initializer->addressProvider;
    settings_fields::Read(*it, "baseAddress", provider.baseAddress);
    settings_fields::Read(*it, "appID", provider.appID);
    settings_fields::Read(*it, "version", provider.version);
    settings_fields::Read(*it, "isDebug", provider.isDebug);
  }
  settings_fields::Read(entry, "settings", initializer->settings);
  return initializer;
}

}  // namespace plenora
