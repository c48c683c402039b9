/*
 * Passes a line to the given sink only if its module's flag is set in the current settings, which
 * are looked up per call.
 */
#include "frame/host/Logging.h"

#include "engine/log/Log.h"
#include "frame/host/AppHostSettings.h"

namespace plenora {

void EngineLogging::Log(const std::string& info) { engine::Log::Info(info); }

void LoggingExtensions::Log(ILogging& logger, LoggingModules module, const std::string& info) {
  if (AppHostSettings::Instance()->IsModuleLoggingEnabled(module)) logger.Log(info);
}

}  // namespace plenora
