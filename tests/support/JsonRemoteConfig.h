#pragma once
// A remote configuration that answers from a JSON object the way every source does: a key it
// does not hold, or a value of the wrong shape, is no answer.
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "services/remoteconfig/IRemoteConfig.h"

namespace plenora::testing {

class JsonRemoteConfig final : public IRemoteConfig {
 public:
  explicit JsonRemoteConfig(nlohmann::json values = nlohmann::json::object()) : values(std::move(values)) {}
  bool TryGetValue(const std::string& key, const RemoteValueTarget& target) override {
    return values.contains(key) && target.TryAssign(values[key]);
  }
  using IRemoteConfig::TryGetValue;

  nlohmann::json values;
};

}  // namespace plenora::testing
