/*
 * Sends the facade's request lines to the host's log under the Advertising module.
 */
#include "services/advertising/CommonAdvertising.h"

#include "frame/host/Logging.h"

namespace plenora {

void CommonAdvertising::LogRequest(const char* line) {
  LoggingExtensions::Log(AppHost::Logging(), LoggingModules::Advertising, line);
}

}  // namespace plenora
