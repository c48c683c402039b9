/*
 * Builds both screen stacks over one shared settings object, then checks the addresses in it
 * against the template registry.
 */
#include "frame/ui/UIManager.h"

#include "engine/log/Log.h"
#include "frame/ui/UIScreenTemplates.h"

namespace plenora {
namespace {

std::shared_ptr<const UISettings> OrDefaults(std::shared_ptr<const UISettings> settings) {
  if (settings) return settings;
  engine::Log::Error("[UIManager] no UI settings: using defaults, no screens");
  return std::make_shared<UISettings>();
}

// Only reports: the stacks skip an address that is not found. Templates must be registered before
// the manager is built, or they are logged here.
void ReportUnknown(const std::vector<std::string>& addresses, const char* list) {
  for (const auto& address : addresses) {
    if (!UIScreenTemplates::Find(address))
      engine::Log::Error(std::string("[UIManager] UISettings.") + list + " names \"" + address +
                         "\", but no screen template is registered there");
  }
}

}  // namespace

// The stacks read settings_, so it must stay declared before them.
UIManager::UIManager(std::shared_ptr<const UISettings> settings)
    : settings_(OrDefaults(std::move(settings))),
      screens_(std::make_unique<UIScreens>(settings_)),
      loaders_(std::make_unique<UILoaders>(settings_)) {
  ReportUnknown(settings_->screens, "screens");
  ReportUnknown(settings_->loaders, "loaders");
}

}  // namespace plenora
