/*
 * Takes the starting style from the inventory when there is one, then publishes each real change
 * after storing it, so listeners already see the new style.
 */
#include "services/styles/StylesManager.h"

#include "frame/director/Director.h"
#include "progress/Inventory.h"
#include "progress/StyleChangeEvent.h"

namespace plenora {

StylesManager::StylesManager() {
  if (const Inventory* inventory = Director::Inventory()) activeStyle_ = inventory->Style();
}

void StylesManager::ApplyStyle(const std::string& style) {
  if (style == activeStyle_) return;
  activeStyle_ = style;
  eventBus_->Publish(StyleChangeEvent{style});
}

}  // namespace plenora
