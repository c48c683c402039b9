#pragma once
#include <cstdint>

namespace plenora {

// Flags of AppHostSettings::debugLoggingMask: which foundation modules write log lines.
enum class LoggingModules : std::int32_t {
  Custom = 1,
  AppHost = 2,
  Analytics = 4,
  Advertising = 8,
  RemoteConfig = 32,
  Identification = 64,
};

}  // namespace plenora
