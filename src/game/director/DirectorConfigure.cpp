// The Director's first phase, defined by the composition: it creates the save file and the
// styles, which live above the frame.
#include "engine/log/Log.h"
#include "frame/InvalidOperationError.h"
#include "frame/director/Director.h"
#include "frame/events/EventBus.h"
#include "frame/services/ServiceContainer.h"
#include "game/director/DailyStarsBinding.h"
#include "progress/Inventory.h"
#include "services/styles/StylesManager.h"

namespace plenora {

void Director::Configure(plenora::GlobalSettings settings) {
  if (globalSettings_) throw InvalidOperationError("Director already configured!");
  globalSettings_ = std::make_shared<plenora::GlobalSettings>(std::move(settings));
  eventBus_ = std::make_shared<plenora::EventBus>();
  container_ = std::make_shared<ServiceContainer>();
  engine::Log::Info("Inventory = Inventory.Load");
  inventory_ = plenora::Inventory::Load();
  styles_ = std::make_shared<StylesManager>();
  if (inventory_) BindDailyStars(*inventory_, *eventBus_);
}

}  // namespace plenora
