#pragma once
// The stack of loaders: depths from minLoaderCameraDepth in steps of loaderCameraDepthStep, so
// that a loader covers every ordinary screen.
#include <memory>

#include "frame/ui/UILoader.h"
#include "frame/ui/UIScreensBase.h"
#include "frame/ui/UISettings.h"

namespace plenora {

class UILoaders final : public UIScreensBase<UILoader> {
 public:
  explicit UILoaders(std::shared_ptr<const UISettings> settings);

 protected:
  engine::Vec2 RootPosition() const override { return {-1000.0f, -1000.0f}; }
  int ScreensCount() const override;
  const UIScreenTemplate* GetScreen(int index) const override;
  float CalculateScreenDepth(int index) const override;

 private:
  std::shared_ptr<const UISettings> settings_;
};

}  // namespace plenora
