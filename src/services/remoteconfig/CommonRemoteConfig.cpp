#include "services/remoteconfig/CommonRemoteConfig.h"

#include "services/host/AppHost.h"
#include "services/remoteconfig/IRemoteConfigService.h"
#include "services/remoteconfig/RemoteValueOverrides.h"

namespace plenora {

bool CommonRemoteConfig::TryGetValue(const std::string& key, const RemoteValueTarget& target) {
  LoggingExtensions::Log(AppHost::Logging(), LoggingModules::RemoteConfig,
                         "[Foundation.RemoteConfig] requesting remote value for key '" + key + "'");
  if (RemoteValueOverrides::ForThisRun().TryGetValue(key, target)) return true;
  const auto services = AppHost::ServiceContainer().GetServices<IRemoteConfigService>();
  if (!services) return false;
  for (IRemoteConfigService* service : *services)
    if (service->TryGetValue(key, target)) return true;
  return false;
}

}  // namespace plenora
