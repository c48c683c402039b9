#pragma once
// Holds the active visual style and announces changes on a bus of its own, where the style
// selectors of visual elements listen.
#include <memory>
#include <string>

#include "frame/events/EventBus.h"

namespace plenora {

class StylesManager {
 public:
  // Starts from "default", then takes the style stored in the save file when there is one.
  StylesManager();

  IEventBus& EventBus() { return *eventBus_; }
  const std::string& ActiveStyle() const { return activeStyle_; }
  // Publishes StyleChangeEvent on this manager's bus unless `style` is already active.
  void ApplyStyle(const std::string& style);

 private:
  std::unique_ptr<plenora::EventBus> eventBus_ = std::make_unique<plenora::EventBus>();
  std::string activeStyle_ = "default";
};

}  // namespace plenora
