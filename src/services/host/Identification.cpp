/*
 * Asks the host's container for the IIdentificationService on each call and keeps no pointer to
 * it, so the answer follows what is bound at that moment.
 */
#include "services/host/Identification.h"

#include "services/host/AppHost.h"

namespace plenora {

bool CommonIdentification::IsAvailable() const {
  const bool available = AppHost::ServiceContainer().GetService<IIdentificationService>() != nullptr;
  LoggingExtensions::Log(AppHost::Logging(), LoggingModules::Identification,
                         std::string("[Foundation.Identification] availability: ") + (available ? "True" : "False"));
  return available;
}

std::optional<std::string> CommonIdentification::UserID() const {
  LoggingExtensions::Log(AppHost::Logging(), LoggingModules::Identification,
                         "[Foundation.Identification] trying to get user ID");
  auto* service = AppHost::ServiceContainer().GetService<IIdentificationService>();
  // The lookup is repeated here, so callers need not ask IsAvailable first. An empty optional
  // keeps "no service" apart from a service that returns an empty ID.
  if (!service) return std::nullopt;
  std::string id = service->UserID();
  LoggingExtensions::Log(AppHost::Logging(), LoggingModules::Identification,
                         "[Foundation.Identification] user ID: '" + id + "'");
  return id;
}

}  // namespace plenora
