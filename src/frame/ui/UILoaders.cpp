/*
 * Supplies the loader half of the settings to the shared stack logic: addresses to search and
 * depths.
 */
#include "frame/ui/UILoaders.h"

namespace plenora {

UILoaders::UILoaders(std::shared_ptr<const UISettings> settings)
    : UIScreensBase("UILoaders"), settings_(std::move(settings)) {
  // Called here because RootPosition is virtual and would not reach this class from the base
  // constructor.
  CreateRoot();
}

int UILoaders::ScreensCount() const { return static_cast<int>(settings_->loaders.size()); }

const UIScreenTemplate* UILoaders::GetScreen(int index) const {
  return UIScreenTemplates::Find(settings_->loaders.at(static_cast<std::size_t>(index)));
}

float UILoaders::CalculateScreenDepth(int index) const {
  return settings_->minLoaderCameraDepth + settings_->loaderCameraDepthStep * static_cast<float>(index);
}

}  // namespace plenora
