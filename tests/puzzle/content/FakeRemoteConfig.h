#pragma once
// A remote configuration that answers from a fixed table of JSON values.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "services/remoteconfig/IRemoteConfig.h"

namespace plenora {

class FakeRemoteConfig final : public IRemoteConfig {
 public:
  std::map<std::string, nlohmann::json> values;

  bool TryGetValue(const std::string& key, const RemoteValueTarget& target) override {
    const auto it = values.find(key);
    return it != values.end() && target.TryAssign(it->second);
  }
  using IRemoteConfig::TryGetValue;
};

}  // namespace plenora
