/*
 * Supplies the ordinary-screen half of the settings to the shared stack logic: addresses to search
 * and depths.
 */
#include "frame/ui/UIScreens.h"

namespace plenora {

UIScreens::UIScreens(std::shared_ptr<const UISettings> settings)
    : UIScreensBase("UIScreens"), settings_(std::move(settings)) {
  CreateRoot();
}

int UIScreens::ScreensCount() const { return static_cast<int>(settings_->screens.size()); }

const UIScreenTemplate* UIScreens::GetScreen(int index) const {
  return UIScreenTemplates::Find(settings_->screens.at(static_cast<std::size_t>(index)));
}

// With the default settings, the third screen (index 2) gets 50 + 0.1 * 2 = 50.2.
float UIScreens::CalculateScreenDepth(int index) const {
  return settings_->minUICameraDepth + settings_->uiCameraDepthStep * static_cast<float>(index);
}

}  // namespace plenora
