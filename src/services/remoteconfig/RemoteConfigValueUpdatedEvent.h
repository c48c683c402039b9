#pragma once
// Published on AppHost::EventBus() when a source's value for a key was replaced or added.
#include <string>

#include "services/remoteconfig/IRemoteConfigService.h"

namespace plenora {

struct RemoteConfigValueUpdatedEvent {
  IRemoteConfigService* Service = nullptr;
  std::string Key;

  // Asks the source for the key again.
  template <class T>
  bool TryGetValue(T& value) const {
    return Service->TryGetValue(Key, value);
  }
};

}  // namespace plenora
