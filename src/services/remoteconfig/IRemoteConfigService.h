#pragma once
#include <string>
#include <utility>
#include <vector>

#include "services/remoteconfig/RemoteValueTarget.h"

namespace plenora {

// One source of remote values. TryGetValue answers whether this source had the key; when it
// answers false the value is the type's zero.
class IRemoteConfigService {
 public:
  virtual ~IRemoteConfigService() = default;
  virtual bool TryGetValue(const std::string& key, const RemoteValueTarget& target) = 0;
  // What the developer panel lists: the source's name and each key it knows with its raw value.
  virtual std::string SourceName() const { return "remote source"; }
  virtual std::vector<std::pair<std::string, std::string>> KnownValues() const { return {}; }

  template <class T>
  bool TryGetValue(const std::string& key, T& value) {
    value = T{};
    return TryGetValue(key, RemoteValueTarget::Of(value));
  }
};

}  // namespace plenora
