#pragma once
// Remote values from the publisher's game-configuration record, found by field name.
#include <memory>

#include "services/publisher/PelluxGameConfig.h"
#include "services/remoteconfig/IRemoteConfigService.h"

namespace plenora {

class PelluxRemoteConfigService final : public IRemoteConfigService {
 public:
  // A custom service reads a record of its own instead of the publisher's current one.
  explicit PelluxRemoteConfigService(bool isCustom = false);

  bool IsCustom() const { return isCustom_; }
  PelluxGameConfig& GetGameConfig();

  // Integer fields answer integers and bools (non-zero is true), text fields answer text,
  // enumerators by name and JSON records. A value that does not convert is logged and answers
  // false, so that a bad value from the publisher's server never reaches a reader as an error.
  bool TryGetValue(const std::string& key, const RemoteValueTarget& target) override;
  using IRemoteConfigService::TryGetValue;
  std::string SourceName() const override { return isCustom_ ? "publisher (custom)" : "publisher"; }
  std::vector<std::pair<std::string, std::string>> KnownValues() const override;

 private:
  bool isCustom_;
  std::unique_ptr<PelluxGameConfig> customGameConfig_;
};

}  // namespace plenora
