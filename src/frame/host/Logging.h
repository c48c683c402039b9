#pragma once
// The host's logging sink and the module filter every foundation log line goes through.
#include <string>

#include "frame/host/LoggingModules.h"

namespace plenora {

class ILogging {
 public:
  virtual ~ILogging() = default;
  virtual void Log(const std::string& info) = 0;
};

// Writes to the engine log as ordinary information lines.
class EngineLogging final : public ILogging {
 public:
  void Log(const std::string& info) override;
};

namespace LoggingExtensions {
// Writes `info` only when `module` is on in AppHostSettings::debugLoggingMask.
void Log(ILogging& logger, LoggingModules module, const std::string& info);
}  // namespace LoggingExtensions

}  // namespace plenora
