#include "services/remoteconfig/RemoteValueOverrides.h"

#include "engine/log/Log.h"
#include "services/remoteconfig/RemoteValueConversion.h"

namespace plenora {

RemoteValueOverrides& RemoteValueOverrides::ForThisRun() {
  static RemoteValueOverrides overrides;
  return overrides;
}

bool RemoteValueOverrides::TryGetValue(const std::string& key, const RemoteValueTarget& target) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return false;
  if (TryConvertValue(nlohmann::ordered_json(it->second), target)) return true;
  engine::Log::Warning("[RemoteConfig] the override of '" + key + "' does not convert; the sources answer");
  return false;
}

}  // namespace plenora
