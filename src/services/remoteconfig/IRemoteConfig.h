#pragma once
#include <string>

#include "services/remoteconfig/RemoteValueTarget.h"

namespace plenora {

// The facade every reader uses (AppHost::RemoteConfig()): the first source that knows the key
// answers. Supported T: bool, std::int32_t, std::string, enumerations (by name or number) and
// any type with a from_json (records, arrays).
class IRemoteConfig {
 public:
  virtual ~IRemoteConfig() = default;
  virtual bool TryGetValue(const std::string& key, const RemoteValueTarget& target) = 0;

  template <class T>
  bool TryGetValue(const std::string& key, T& value) {
    value = T{};
    return TryGetValue(key, RemoteValueTarget::Of(value));
  }
};

}  // namespace plenora
