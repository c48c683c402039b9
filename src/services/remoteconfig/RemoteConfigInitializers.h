#pragma once

namespace plenora {

// Makes the settings asset's "PelluxServicesInitializer" and "WebRemoteConfigInitializer"
// entries buildable. Call once at start, before the host or its settings are first used.
void RegisterRemoteConfigInitializers();

}  // namespace plenora
