/*
 * Ties the type names used in the settings to the functions that build the initializers; those
 * functions read fields, and the services are created later, in Initialize.
 */
#include "services/remoteconfig/RemoteConfigInitializers.h"

#include "frame/host/InitializerRegistry.h"
#include "services/publisher/PelluxServicesInitializer.h"
#include "services/remoteconfig/WebRemoteConfigInitializer.h"

namespace plenora {

void RegisterRemoteConfigInitializers() {
  InitializerRegistry::Register(PelluxServicesInitializer::TypeName, &PelluxServicesInitializer::FromJson);
  InitializerRegistry::Register(WebRemoteConfigInitializer::TypeName, &WebRemoteConfigInitializer::FromJson);
}

}  // namespace plenora
