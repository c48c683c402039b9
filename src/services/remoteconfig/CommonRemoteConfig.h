#pragma once
// The host's remote-configuration facade: asks every IRemoteConfigService of the host's
// container in registration order; the first that knows the key answers.
#include "services/remoteconfig/IRemoteConfig.h"

namespace plenora {

class CommonRemoteConfig final : public IRemoteConfig {
 public:
  bool TryGetValue(const std::string& key, const RemoteValueTarget& target) override;
  using IRemoteConfig::TryGetValue;
};

}  // namespace plenora
