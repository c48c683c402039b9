#include "frame/director/Director.h"

namespace plenora {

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
  levelCatalogue_.reset();
  tutorialState_.reset();
}

}  // namespace plenora
