#pragma once
// Anchors its rectangle to the screen's safe area, within the restrictions: anchor min is at most
// minAnchorRestriction and anchor max at least maxAnchorRestriction (the defaults keep the full
// width and follow the safe area up and down). Refreshes when enabled and whenever the screen
// size or the safe area changes.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/ui/UiAction.h"
#include "frame/ui/safearea/ScreenSafeArea.h"

namespace plenora {

class SafeAreaFitter : public engine::Component {
 public:
  bool ignoreBottom = false;
  bool ignoreSides = false;
  engine::Vec2 minAnchorRestriction{0.0f, 1.0f};
  engine::Vec2 maxAnchorRestriction{1.0f, 0.0f};
  engine::UiAction Refreshed;

  void Refresh();

 protected:
  void OnEnable() override;
  void Update(float) override;

 private:
  std::optional<ScreenSafeArea> applied_;
};

}  // namespace plenora
