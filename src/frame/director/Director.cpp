/*
 * Sets up and tears down the Director's static slots. A non-empty settings slot marks the Director
 * as configured, so it guards a second Configure, and Destroy empties it with the rest to let
 * Configure run again.
 */
#include "frame/director/Director.h"

#include "engine/log/Log.h"
#include "frame/InvalidOperationError.h"
#include "frame/events/EventBus.h"
#include "frame/services/ServiceContainer.h"
#include "progress/Inventory.h"
#include "services/styles/StylesManager.h"

namespace plenora {

void Director::Configure(plenora::GlobalSettings settings) {
  // Checked before the first assignment, so a refused call leaves the running bus, container and
  // inventory in place.
  if (globalSettings_) throw InvalidOperationError("Director already configured!");
  globalSettings_ = std::make_shared<plenora::GlobalSettings>(std::move(settings));
  eventBus_ = std::make_shared<plenora::EventBus>();
  container_ = std::make_shared<ServiceContainer>();
  engine::Log::Info("Inventory = Inventory.Load");
  inventory_ = plenora::Inventory::Load();
  styles_ = std::make_shared<StylesManager>();
}

// Every slot goes, Notifications and DeviceInfo too: a later Initialize must not find a
// manager of the previous run.
void Director::Destroy() {
  globalSettings_.reset();
  eventBus_.reset();
  container_.reset();
  playgrounds_.reset();
  content_.reset();
  sounds_.reset();
  styles_.reset();
  ui_.reset();
  inventory_.reset();
  tutorial_.reset();
  notifications_.reset();
  deviceInfo_.reset();
}

}  // namespace plenora
