#pragma once
// The screen manager (Director::UI()): the settings and the two stacks, ordinary screens and
// loaders, both created with it. Stack roots live across scene loads until the manager goes.
#include <memory>

#include "frame/ui/UILoaders.h"
#include "frame/ui/UIScreens.h"
#include "frame/ui/UISettings.h"

namespace plenora {

class UIManager {
 public:
  // Null settings are logged and replaced by the defaults. Addresses in the settings that no
  // screen template was registered at are logged here, once.
  explicit UIManager(std::shared_ptr<const UISettings> settings);

  const UISettings& Settings() const { return *settings_; }
  UIScreens& Screens() { return *screens_; }
  UILoaders& Loaders() { return *loaders_; }

 private:
  std::shared_ptr<const UISettings> settings_;
  std::unique_ptr<UIScreens> screens_;
  std::unique_ptr<UILoaders> loaders_;
};

}  // namespace plenora
