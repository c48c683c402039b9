#include "services/publisher/PelluxServicesInitializer.h"

#include <nlohmann/json.hpp>

#include "frame/host/SettingsFields.h"
#include "frame/services/ServiceDescriptor.h"
#include "services/host/AppHost.h"
#include "services/publisher/PelluxAnalyticsService.h"
#include "services/publisher/PelluxRemoteConfigService.h"

namespace plenora {

engine::Task<void> PelluxServicesInitializer::Initialize() {
  using ServiceContainerExtension::CreateServiceDescriptor;
  auto& container = AppHost::ServiceContainer();
  remoteConfig_ = std::make_shared<PelluxRemoteConfigService>(false);
  // The descriptor gets a plain pointer, while the shared_ptr member owns the service. Dropping
  // this initializer or resetting the member would release that ownership while the container
  // still has the pointer.
  CreateServiceDescriptor(container, remoteConfig_.get())
      .BindTo<IRemoteConfigService>()
      .BindTo<PelluxRemoteConfigService>()
      .Add();
  analytics_ = std::make_shared<PelluxAnalyticsService>();
  CreateServiceDescriptor(container, analytics_.get()).BindTo<PelluxAnalyticsService>().Add();
  return engine::Task<void>::Completed();
}

std::shared_ptr<ScriptableInitializer> PelluxServicesInitializer::FromJson(const nlohmann::json& entry) {
  auto initializer = std::make_shared<PelluxServicesInitializer>();
  settings_fields::Read(entry, "isCustomConfig", initializer->isCustomConfig);
  settings_fields::Read(entry, "isAnalyticsEnabled", initializer->isAnalyticsEnabled);
  return initializer;
}

}  // namespace plenora
