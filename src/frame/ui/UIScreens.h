#pragma once
// The stack of ordinary screens: depths from minUICameraDepth in steps of uiCameraDepthStep.
#include <memory>

#include "frame/ui/UIScreensBase.h"
#include "frame/ui/UISettings.h"

namespace plenora {

class UIScreens final : public UIScreensBase<UIScreen> {
 public:
  explicit UIScreens(std::shared_ptr<const UISettings> settings);

 protected:
  engine::Vec2 RootPosition() const override { return {1000.0f, 1000.0f}; }
  int ScreensCount() const override;
  const UIScreenTemplate* GetScreen(int index) const override;
  float CalculateScreenDepth(int index) const override;

 private:
  std::shared_ptr<const UISettings> settings_;
};

}  // namespace plenora
